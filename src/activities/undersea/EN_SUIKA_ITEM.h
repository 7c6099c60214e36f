#pragma once

#include <cstdint>

namespace dg {

// The limited goods of the event exchange shop; the shop indexes its item arrays with the values.
enum class EN_SUIKA_ITEM : int32_t {
    EN00_NONE = -1,
    EN01_JEM1 = 0,
    EN02_JEM2 = 1,
    EN03_JEM3 = 2,
    EN04_POTION = 3,
    EN05_SP_POTION = 4,
    NUM = 5,
};

}  // namespace dg
