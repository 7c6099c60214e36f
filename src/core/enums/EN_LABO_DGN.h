#pragma once

#include <cstdint>

namespace dg {

// The five laboratory dungeons.
enum class EN_LABO_DGN : int32_t {
    BN01_HP = 0,
    BN02_ATK = 1,
    BN03_VIT = 2,
    BN04_SPD = 3,
    BN05_ALL = 4,
    NUM = 5,
};

}  // namespace dg
