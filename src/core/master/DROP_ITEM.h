#pragma once

#include <tuple>

#include "platform/storage/RecordFields.h"

namespace dg {

// One item entry of a monster's drop table.
struct DROP_ITEM {
    float Per = 0.0f;  // chance before the table factor; also its weight for the doubling's second item
    int item = -1;     // EN_ITEM

    static constexpr auto Fields() {
        return std::make_tuple(Field("Per", &DROP_ITEM::Per), Field("item", &DROP_ITEM::item));
    }

    bool operator==(const DROP_ITEM&) const = default;
};

}  // namespace dg
