#pragma once

#include <cstdint>

namespace dg {

// Item kind, the index of the item master table. Only kinds 0-20 ever sit in the item box: the three
// event currencies (21-23) live in the "SuikaNumKey" counters and the stat potions (24-27) in the
// "KeyStatePotion" counters.
enum class EN_ITEM : int32_t {
    EN00_NONE = -1,  // no item
    EN01_WOOD = 0,
    EN02_SP_WOOD = 1,
    EN03_HP_WOOD = 2,
    EN04_ORE = 3,
    EN05_SP_ORE = 4,
    EN06_HP_ORE = 5,
    EN07_SKIN = 6,
    EN08_SP_SKIN = 7,
    EN09_HP_SKIN = 8,
    EN10_GOLD = 9,
    EN11_SP_GOLD = 10,
    EN12_FIRE = 11,
    EN13_SP_FIRE = 12,
    EN14_LIGHT = 13,
    EN15_SP_LIGHT = 14,
    EN16_DARK = 15,
    EN17_SP_DARK = 16,
    EN18_WATER = 17,
    EN19_SP_WATER = 18,
    EN20_LEAF = 19,
    EN21_SP_LEAF = 20,
    EN22_SUIKA = 21,
    EN23_SP_SUIKA = 22,
    EN24_HP_SUIKA = 23,
    EN25_HP_POTION = 24,
    EN26_ATK_POTION = 25,
    EN27_VIT_POTION = 26,
    EN28_SPD_POTION = 27,
    NUM = 28,
};

}  // namespace dg
