#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/master/MasterTables.h"
#include "platform/engine/Component.h"

namespace dg {

// The master tables as a scene sees them. The battle and home controllers each make one at scene
// start and hand it to whatever needs master data. The tables themselves are loaded once per
// process (MasterStore); a manager only points at them, and nothing can write through it.
class ParameterManager : public Component {
public:
    // The process's tables, loaded on first use.
    ParameterManager();
    // A given set (tests with small fixtures).
    explicit ParameterManager(std::shared_ptr<const MasterTables> tables);

    ParameterManager(const ParameterManager&) = delete;
    ParameterManager& operator=(const ParameterManager&) = delete;

private:
    // Keeps the tables alive for as long as this manager; declared first so it is set before the
    // references below are bound to it.
    std::shared_ptr<const MasterTables> m_tables;

public:
    const std::vector<ST_CHAR_INFO>& m_CharInfo;          // by EN_RARE_TYPE
    const std::vector<ST_MONSTER_DETAIL>& m_MonsterInfo;  // by monster id
    const std::vector<ST_WEPON_INFO>& m_WeponInfo;        // by EN_RARE_TYPE
    const std::vector<ST_ITEM_DETAIL>& m_ItemInfo;        // by EN_ITEM
    const std::vector<std::string>& m_JobMat;             // by EN_JOB_TYPE 0 to 4
    const std::vector<std::string>& m_RareMat;            // by rarity
    const std::vector<std::string>& m_ShopFrame;          // 0 weapon, 1 item
    const std::vector<std::string>& m_ZokuseiSprite;      // by EN_ZOKUSEI 0 to 5
    const std::vector<std::string>& m_BuffSprite;         // by EN_BUFF_TYPE 0 to 5
};

}  // namespace dg
