#pragma once

#include <cstdint>

namespace dg::CommonLib {

// Luck potions: the index into the two-element stock saved under "KeyPotion".
enum class EN_POTION : int32_t {
    EN01_LUC_UP = 0,     // luck potion
    EN02_SP_LUC_UP = 1,  // special luck potion
    NUM = 2,
};

}  // namespace dg::CommonLib
