#pragma once

#include "collections/characters/ST_POTION_DATA.h"

namespace dg {

// A detail that opens the stat-potion window and stores the point totals it hands back: the character
// box's own detail or the party member detail.
class IStatePotionReceiver {
public:
    virtual ~IStatePotionReceiver() = default;

    virtual void PUB_StatePotionUse(const ST_POTION_DATA& pd) = 0;
};

}  // namespace dg
