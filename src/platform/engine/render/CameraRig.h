#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace dg {

class GameObject;

// Keeps a group of targets in view: each frame its object (the camera's) moves so that the middle of
// the targets' horizontal span, raised by Offset, is the centre of the view. The group is asked for
// afresh every frame, so a target that drops out (a fallen member) stops counting at once; with no
// target at all the camera stays where it was.
class CameraRig : public Component {
public:
    // The objects to keep in view now; null entries are skipped.
    using TargetSource = std::function<std::vector<GameObject*>()>;

    void SetTargetSource(TargetSource source) { m_source = std::move(source); }
    // World units from the targets' middle to the view's centre.
    [[nodiscard]] Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 offset) { m_offset = offset; }

    void Start() override { Follow(); }
    void Update() override { Follow(); }
    // Moves the camera onto the group now.
    void Follow();

private:
    TargetSource m_source;
    Vec2 m_offset{};
};

}  // namespace dg
