/*
 * Puts the run's loot statics back to their starting values, emptying both halves of each paired
 * list together so their lengths stay equal.
 */
#include "core/DropData.h"

namespace dg {

void DropData::Reset() {
    m_Char.clear();
    m_Wepon.clear();
    m_Item.clear();
    m_DropCheck = false;
    m_DropCharID.clear();
    m_DropWeponID.clear();
    m_DropWeponIDX.clear();
    m_DropItemID.clear();
    m_DropItemIDX.clear();
    m_DropGold = 0;
    m_DropExp = 0;
}

}  // namespace dg
