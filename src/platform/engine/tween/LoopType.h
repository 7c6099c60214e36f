#pragma once

namespace dg {

// How a looping tween starts its next loop: from the start value again, or back the way it came.
enum class LoopType { Restart, Yoyo };

}  // namespace dg
