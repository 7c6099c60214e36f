#pragma once

#include <cstdint>

namespace dg {

// Interface sounds, the index into a scene's AudioManager::m_SEs. Scene buttons pass the raw value to
// BTN_PlaySE, so rows that no code names are still reachable.
enum class EN_SE : int32_t {
    CLICK = 0,
    CLOSE = 1,
    ON = 2,
    OFF = 3,
    SHORT_MES = 4,
    PLAY = 5,
    PARTY_SLOT = 6,
    LEVELUP = 7,
    BUY = 8,
    SELL = 9,
    GATYA_RADY = 10,
    GATYA_RESULT = 11,
    GATYA_KAKUTEI = 12,
    GET_ITEM = 13,
    ERROR = 14,
    RENKIN = 15,
    RANKING = 16,
};

}  // namespace dg
