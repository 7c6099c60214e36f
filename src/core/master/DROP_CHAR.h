#pragma once

#include <tuple>

#include "platform/storage/RecordFields.h"

namespace dg {

// The one character entry of a monster's drop table. A Per of 0.1 or less never drops a character,
// so every monster but a boss carries one of those.
struct DROP_CHAR {
    float Per = 0.0f;
    int rare = -1;    // EN_RARE_TYPE
    int ur_idx = -1;  // EN_UR_CHAR, the UR row, used when rare is UR
    int sr_idx = -1;  // EN_SR_CHAR, the SR row, used otherwise

    static constexpr auto Fields() {
        return std::make_tuple(Field("Per", &DROP_CHAR::Per), Field("rare", &DROP_CHAR::rare),
                               Field("ur_idx", &DROP_CHAR::ur_idx), Field("sr_idx", &DROP_CHAR::sr_idx));
    }

    bool operator==(const DROP_CHAR&) const = default;
};

}  // namespace dg
