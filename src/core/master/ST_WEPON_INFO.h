#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/master/ST_WEPON_DETAIL.h"
#include "platform/storage/RecordFields.h"

namespace dg {

// The weapon table of one rarity: its rows and the rarity's label.
struct ST_WEPON_INFO {
    std::vector<ST_WEPON_DETAIL> get;
    std::string Rare;

    static constexpr auto Fields() {
        return std::make_tuple(Field("get", &ST_WEPON_INFO::get), Field("Rare", &ST_WEPON_INFO::Rare));
    }

    bool operator==(const ST_WEPON_INFO&) const = default;
};

}  // namespace dg
