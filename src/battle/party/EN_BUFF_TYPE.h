#pragma once

#include <cstdint>

namespace dg {

// The status effect a hit, a skill or a set change names.
enum class EN_BUFF_TYPE : int32_t {
    EN00_NONE = -1,     // no effect
    EN01_ATK_UP = 0,    // ATK +0.5, or the end of a timed ATK change
    EN02_ATK_DOWN = 1,  // ATK -0.5
    EN03_VIT_UP = 2,    // VIT +0.5, or the end of a timed VIT change
    EN04_VIT_DOWN = 3,  // VIT -0.5
    EN05_SPD_UP = 4,    // SPD +0.5, or the end of a timed SPD change
    EN06_SPD_DOWN = 5,  // SPD -0.5
    EN07_POISON = 6,    // poison, or its cure
    EN08_RNDM = 7,      // one of ATK down, VIT down, SPD down, poison, resolved by the hit on the party
    EN99_ALL = 8,       // clear everything
    NUM = 9,
};

}  // namespace dg
