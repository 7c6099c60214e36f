#pragma once

#include <vector>

#include "core/records/ST_GET_DATA.h"
#include "core/records/ST_GET_WPN_DATA.h"

namespace dg {

// The boss's per-member bonus loot, used inside the battle only. A member slot is a battle member index
// 0-3. After a boss kill each slot stands exactly once across m_DropCharPTID, m_DropWeponPTID,
// m_DropItemPTID and m_PTID (one bonus roll per member); lists that go together have equal length.
class BonusDropData {
public:
    BonusDropData() = delete;

    static inline std::vector<ST_GET_DATA> m_Char;       // resolved bonus characters
    static inline std::vector<ST_GET_WPN_DATA> m_Wepon;  // resolved bonus weapons
    static inline std::vector<int> m_Item;               // resolved bonus items, any EN_ITEM 0-27
    static inline std::vector<int> m_PTID;               // member slots whose roll gave nothing
    static inline std::vector<int> m_DropCharPTID;       // member slot of each bonus character
    static inline std::vector<int> m_DropCharID;         // monster id of each bonus character
    static inline std::vector<int> m_DropWeponID;        // monster id of each bonus weapon
    static inline std::vector<int> m_DropWeponIDX;       // its row in that monster's weapon drop table
    static inline std::vector<int> m_DropWeponPTID;      // member slot of each bonus weapon
    static inline std::vector<int> m_DropItemID;         // monster id of each bonus item
    static inline std::vector<int> m_DropItemIDX;        // its row in that monster's item drop table
    static inline std::vector<int> m_DropItemPTID;       // member slot of each bonus item

    // Back to the state of a fresh process (tests; nothing in the game calls it).
    static void Reset();
};

}  // namespace dg
