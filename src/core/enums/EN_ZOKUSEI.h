#pragma once

#include <cstdint>

namespace dg {

// Element of characters, skills and monsters alike. EN06_ALL is the non-elemental element, a real
// value with its own label and icon; -1 is "none" and indexes nothing.
enum class EN_ZOKUSEI : int32_t {
    EN00_NONE = -1,  // no element
    EN01_FIRE = 0,
    EN02_LEAF = 1,
    EN03_WATER = 2,
    EN04_DARK = 3,
    EN05_LIGHT = 4,
    EN06_ALL = 5,  // non-elemental, an element of its own
    NUM = 6,
};

}  // namespace dg
