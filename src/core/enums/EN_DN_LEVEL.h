#pragma once

#include <cstdint>

namespace dg {

// Difficulty level of an event dungeon, as the dungeon selection keeps it.
enum class EN_DN_LEVEL : int32_t {
    EN01_EASY = 0,
    EN02_NORMAL = 1,
    EN03_HARD = 2,
    EN04_DEVIL = 3,
    EN05_MAOU = 4,
    EN06_SPMAOU = 5,
    EN07_MAJIN = 6,
};

}  // namespace dg
