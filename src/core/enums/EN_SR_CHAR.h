#pragma once

#include <cstdint>

namespace dg {

// The SR characters: value v is row v of the SR character table.
enum class EN_SR_CHAR : int32_t {
    EN00_NONE = -1,
    EN01_BIORET = 0,
    EN02_USAGITANUKI = 1,
    EN03_CUROE = 2,
    EN04_GERUDA = 3,
    EN05_ROBINFUT = 4,
    EN06_NURALIHYON = 5,
    EN07_VANPIA = 6,
    EN08_ONIMARU = 7,
    EN09_SNUFF = 8,
    EN10_BOOTSCAT = 9,
    NUM = 10,
};

}  // namespace dg
