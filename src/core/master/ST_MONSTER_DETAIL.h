#pragma once

#include <string>
#include <tuple>

#include "core/master/DROP_INFO.h"
#include "platform/storage/RecordFields.h"

namespace dg {

// One monster's master record; the monster id is its index in the monster table.
struct ST_MONSTER_DETAIL {
    std::string Name;
    int zokusei = -1;  // EN_ZOKUSEI
    std::string Icon;
    int Hp = 0;
    int Atk = 0;
    int Vit = 1;  // the divisor of every party hit, so never below 1
    int DropGold = 0;
    int DropExp = 0;
    DROP_INFO drop;

    static constexpr auto Fields() {
        using T = ST_MONSTER_DETAIL;
        return std::make_tuple(Field("Name", &T::Name), Field("zokusei", &T::zokusei),
                               Field("Icon", &T::Icon), Field("Hp", &T::Hp), Field("Atk", &T::Atk),
                               Field("Vit", &T::Vit), Field("DropGold", &T::DropGold),
                               Field("DropExp", &T::DropExp), Field("drop", &T::drop));
    }

    bool operator==(const ST_MONSTER_DETAIL&) const = default;
};

}  // namespace dg
