#pragma once

#include <cstdint>

namespace dg::CommonLib {

// Rarity filter of the weapon box ("KeyWpnListSlct"): rarity = value - 1. Labels: STR_SLCT_NAMES2.
enum class EN_SLCT_TYPE2 : int32_t {
    EN01_NONE = 0,  // everything
    EN02_RARE_N = 1,
    EN03_RARE_R = 2,
    EN04_RARE_SR = 3,
    EN05_RARE_UR = 4,  // rarity = value - 1
};

}  // namespace dg::CommonLib
