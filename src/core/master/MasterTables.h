#pragma once

#include <string>
#include <vector>

#include "core/master/ST_CHAR_INFO.h"
#include "core/master/ST_ITEM_DETAIL.h"
#include "core/master/ST_MONSTER_DETAIL.h"
#include "core/master/ST_WEPON_INFO.h"

namespace dg {

// Every master table of the game, as loaded from data/master/. ParameterManager shows these fields
// under the same names; nothing writes them once they are loaded.
struct MasterTables {
    std::vector<ST_CHAR_INFO> m_CharInfo;          // by EN_RARE_TYPE
    std::vector<ST_MONSTER_DETAIL> m_MonsterInfo;  // by monster id
    std::vector<ST_WEPON_INFO> m_WeponInfo;        // by EN_RARE_TYPE
    std::vector<ST_ITEM_DETAIL> m_ItemInfo;        // by EN_ITEM
    std::vector<std::string> m_JobMat;             // job badge by EN_JOB_TYPE 0 to 4
    std::vector<std::string> m_RareMat;            // frame material by rarity
    std::vector<std::string> m_ShopFrame;          // daily-shop frame: 0 weapon, 1 item
    std::vector<std::string> m_ZokuseiSprite;      // element icon by EN_ZOKUSEI 0 to 5
    std::vector<std::string> m_BuffSprite;         // status icon by EN_BUFF_TYPE 0 to 5

    bool operator==(const MasterTables&) const = default;
};

}  // namespace dg
