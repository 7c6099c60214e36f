#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace dg {

// Holds a velocity that each fixed step adds to its object's world position. No gravity, no contacts.
class Rigidbody2D : public Component {
public:
    Vec2 velocity{};

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dg
