#pragma once

#include <cstdint>

namespace dg {

// The field effect that comes with a change of monster set.
enum class EN_IJYOU : int32_t {
    EN00_NONE = 0,     // message only
    EN01_POISON = 1,   // poison field
    EN02_HEAT = 2,     // heat field
    EN03_ATK = 3,      // ATK down on all members
    EN04_VIT = 4,      // VIT down on all
    EN05_SPD = 5,      // SPD down on all
    EN06_ALL = 6,      // ATK, VIT and SPD down on all
    EN07_ATK_VIT = 7,  // ATK and VIT down on all
};

}  // namespace dg
