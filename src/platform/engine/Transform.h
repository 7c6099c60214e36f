#pragma once

#include "platform/engine/Math.h"

namespace dg {

class GameObject;

// Position, rotation about z (degrees) and scale, local to the parent. UI objects use the same
// local position as their anchored position (anchors and pivots are a drawing concern the headless
// game never needs) and carry a size of their own.
class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}

    [[nodiscard]] Vec3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vec3 p) { m_localPosition = p; }
    [[nodiscard]] float LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(float degrees) { m_localRotation = degrees; }
    [[nodiscard]] Vec3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vec3 s) { m_localScale = s; }

    [[nodiscard]] Vec3 Position() const;  // world
    void SetPosition(Vec3 world);
    [[nodiscard]] float Rotation() const;  // world, degrees
    void SetRotation(float worldDegrees);
    [[nodiscard]] Vec3 LossyScale() const;

    [[nodiscard]] Vec2 AnchoredPosition() const { return {m_localPosition.x, m_localPosition.y}; }
    void SetAnchoredPosition(Vec2 p) {
        m_localPosition.x = p.x;
        m_localPosition.y = p.y;
    }
    [[nodiscard]] Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 s) { m_sizeDelta = s; }

    // Maps a point between this transform's local space and world space.
    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const;
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;

    [[nodiscard]] GameObject& Owner() const { return m_owner; }

private:
    GameObject& m_owner;
    Vec3 m_localPosition{};
    float m_localRotation = 0.0f;
    Vec3 m_localScale = Vec3::One();
    Vec2 m_sizeDelta{100.0f, 100.0f};
};

}  // namespace dg
