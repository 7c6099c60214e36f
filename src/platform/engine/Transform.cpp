/*
 * Converts between an object's local values and world values by recursing through its parents up
 * to the root. Nothing is cached, so a read reflects the ancestors' current values and costs one
 * step per level. Setters store only the local value that yields the requested world value.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"

namespace dg {
namespace {

Vec3 Rotate(Vec3 v, float degrees) {
    const Vec2 r = RotateDegrees({v.x, v.y}, degrees);
    return {r.x, r.y, v.z};
}

}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 scaled{local.x * m_localScale.x, local.y * m_localScale.y, local.z * m_localScale.z};
    // Scale, then rotate, then move; the inverse undoes these in reverse. With x 1, scale 2,
    // rotation 180 and position 5: 2, -2, 3.
    Vec3 inParent = Rotate(scaled, m_localRotation) + m_localPosition;
    GameObject* parent = m_owner.Parent();
    return parent ? parent->GetTransform().TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    GameObject* parent = m_owner.Parent();
    Vec3 inParent = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
    Vec3 unrotated = Rotate(inParent - m_localPosition, -m_localRotation);
    // An axis scaled to 0 has no inverse; it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {safeDiv(unrotated.x, m_localScale.x), safeDiv(unrotated.y, m_localScale.y),
            safeDiv(unrotated.z, m_localScale.z)};
}

Vec3 Transform::Position() const {
    GameObject* parent = m_owner.Parent();
    // The local position is already in the parent's space, so this object's own rotation and scale
    // must not apply.
    return parent ? parent->GetTransform().TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vec3 world) {
    GameObject* parent = m_owner.Parent();
    m_localPosition = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
    GameObject* parent = m_owner.Parent();
    // Angles add without wrapping: 350 under a parent at 20 reads 370.
    return m_localRotation + (parent ? parent->GetTransform().Rotation() : 0.0f);
}

void Transform::SetRotation(float worldDegrees) {
    GameObject* parent = m_owner.Parent();
    m_localRotation = worldDegrees - (parent ? parent->GetTransform().Rotation() : 0.0f);
}

Vec3 Transform::LossyScale() const {
    GameObject* parent = m_owner.Parent();
    Vec3 p = parent ? parent->GetTransform().LossyScale() : Vec3::One();
    return {p.x * m_localScale.x, p.y * m_localScale.y, p.z * m_localScale.z};
}

}  // namespace dg
