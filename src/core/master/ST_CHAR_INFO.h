#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/master/ST_CHAR_DETAIL.h"
#include "platform/storage/RecordFields.h"

namespace dg {

// The character table of one rarity: its rows and the rarity's label shown in lists and details.
struct ST_CHAR_INFO {
    std::vector<ST_CHAR_DETAIL> get;
    std::string Rare;

    static constexpr auto Fields() {
        return std::make_tuple(Field("get", &ST_CHAR_INFO::get), Field("Rare", &ST_CHAR_INFO::Rare));
    }

    bool operator==(const ST_CHAR_INFO&) const = default;
};

}  // namespace dg
