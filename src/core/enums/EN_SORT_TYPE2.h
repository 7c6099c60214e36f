#pragma once

#include <cstdint>

namespace dg::CommonLib {

// Sort order of the item box ("KeyItmListSort"). Labels: STR_SORT_NAMES2.
enum class EN_SORT_TYPE2 : int32_t {
    EN01_GET_UP = 0,     // order of acquisition
    EN02_GET_DOWN = 1,   // reversed
    EN03_TYPE_UP = 2,    // item kind descending
    EN04_TYPE_DOWN = 3,  // item kind ascending
};

}  // namespace dg::CommonLib
