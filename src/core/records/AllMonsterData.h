#pragma once

#include <tuple>

#include "platform/storage/RecordFields.h"

namespace dg {

// One monster encyclopedia entry, built per monster record at load.
struct AllMonsterData {
    bool m_Set = false;  // defeated at least once (its count in "KeyKillMonster" is above 0)
    int m_Idx = -1;      // monster id
    int m_Zokusei = -1;  // the monster's element

    static constexpr auto Fields() {
        return std::make_tuple(Field("m_Set", &AllMonsterData::m_Set), Field("m_Idx", &AllMonsterData::m_Idx),
                               Field("m_Zokusei", &AllMonsterData::m_Zokusei));
    }

    bool operator==(const AllMonsterData&) const = default;
};

}  // namespace dg
