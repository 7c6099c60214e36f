#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "platform/storage/RecordFields.h"

namespace dg {

// One owned item unit; items never stack. Saved as part of the "KeyItem" list. A freshly made one is
// also what an empty alchemy slot holds.
struct ItemData {
    std::string m_ID = "null";  // four characters, unique in the item list; "null" = none
    int m_Idx = -1;             // EN_ITEM; only materials 0-20 are ever held
    int m_UseRenkinSlot = -1;   // alchemy material slot 0-2 that picked this unit, or -1
    bool m_Colect = false;      // ticked in a multi-selection

    static constexpr auto Fields() {
        return std::make_tuple(Field("m_ID", &ItemData::m_ID), Field("m_Idx", &ItemData::m_Idx),
                               Field("m_UseRenkinSlot", &ItemData::m_UseRenkinSlot),
                               Field("m_Colect", &ItemData::m_Colect));
    }

    bool operator==(const ItemData&) const = default;
};

using ItemDataPtr = std::shared_ptr<ItemData>;

}  // namespace dg
