#pragma once

#include <cstdint>

namespace dg {

// A monster's motion state; the value of every monster animator's integer "ST".
enum class EN_M_STATE : int32_t {
    IDLE = 0,
    WALK = 1,
    ATK = 2,  // the attack clip loops while "ST" stays 2
};

}  // namespace dg
