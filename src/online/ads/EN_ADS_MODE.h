#pragma once

#include <cstdint>

namespace dg {

// What a watched rewarded advertisement grants; scene buttons pass the value.
enum class EN_ADS_MODE : int32_t {
    E02_STAMINA_MAX = 1,  // home scene: full stamina
    E10_REWARD_X2 = 10,   // battle scene: the doubled result
};

}  // namespace dg
