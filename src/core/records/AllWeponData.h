#pragma once

#include <tuple>

#include "platform/storage/RecordFields.h"

namespace dg {

// One weapon encyclopedia entry, built per weapon master row at load.
struct AllWeponData {
    int m_Rare = -1;  // rarity
    int m_Idx = -1;   // master row

    static constexpr auto Fields() {
        return std::make_tuple(Field("m_Rare", &AllWeponData::m_Rare), Field("m_Idx", &AllWeponData::m_Idx));
    }

    bool operator==(const AllWeponData&) const = default;
};

}  // namespace dg
