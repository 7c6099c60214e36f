#pragma once

#include <cstdint>

namespace dg {

// A member's motion state; also the value of the member animator's integer "ST".
enum class EN_P_STATE : int32_t {
    IDLE = 0,  // after the build; engaged in defence stance
    WALK = 1,  // walking while nothing is engaged
    ATK = 2,   // engaged in attack stance
};

}  // namespace dg
