#pragma once

#include <tuple>

#include "platform/storage/RecordFields.h"

namespace dg {

// A weapon still to be added to the box (loot, rewards, alchemy, shops). A plain value; the pending run
// loot keeps a list of them under "KeyTmpData2".
struct ST_GET_WPN_DATA {
    int rare = 0;  // EN_RARE_TYPE
    int idx = 0;   // row of the weapon master table of that rarity
    int lv = 0;    // level the new weapon gets

    static constexpr auto Fields() {
        return std::make_tuple(Field("rare", &ST_GET_WPN_DATA::rare), Field("idx", &ST_GET_WPN_DATA::idx),
                               Field("lv", &ST_GET_WPN_DATA::lv));
    }

    bool operator==(const ST_GET_WPN_DATA&) const = default;
};

}  // namespace dg
