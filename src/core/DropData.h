#pragma once

#include <vector>

#include "core/records/ST_GET_DATA.h"
#include "core/records/ST_GET_WPN_DATA.h"

namespace dg {

// The run's loot and its hand-back to the home scene, alive for the whole process. The drop rolls
// record only monster ids and drop-table rows; the stage clear and the chests resolve them into the
// three lists the home scene takes in. Paired lists (m_DropWeponID with m_DropWeponIDX, m_DropItemID with
// m_DropItemIDX) always have equal length. Main thread only.
class DropData {
public:
    DropData() = delete;

    static inline std::vector<ST_GET_DATA> m_Char;       // characters waiting for the character box
    static inline std::vector<ST_GET_WPN_DATA> m_Wepon;  // weapons waiting for the weapon box
    static inline std::vector<int> m_Item;               // EN_ITEM materials 0-20 waiting for the item box
    static inline bool m_DropCheck = false;  // the three lists hold a finished run's loot not yet taken in
    static inline std::vector<int> m_DropCharID;    // monster id of each character drop
    static inline std::vector<int> m_DropWeponID;   // monster id of each weapon drop
    static inline std::vector<int> m_DropWeponIDX;  // its row in that monster's weapon drop table
    static inline std::vector<int> m_DropItemID;    // monster id of each item drop
    static inline std::vector<int> m_DropItemIDX;   // its row in that monster's item drop table
    static inline int m_DropGold = 0;               // gold gathered in the run
    static inline int m_DropExp = 0;                // guild-rank experience gathered in the run

    // Back to the state of a fresh process (tests; nothing in the game calls it).
    static void Reset();
};

}  // namespace dg
