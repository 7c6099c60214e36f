#pragma once

#include <cstdint>

namespace dg::CommonLib {

// Element filter of the monster encyclopedia: element = value - 1.
enum class EN_SLCT_TYPE3 : int32_t {
    EN01_NONE = 0,  // everything
    EN02_ZOKUSEI_FIRE = 1,
    EN03_ZOKUSEI_LEAF = 2,
    EN04_ZOKUSEI_WATER = 3,
    EN05_ZOKUSEI_DARK = 4,
    EN06_ZOKUSEI_LIGHT = 5,  // element = value - 1
};

}  // namespace dg::CommonLib
