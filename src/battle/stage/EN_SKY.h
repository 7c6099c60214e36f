#pragma once

#include <cstdint>

namespace dg {

// The sky backdrop of a stage; its number is part of the sky's asset key.
enum class EN_SKY : int32_t {
    E00_NONE = 0,
    E01_FOREST = 1,
    E02_CAVE = 2,
    E03_SNOW = 3,
    E04_FIRE = 4,
    E05_DEMON = 5,
    E06_HEVEN = 6,
    E07_DUNGEON = 7,
    E08_DARK_FOREST = 8,
    E09_TOMB = 9,
    E10_DARK_CATHLE = 10,
    E11_GALAXY = 11,
    E12_STAR_NIGHT = 12,
    E13_TOP_MOUNTAIN = 13,
    E14_GALAXY_SKY = 14,
    E15_LAVA = 15,
    E16_HOUKAI = 16,
    E17_BLUESKY = 17,
    E18_SEKAIJYU = 18,
    E19_NIGHTSNOW = 19,
    E20_LAVA2 = 20,
    E21_SABAKU = 21,
    E22_ISEKI = 22,
    E23_NIGHTTOWN = 23,
    E24_DARKCAVE = 24,
    E25_KAITEI = 25,
    E26_FOREST2 = 26,
    E27_KAITEI2 = 27,
    E28_LABO = 28,
    E29_DEMON_STOMAC = 29,
    E30_PIRAMID = 30,
    E31_TIKURIN = 31,
    NUM = 32,
};

}  // namespace dg
