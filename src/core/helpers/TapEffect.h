#pragma once

#include "platform/engine/Prefab.h"

namespace dg {

// The ripple a touch leaves where it landed while the tap-effect setting is on: it widens and fades for
// a moment (LIFE_SECONDS of real time), then is gone. Placed in interface coordinates under the scene's
// safe-area root, which stands over the canvas.
class TapEffect {
public:
    static constexpr double LIFE_SECONDS = 0.5;
    static constexpr float SIZE = 140.0f;
    static constexpr float START_SCALE = 0.4f;

    static Prefab Template();
};

}  // namespace dg
