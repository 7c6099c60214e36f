#pragma once

namespace dg {

// Easing curves a tween may run on. Every curve is 0 at t = 0 and exactly 1 at t = 1; OutBack
// overshoots past 1 on the way.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, InOutSine };

// The ease a tween runs on when its caller names none: a quick start that settles softly into the end
// value. Gauges, fades and pops that the game leaves on "the default" all look like this.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// Eased progress for linear progress t; t is clamped to [0, 1] first.
[[nodiscard]] float EvaluateEase(Ease ease, float t);

}  // namespace dg
