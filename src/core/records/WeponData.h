#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "platform/storage/RecordFields.h"

namespace dg {

// One owned weapon, shared between the weapon box and the run holder (hold it by WeponDataPtr). Saved
// as part of the "KeyWepn" list.
struct WeponData {
    std::string m_ID = "null";  // four characters, unique in the weapon list; "null" = none
    int m_Rare = -1;            // EN_RARE_TYPE
    int m_Idx = -1;             // row of the weapon master table of that rarity
    int m_LV = -1;              // weapon level, 1 to PRM_MAX_LV
    bool m_Use = false;         // equipped: some character's m_WeponId holds this m_ID
    bool m_Colect = false;      // ticked in a multi-selection
    bool m_Lock = false;        // locked against selling

    static constexpr auto Fields() {
        return std::make_tuple(Field("m_ID", &WeponData::m_ID), Field("m_Rare", &WeponData::m_Rare),
                               Field("m_Idx", &WeponData::m_Idx), Field("m_LV", &WeponData::m_LV),
                               Field("m_Use", &WeponData::m_Use), Field("m_Colect", &WeponData::m_Colect),
                               Field("m_Lock", &WeponData::m_Lock));
    }

    bool operator==(const WeponData&) const = default;
};

using WeponDataPtr = std::shared_ptr<WeponData>;

}  // namespace dg
