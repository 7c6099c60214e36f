#pragma once

#include <cstdint>

namespace dg {

// The endless dungeon.
enum class EN_MUGEN_DGN : int32_t {
    EN01_MUGEN = 0,
    NUM = 1,
};

}  // namespace dg
