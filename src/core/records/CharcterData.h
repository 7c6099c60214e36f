#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "platform/storage/RecordFields.h"

namespace dg {

// One owned character. The character box, the party grid and the run holder share the same object, so
// an edit through one is seen through all: hold it by CharcterDataPtr. Saved as part of the "KeyChar"
// list under the field names below.
struct CharcterData {
    std::string m_ID = "null";       // four characters, unique in the character list; "null" = none
    bool m_SlotUse1 = false;         // member of party slot 0
    bool m_SlotUse2 = false;         // member of party slot 1
    bool m_SlotUse3 = false;         // member of party slot 2
    bool m_SlotUse4 = false;         // member of party slot 3
    bool m_SlotUse5 = false;         // member of party slot 4
    int m_Job = -1;                  // EN_JOB_TYPE, copied from the master row when the record is made
    int m_Rare = -1;                 // EN_RARE_TYPE
    int m_Idx = -1;                  // row of the character master table of that rarity
    int m_LV = -1;                   // level, 1 to PRM_MAX_LV
    int m_Mult = -1;                 // luck, 1 to PRM_MAX_LUC
    int m_Zokusei = -1;              // EN_ZOKUSEI, copied from the master row when the record is made
    std::string m_WeponId = "null";  // m_ID of the equipped weapon, or "null"
    bool m_Colect = false;           // ticked in a multi-selection
    bool m_Lock = false;             // locked against selling
    int m_HPP = 0;                   // stat-potion points spent on HP
    int m_ATKP = 0;                  // ... on attack
    int m_VITP = 0;                  // ... on defence
    int m_SPDP = 0;                  // ... on attack speed

    static constexpr auto Fields() {
        return std::make_tuple(
            Field("m_ID", &CharcterData::m_ID), Field("m_SlotUse1", &CharcterData::m_SlotUse1),
            Field("m_SlotUse2", &CharcterData::m_SlotUse2), Field("m_SlotUse3", &CharcterData::m_SlotUse3),
            Field("m_SlotUse4", &CharcterData::m_SlotUse4), Field("m_SlotUse5", &CharcterData::m_SlotUse5),
            Field("m_Job", &CharcterData::m_Job), Field("m_Rare", &CharcterData::m_Rare),
            Field("m_Idx", &CharcterData::m_Idx), Field("m_LV", &CharcterData::m_LV),
            Field("m_Mult", &CharcterData::m_Mult), Field("m_Zokusei", &CharcterData::m_Zokusei),
            Field("m_WeponId", &CharcterData::m_WeponId), Field("m_Colect", &CharcterData::m_Colect),
            Field("m_Lock", &CharcterData::m_Lock), Field("m_HPP", &CharcterData::m_HPP),
            Field("m_ATKP", &CharcterData::m_ATKP), Field("m_VITP", &CharcterData::m_VITP),
            Field("m_SPDP", &CharcterData::m_SPDP));
    }

    bool operator==(const CharcterData&) const = default;
};

using CharcterDataPtr = std::shared_ptr<CharcterData>;

}  // namespace dg
