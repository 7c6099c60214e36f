#pragma once

#include <tuple>

#include "platform/storage/RecordFields.h"

namespace dg {

// One entry of the daily shop, saved with the day's assortment under "KeyShop". A plain value: a
// purchase stores the entry back.
struct ST_DAY_SHOP_DATA {
    int m_type = 0;   // EN_SHOP_TYPE
    int m_rare = -1;  // weapon rarity; -1 for an item
    int m_idx = 0;    // row of the rarity's weapon table, or the item kind
    int m_lv = -1;    // weapon level; -1 for an item
    int m_gold = 0;   // price, fixed at the draw
    int m_num = 0;    // stock left

    static constexpr auto Fields() {
        return std::make_tuple(
            Field("m_type", &ST_DAY_SHOP_DATA::m_type), Field("m_rare", &ST_DAY_SHOP_DATA::m_rare),
            Field("m_idx", &ST_DAY_SHOP_DATA::m_idx), Field("m_lv", &ST_DAY_SHOP_DATA::m_lv),
            Field("m_gold", &ST_DAY_SHOP_DATA::m_gold), Field("m_num", &ST_DAY_SHOP_DATA::m_num));
    }

    bool operator==(const ST_DAY_SHOP_DATA&) const = default;
};

}  // namespace dg
