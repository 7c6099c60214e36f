#pragma once

#include <cstdint>

namespace dg {

// Music tracks. Track n is the asset "Assets/30_Audio/BGM" + n + ".mp3"; a stage names its track in
// its stage table.
enum class EN_BGM : int32_t {
    FOREST = 0,
    CAVE = 1,
    SNOW = 2,
    FIRE = 3,
    DEMON = 4,
    DUNGEON = 5,
    WORLD = 6,
    CATHLE = 7,
    GALAXY = 8,
    LIBRARY = 9,
    KAITEI = 10,
    XMAS = 11,
    TIKURIN = 12,
    NUM = 13,
};

}  // namespace dg
