#pragma once

#include <tuple>

#include "platform/storage/RecordFields.h"

namespace dg {

// A character still to be added to the box: loot, a starter, a gacha result or a present. A plain
// value; the pending run loot keeps a list of them under "KeyTmpData1".
struct ST_GET_DATA {
    int rare = 0;          // EN_RARE_TYPE
    int idx = 0;           // row of the character master table of that rarity
    bool kakutei = false;  // came from the gacha's guaranteed pick-up draw

    static constexpr auto Fields() {
        return std::make_tuple(Field("rare", &ST_GET_DATA::rare), Field("idx", &ST_GET_DATA::idx),
                               Field("kakutei", &ST_GET_DATA::kakutei));
    }

    bool operator==(const ST_GET_DATA&) const = default;
};

}  // namespace dg
