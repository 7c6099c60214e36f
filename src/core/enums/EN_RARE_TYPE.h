#pragma once

#include <cstdint>

namespace dg {

// Rarity of characters and weapons; indexes the master tables, STR_RARE and CLR_RARE. Records hold -1
// for none.
enum class EN_RARE_TYPE : int32_t {
    EN01_N = 0,
    EN02_R = 1,
    EN03_SR = 2,
    EN04_UR = 3,
    NUM = 4,
};

}  // namespace dg
