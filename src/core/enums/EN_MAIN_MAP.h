#pragma once

#include <cstdint>

namespace dg {

// The worlds of the main map; DungeonData::m_World holds one.
enum class EN_MAIN_MAP : int32_t {
    EN01_HAZAMA = 0,
    EN02_FOREST = 1,
    EN03_WATER = 2,
    EN04_FIRE = 3,
    EN05_LIGHT = 4,
    EN06_DARK = 5,
    EN07_FUIN = 6,  // the sealed land
    NUM = 7,
};

}  // namespace dg
