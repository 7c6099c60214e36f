#pragma once

#include <cstdint>

namespace dg {

// Monster elements. Nothing is typed by this list; it is kept so the names stay reserved.
enum class EN_MONSTER : int32_t {
    EN01_FIRE = 0,
    EN02_LEAF = 1,
    EN03_WATER = 2,
    EN04_DARK = 3,
    EN05_LIGHT = 4,
    NUM = 5,
};

}  // namespace dg
