/*
 * Decides whether a press on an object gets past the mask. Sibling order is tried first, so a
 * target drawn over the mask passes wherever it stands; otherwise its centre must fall inside the
 * cut-out's rectangle.
 */
#include "platform/engine/ui/CutoutMask.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace dg {

bool CutoutMask::Admits(const GameObject& target) const {
    if (DrawnOver(target)) {
        return true;
    }
    const Vec3 centre = target.GetTransform().Position();
    return InsideCutout({centre.x, centre.y});
}

bool CutoutMask::InsideCutout(Vec2 point) const {
    const GameObject* cutout = m_cutout.Get();
    if (cutout == nullptr) {
        return false;
    }
    const Transform& t = cutout->GetTransform();
    const Vec2 size = t.SizeDelta();
    // Two opposite corners: a size of 200 by 100 gives (-100, -50) and (100, 50) before the
    // transform. A negative scale can swap them, hence the min and max below; points on the edge
    // count as inside.
    const Vec3 a = t.TransformPoint({-size.x / 2.0f, -size.y / 2.0f, 0.0f});
    const Vec3 b = t.TransformPoint({size.x / 2.0f, size.y / 2.0f, 0.0f});
    return point.x >= std::min(a.x, b.x) && point.x <= std::max(a.x, b.x) && point.y >= std::min(a.y, b.y) &&
           point.y <= std::max(a.y, b.y);
}

bool CutoutMask::DrawnOver(const GameObject& target) const {
    const GameObject& mask = GetGameObject();
    const GameObject* parent = mask.Parent();
    if (parent == nullptr) {
        return false;
    }
    // The child of the mask's parent that holds the target, if any: it is drawn over the mask when it
    // comes after it.
    const GameObject* branch = &target;
    // Ends at null when the target is not below the mask's parent, and at the mask itself when the
    // target is the mask or lies within it.
    while (branch != nullptr && branch->Parent() != parent) {
        branch = branch->Parent();
    }
    if (branch == nullptr || branch == &mask) {
        return false;
    }
    bool seenMask = false;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        const GameObject* child = parent->Child(i);
        if (child == &mask) {
            seenMask = true;
        } else if (child == branch) {
            // With children A, mask, B in that order, a target in B is over the mask and one in A
            // is not.
            return seenMask;
        }
    }
    return false;
}

}  // namespace dg
