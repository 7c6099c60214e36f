#pragma once

#include <cstddef>
#include <limits>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace dg {

// Holds a velocity that each fixed step adds to its object's world position. No gravity, no contacts.
class Rigidbody2D : public Component {
public:
    Vec2 velocity{};

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;

    static constexpr std::size_t UNREGISTERED = std::numeric_limits<std::size_t>::max();
    std::size_t m_physicsSlot = UNREGISTERED;  // place in the physics' body list
};

}  // namespace dg
