/*
 * Draws one monster of the encyclopedia's grid and passes taps to the window and sounds to the
 * home controller. It works through the references given to PUB_Init, and a method whose reference
 * is missing does nothing.
 */
#include "collections/encyclopedia/AllMonsterRowCell.h"

#include <cstddef>

#include "collections/encyclopedia/AllMonsterListWindow.h"
#include "core/ParameterManager.h"
#include "hub/home/RadyManager.h"
#include "platform/engine/ui/Image.h"

namespace dg {

void AllMonsterRowCell::PUB_Init(ParameterManager* prm_mng, AllMonsterListWindow* chr_mng, RadyManager* mng) {
    m_PrmMng = prm_mng;
    m_AllMonsterWind = chr_mng;
    m_mng = mng;
}

void AllMonsterRowCell::OnTap(const Ptr& record) {
    if (AllMonsterListWindow* wind = m_AllMonsterWind.Get()) {
        wind->BTN_DetailOpen(*record);
    }
}

void AllMonsterRowCell::PlaySE(EN_SE se) {
    if (RadyManager* mng = m_mng.Get()) {
        mng->PUB_PlaySE(se);
    }
}

void AllMonsterRowCell::Draw(const AllMonsterData& data) {
    const ParameterManager* prm = m_PrmMng.Get();
    // Without the tables or with an index outside them, the cell keeps its earlier picture.
    if (prm == nullptr || data.m_Idx < 0 ||
        static_cast<std::size_t>(data.m_Idx) >= prm->m_MonsterInfo.size()) {
        return;
    }
    const ST_MONSTER_DETAIL& monster = prm->m_MonsterInfo[static_cast<std::size_t>(data.m_Idx)];
    // Taken from the window's own rule, so list and detail colour a monster alike.
    const Color tint = AllMonsterListWindow::Tint(data.m_Set);
    if (Image* img = m_Img.Get()) {
        img->SetSpriteKey(monster.Icon);
        img->SetColor(tint);
    }
    if (Image* zokusei = m_Zokusei.Get()) {
        // An element without a sprite, such as a negative one, leaves the icon's sprite unchanged;
        // the tint below is applied in either case.
        if (monster.zokusei >= 0 && static_cast<std::size_t>(monster.zokusei) < prm->m_ZokuseiSprite.size()) {
            zokusei->SetSpriteKey(prm->m_ZokuseiSprite[static_cast<std::size_t>(monster.zokusei)]);
        }
        zokusei->SetColor(tint);
    }
}

}  // namespace dg
