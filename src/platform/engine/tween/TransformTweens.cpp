/*
 * Builds tweens that read and write one property of a transform. Nearly all go through Make, which
 * wraps a getter and a setter around the transform and starts a tween in the engine's tween
 * system, targeted at the owning GameObject. The per-axis forms share three helpers, for world
 * position, local position and local scale. Rotation alone hands the system a track of its own,
 * because its path depends on the rotate mode and not just on the two ends.
 */
#include "platform/engine/tween/TransformTweens.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TweenSystem.h"
#include "platform/engine/tween/RotationTrack.h"

namespace dg {
namespace {

// Reaches the system through the transform's owner, so the transform must belong to an object of a
// running engine when the tween is made.
TweenSystem& SystemOf(Transform& t) {
    return t.Owner().GetEngine().Tweens();
}

// The tween system checks the target object is alive before each call, so holding the transform by
// pointer inside the tween is safe.
template <class T, class Get, class Set>
Tween Make(Transform& tr, Get get, Set set, T end, double duration, Clock clock) {
    // The lambdas outlive this call, so they capture the pointer and copies of get and set, not
    // the reference parameters.
    Transform* t = &tr;
    return SystemOf(tr).To<T>(
        &tr.Owner(), [t, get] { return get(*t); }, [t, set](T v) { set(*t, v); }, end, duration, clock);
}

// Returns a reference into the caller's vector, so assigning to it changes that vector only; the
// caller still has to store it back in the transform. Any axis other than 0 or 1 means z.
float& Axis(Vec3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// The setter reads the position afresh on each write and replaces one component. That lets MoveX
// and MoveY run together on one transform; a position remembered from the start would make each
// undo the other's progress.
Tween MoveAxis(Transform& tr, int axis, float end, double duration, Clock clock) {
    return Make<float>(
        tr,
        [axis](Transform& t) {
            Vec3 p = t.Position();
            return Axis(p, axis);
        },
        [axis](Transform& t, float v) {
            Vec3 p = t.Position();
            Axis(p, axis) = v;
            t.SetPosition(p);
        },
        end, duration, clock);
}

// Same read, change and write back as MoveAxis, but in the parent's space, so the object still
// follows a moving parent.
Tween LocalMoveAxis(Transform& tr, int axis, float end, double duration, Clock clock) {
    return Make<float>(
        tr,
        [axis](Transform& t) {
            Vec3 p = t.LocalPosition();
            return Axis(p, axis);
        },
        [axis](Transform& t, float v) {
            Vec3 p = t.LocalPosition();
            Axis(p, axis) = v;
            t.SetLocalPosition(p);
        },
        end, duration, clock);
}

// Only the chosen component changes, so a ScaleX can run beside a ScaleY.
Tween ScaleAxis(Transform& tr, int axis, float end, double duration, Clock clock) {
    return Make<float>(
        tr,
        [axis](Transform& t) {
            Vec3 s = t.LocalScale();
            return Axis(s, axis);
        },
        [axis](Transform& t, float v) {
            Vec3 s = t.LocalScale();
            Axis(s, axis) = v;
            t.SetLocalScale(s);
        },
        end, duration, clock);
}

}  // namespace

// Writes all three world axes each time, so a per-axis move running at the same time on this
// transform would be overwritten or overwrite it.
Tween TransformTweens::Move(Transform& transform, Vec3 end, double duration, Clock clock) {
    return Make<Vec3>(
        transform, [](Transform& t) { return t.Position(); }, [](Transform& t, Vec3 v) { t.SetPosition(v); },
        end, duration, clock);
}

Tween TransformTweens::MoveX(Transform& transform, float end, double duration, Clock clock) {
    return MoveAxis(transform, 0, end, duration, clock);
}

Tween TransformTweens::MoveY(Transform& transform, float end, double duration, Clock clock) {
    return MoveAxis(transform, 1, end, duration, clock);
}

Tween TransformTweens::MoveZ(Transform& transform, float end, double duration, Clock clock) {
    return MoveAxis(transform, 2, end, duration, clock);
}

// The end is relative to the parent, unlike Move, whose end is a point of the world.
Tween TransformTweens::LocalMove(Transform& transform, Vec3 end, double duration, Clock clock) {
    return Make<Vec3>(
        transform, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vec3 v) { t.SetLocalPosition(v); }, end, duration, clock);
}

Tween TransformTweens::LocalMoveX(Transform& transform, float end, double duration, Clock clock) {
    return LocalMoveAxis(transform, 0, end, duration, clock);
}

Tween TransformTweens::LocalMoveY(Transform& transform, float end, double duration, Clock clock) {
    return LocalMoveAxis(transform, 1, end, duration, clock);
}

Tween TransformTweens::LocalMoveZ(Transform& transform, float end, double duration, Clock clock) {
    return LocalMoveAxis(transform, 2, end, duration, clock);
}

Tween TransformTweens::AnchorPos(Transform& transform, Vec2 end, double duration, Clock clock) {
    return Make<Vec2>(
        transform, [](Transform& t) { return t.AnchoredPosition(); },
        [](Transform& t, Vec2 v) { t.SetAnchoredPosition(v); }, end, duration, clock);
}

// Takes y from the transform at each write, so an AnchorPosY tween or a layout change to y
// meanwhile is kept.
Tween TransformTweens::AnchorPosX(Transform& transform, float end, double duration, Clock clock) {
    return Make<float>(
        transform, [](Transform& t) { return t.AnchoredPosition().x; },
        [](Transform& t, float v) {
            t.SetAnchoredPosition({v, t.AnchoredPosition().y});
        },
        end, duration, clock);
}

Tween TransformTweens::AnchorPosY(Transform& transform, float end, double duration, Clock clock) {
    return Make<float>(
        transform, [](Transform& t) { return t.AnchoredPosition().y; },
        [](Transform& t, float v) {
            t.SetAnchoredPosition({t.AnchoredPosition().x, v});
        },
        end, duration, clock);
}

// Each axis starts from its own scale: (1, 2, 1) scaled to 3 moves x and z by 2 but y by 1, so
// proportions even out on the way.
Tween TransformTweens::Scale(Transform& transform, float end, double duration, Clock clock) {
    return Scale(transform, Vec3{end, end, end}, duration, clock);
}

Tween TransformTweens::Scale(Transform& transform, Vec3 end, double duration, Clock clock) {
    return Make<Vec3>(
        transform, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, Vec3 v) { t.SetLocalScale(v); }, end, duration, clock);
}

Tween TransformTweens::ScaleX(Transform& transform, float end, double duration, Clock clock) {
    return ScaleAxis(transform, 0, end, duration, clock);
}

Tween TransformTweens::ScaleY(Transform& transform, float end, double duration, Clock clock) {
    return ScaleAxis(transform, 1, end, duration, clock);
}

Tween TransformTweens::ScaleZ(Transform& transform, float end, double duration, Clock clock) {
    return ScaleAxis(transform, 2, end, duration, clock);
}

// The track fixes its turn in Begin. In Shortest mode the difference is brought into (-180, 180],
// so an exact half turn goes the positive way: 0 to -180 turns +180, then lands on -180 as given.
// Beyond360 keeps the plain difference. The track holds the transform by reference, so the owner
// is passed as the target to tie the tween to the object's life.
Tween TransformTweens::LocalRotate(Transform& transform, float endDegrees, double duration, Clock clock,
                                   RotateMode mode) {
    return SystemOf(transform).Start(
        &transform.Owner(), std::make_unique<RotationTrack>(transform, endDegrees, mode), duration, clock);
}

}  // namespace dg
