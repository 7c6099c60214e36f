#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace dg {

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
};

}  // namespace dg
