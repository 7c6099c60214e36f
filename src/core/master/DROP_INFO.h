#pragma once

#include <tuple>
#include <vector>

#include "core/master/DROP_CHAR.h"
#include "core/master/DROP_ITEM.h"
#include "core/master/DROP_WEPN.h"
#include "platform/storage/RecordFields.h"

namespace dg {

// A monster's drop tables. Entries are tried in order; the encyclopedia shows four of each kind, so
// a table holds at most four item and four weapon entries.
struct DROP_INFO {
    float WeponDropPer = 0.0f;  // factor on every weapon entry's Per
    float ItemDropPer = 0.0f;   // factor on every item entry's Per
    std::vector<DROP_ITEM> drop_item;
    std::vector<DROP_WEPN> drop_wepn;
    DROP_CHAR drop_char;

    static constexpr auto Fields() {
        return std::make_tuple(
            Field("WeponDropPer", &DROP_INFO::WeponDropPer), Field("ItemDropPer", &DROP_INFO::ItemDropPer),
            Field("drop_item", &DROP_INFO::drop_item), Field("drop_wepn", &DROP_INFO::drop_wepn),
            Field("drop_char", &DROP_INFO::drop_char));
    }

    bool operator==(const DROP_INFO&) const = default;
};

}  // namespace dg
