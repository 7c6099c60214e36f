#pragma once

#include <tuple>

#include "platform/storage/RecordFields.h"

namespace dg {

// An amount of each watermelon of the undersea event: a price row of the event shop, or what the
// player holds. Mind the order: gold first, normal last, while the saved counters run the other way
// ("SuikaNumKey0" normal, 1 silver, 2 gold).
struct ST_SUIKA_SHOP_DATA {
    int gold = 0;
    int silver = 0;
    int normal = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Field("gold", &ST_SUIKA_SHOP_DATA::gold),
                               Field("silver", &ST_SUIKA_SHOP_DATA::silver),
                               Field("normal", &ST_SUIKA_SHOP_DATA::normal));
    }

    bool operator==(const ST_SUIKA_SHOP_DATA&) const = default;
};

}  // namespace dg
