#pragma once

#include <cstdint>

namespace dg {

// The 40 floors of the big dungeon; the value is the floor index (m_StageIdx of a big run, the number
// after "KeyBigDgn").
enum class EN_BIG_DGN : int32_t {
    BN01_LEAF = 0,
    BN02_FIRE = 1,
    BN03_WATER = 2,
    BN04_DARK = 3,
    BN05_LIGHT = 4,
    BN06_SPLEAF = 5,
    BN07_SPFIRE = 6,
    BN08_SPWATER = 7,
    BN09_SPDARK = 8,
    BN10_SPLIGHT = 9,
    BN11_LIMIT_TIME = 10,
    BN12_VIT = 11,
    BN13_WEPON = 12,
    BN14_MAFUUJI = 13,
    BN15_TIRYOKU = 14,
    BN16_TRASER = 15,
    BN17_POISON = 16,
    BN18_CAOTH = 17,
    BN19_HOPE = 18,
    BN20_END = 19,
    BN21_FIRE_LEAF = 20,
    BN22_WATER_FIRE = 21,
    BN23_LEAF_WATER = 22,
    BN24_WEAK = 23,
    BN25_LIMIT_TIME2 = 24,
    BN26_LOCKSKILL1 = 25,
    BN27_FIRE_LEAF2 = 26,
    BN28_WATER_FIRE2 = 27,
    BN29_LEAF_WATER2 = 28,
    BN30_TAITEI = 29,
    BN31 = 30,
    BN32 = 31,
    BN33 = 32,
    BN34 = 33,
    BN35 = 34,
    BN36 = 35,
    BN37 = 36,
    BN38 = 37,
    BN39 = 38,
    BN40 = 39,
    NUM = 40,
};

}  // namespace dg
