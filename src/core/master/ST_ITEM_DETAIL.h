#pragma once

#include <string>
#include <tuple>

#include "platform/storage/RecordFields.h"

namespace dg {

// One item kind's master record; the item table holds one per EN_ITEM value, in value order.
struct ST_ITEM_DETAIL {
    std::string Name;
    std::string Icon;
    bool Shop = false;     // the daily shop may offer it
    int BaseSellGold = 0;  // sale price of one unit
    int BaseBuyGold = 0;   // daily-shop price of one unit

    static constexpr auto Fields() {
        using T = ST_ITEM_DETAIL;
        return std::make_tuple(Field("Name", &T::Name), Field("Icon", &T::Icon), Field("Shop", &T::Shop),
                               Field("BaseSellGold", &T::BaseSellGold),
                               Field("BaseBuyGold", &T::BaseBuyGold));
    }

    bool operator==(const ST_ITEM_DETAIL&) const = default;
};

}  // namespace dg
