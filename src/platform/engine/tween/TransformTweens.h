#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/RotateMode.h"
#include "platform/engine/tween/Tween.h"

namespace dg {

class Transform;

// Ready tweens of a transform. Each one's target is the transform's GameObject: destroying the object
// drops it, and TweenSystem::KillAll(gameObject) kills it. End values are absolute unless the tween
// is made relative (SetRelative: move +10 on x). Per-axis forms leave the other axes to whatever else
// writes them meanwhile.
class TransformTweens {
public:
    // World position.
    static Tween Move(Transform& transform, Vec3 end, double duration, Clock clock);
    static Tween MoveX(Transform& transform, float end, double duration, Clock clock);
    static Tween MoveY(Transform& transform, float end, double duration, Clock clock);
    static Tween MoveZ(Transform& transform, float end, double duration, Clock clock);
    // Local position.
    static Tween LocalMove(Transform& transform, Vec3 end, double duration, Clock clock);
    static Tween LocalMoveX(Transform& transform, float end, double duration, Clock clock);
    static Tween LocalMoveY(Transform& transform, float end, double duration, Clock clock);
    static Tween LocalMoveZ(Transform& transform, float end, double duration, Clock clock);
    // UI anchored position.
    static Tween AnchorPos(Transform& transform, Vec2 end, double duration, Clock clock);
    static Tween AnchorPosX(Transform& transform, float end, double duration, Clock clock);
    static Tween AnchorPosY(Transform& transform, float end, double duration, Clock clock);
    // Local scale: all three axes to one value, to a vector, or one axis.
    static Tween Scale(Transform& transform, float end, double duration, Clock clock);
    static Tween Scale(Transform& transform, Vec3 end, double duration, Clock clock);
    static Tween ScaleX(Transform& transform, float end, double duration, Clock clock);
    static Tween ScaleY(Transform& transform, float end, double duration, Clock clock);
    static Tween ScaleZ(Transform& transform, float end, double duration, Clock clock);
    // Local rotation about z, in degrees.
    static Tween LocalRotate(Transform& transform, float endDegrees, double duration, Clock clock,
                             RotateMode mode = RotateMode::Shortest);
};

}  // namespace dg
