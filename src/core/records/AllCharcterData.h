#pragma once

#include <tuple>

#include "platform/storage/RecordFields.h"

namespace dg {

// One character encyclopedia entry, built per master row at load (also used by the friend icon picker).
struct AllCharcterData {
    int m_Job = -1;   // the master row's job
    int m_Rare = -1;  // rarity
    int m_Idx = -1;   // master row

    static constexpr auto Fields() {
        return std::make_tuple(Field("m_Job", &AllCharcterData::m_Job),
                               Field("m_Rare", &AllCharcterData::m_Rare),
                               Field("m_Idx", &AllCharcterData::m_Idx));
    }

    bool operator==(const AllCharcterData&) const = default;
};

}  // namespace dg
