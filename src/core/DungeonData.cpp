/*
 * Restores the static run inputs; emptying the arrays gives up only this class's share in the
 * records, which other owners may still hold.
 */
#include "core/DungeonData.h"

#include "core/records/CharcterData.h"
#include "core/records/WeponData.h"

namespace dg {

void DungeonData::Reset() {
    m_PartyData = {};
    m_WeponData = {};
    m_StageIdx = -1;
    m_BigStageIdx = -1;
    m_BigMonsterIdx = -1;
    m_Dungeon = -1;
    m_World = -1;
    m_Rule = 0;
    m_MugenVer.clear();
    m_HighScore = 0;
}

}  // namespace dg
