#pragma once

#include <cstdint>

namespace dg {

// A cauldron's state. RENKIN is a timed alchemy under way, which this game never runs: an execution
// goes straight to FINISH.
enum class EN_RENKIN_STATE : int32_t {
    NONE = 0,
    RENKIN = 1,
    FINISH = 2,
};

}  // namespace dg
