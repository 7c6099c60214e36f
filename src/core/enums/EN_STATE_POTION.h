#pragma once

#include <cstdint>

namespace dg::CommonLib {

// Stat potions: the stock of kind k is saved under "KeyStatePotion" + k. Chest items of item kinds
// 24-27 add to kinds 0-3 here.
enum class EN_STATE_POTION : int32_t {
    EN01_HP = 0,
    EN02_ATK = 1,
    EN03_VIT = 2,
    EN04_SPD = 3,
    NUM = 4,
};

}  // namespace dg::CommonLib
