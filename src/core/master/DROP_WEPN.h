#pragma once

#include <tuple>

#include "platform/storage/RecordFields.h"

namespace dg {

// One weapon entry of a monster's drop table.
struct DROP_WEPN {
    float Per = 0.0f;  // chance before the table factor
    int rare = -1;     // EN_RARE_TYPE
    int wepn = -1;     // row of the weapon table of that rarity

    static constexpr auto Fields() {
        return std::make_tuple(Field("Per", &DROP_WEPN::Per), Field("rare", &DROP_WEPN::rare),
                               Field("wepn", &DROP_WEPN::wepn));
    }

    bool operator==(const DROP_WEPN&) const = default;
};

}  // namespace dg
