#pragma once

namespace dg {

// Shortest: turn the short way round to the end angle (350 -> 10 turns +20, not -340).
// Beyond360: take the angles literally, so 0 -> 360 is one whole turn and 0 -> 720 two.
enum class RotateMode { Shortest, Beyond360 };

}  // namespace dg
