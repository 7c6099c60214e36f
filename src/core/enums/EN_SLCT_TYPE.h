#pragma once

#include <cstdint>

namespace dg::CommonLib {

// Filter of the character box ("KeyListSlct") and the encyclopedia. Labels: STR_SLCT_NAMES.
// Careful: the element filters run fire, water, leaf, light, dark - not in EN_ZOKUSEI order.
enum class EN_SLCT_TYPE : int32_t {
    EN01_NONE = 0,       // everything
    EN02_JOB_WAR = 1,    // job 1
    EN03_JOB_MAIGE = 2,  // job 2
    EN04_JOB_MONK = 3,   // job 3
    EN05_JOB_THIFE = 4,  // job 4
    EN06_RARE_N = 5,     // rarity 0
    EN07_RARE_R = 6,     // rarity 1
    EN08_RARE_SR = 7,    // rarity 2
    EN09_RARE_UR = 8,    // rarity 3
    EN10_FIRE = 9,       // element 0
    EN11_WATER = 10,     // element 2
    EN12_LEAF = 11,      // element 1
    EN13_LIGHT = 12,     // element 4
    EN14_DARK = 13,      // element 3
    EN15_EPIC = 14,      // a weapon equipped
    EN16_UNEPIC = 15,    // no weapon equipped
    EN17_NONE_Z = 16,    // element 5
};

}  // namespace dg::CommonLib
