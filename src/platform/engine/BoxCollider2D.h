#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace dg {

struct TriggerContact;

// An axis-aligned box around its object's position (plus offset, scaled by the object's scale). Layer
// and tag are its object's.
class BoxCollider2D : public Component {
public:
    Vec2 offset{};
    Vec2 size{1.0f, 1.0f};
    bool isTrigger = true;

    struct Bounds {
        float minX, minY, maxX, maxY;
    };
    [[nodiscard]] Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;

    static constexpr std::size_t UNREGISTERED = std::numeric_limits<std::size_t>::max();
    std::size_t m_physicsSlot = UNREGISTERED;  // place in the physics' collider list
    std::vector<TriggerContact*> m_contacts;   // the live contacts it is part of
};

}  // namespace dg
