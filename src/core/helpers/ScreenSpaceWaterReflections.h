#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class Camera;

// The water reflections' camera: at start it renders into a fresh texture of its own pixel size and
// publishes that texture to every shader under globalTextureName, for the water shaders to sample.
class ScreenSpaceWaterReflections : public Component {
public:
    static constexpr int DEPTH_BITS = 16;

    void Start() override;

    // Its own camera, taken at start.
    Ref<Camera> _camera;
    // Scene data.
    std::string globalTextureName = "_SSWaterReflectionsTex";
};

}  // namespace dg
