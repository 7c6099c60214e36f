/*
 * Empties all twelve static loot lists together, so the lists that must match in length stay equal
 * at zero.
 */
#include "core/BonusDropData.h"

namespace dg {

void BonusDropData::Reset() {
    m_Char.clear();
    m_Wepon.clear();
    m_Item.clear();
    m_PTID.clear();
    m_DropCharPTID.clear();
    m_DropCharID.clear();
    m_DropWeponID.clear();
    m_DropWeponIDX.clear();
    m_DropWeponPTID.clear();
    m_DropItemID.clear();
    m_DropItemIDX.clear();
    m_DropItemPTID.clear();
}

}  // namespace dg
