#pragma once

#include <cstdint>

namespace dg::CommonLib {

// Sort order of the character box (preference "KeyListSort"). Values 0-3 also order the weapon box
// and the character encyclopedia, 0-1 the monster encyclopedia. Labels: STR_SORT_NAMES.
enum class EN_SORT_TYPE : int32_t {
    EN01_GET_UP = 0,        // order of acquisition
    EN02_GET_DOWN = 1,      // reversed order of acquisition
    EN03_RARE_UP = 2,       // rarity, highest first
    EN04_RARE_DOWN = 3,     // rarity, lowest first
    EN05_ZOKUSEI_UP = 4,    // element, highest first
    EN06_ZOKUSEI_DOWN = 5,  // element, lowest first
};

}  // namespace dg::CommonLib
