/*
 * Draws one character record into a list cell and passes taps on to the box. PUB_Init supplies the
 * parameter tables, the box and the manager, and each is checked before use, so a cell without
 * them draws what it can. The box's m_SelecetSlot and m_CollectMode are read at every draw and
 * decide which marks and dimming apply.
 */
#include "collections/characters/CharcterRowCell.h"

#include <string>

#include "collections/MasterRows.h"
#include "collections/characters/CharcterBoxRules.h"
#include "collections/characters/CharcterListWindow.h"
#include "collections/list/Widgets.h"
#include "core/ParameterManager.h"
#include "hub/home/RadyManager.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

constexpr float DIMMED = 0.5f;

}  // namespace

void CharcterRowCell::PUB_Init(ParameterManager* prm, CharcterListWindow* chr, RadyManager* mng) {
    m_PrmMng = prm;
    m_CharListWind = chr;
    m_mng = mng;
}

void CharcterRowCell::OnTap(const Ptr& record) {
    if (CharcterListWindow* box = m_CharListWind.Get()) {
        box->BTN_SelectCell(record);
    }
}

void CharcterRowCell::PlaySE(EN_SE se) {
    if (RadyManager* mng = m_mng.Get()) {
        mng->PUB_PlaySE(se);
    }
}

void CharcterRowCell::Draw(const CharcterData& c) {
    if (const ParameterManager* prm = m_PrmMng.Get()) {
        // The rarity text sits inside this check too, so a rarity without a matching row never
        // indexes m_CharInfo.
        if (const ST_CHAR_DETAIL* row = MasterRows::Row(prm->m_CharInfo, c.m_Rare, c.m_Idx)) {
            if (Image* img = m_Img.Get()) {
                img->SetSpriteKey(row->Icon);
            }
            Widgets::SetText(m_Rare, prm->m_CharInfo[static_cast<std::size_t>(c.m_Rare)].Rare);
        }
    }
    Widgets::SetText(m_LV, "LV" + std::to_string(c.m_LV));
    Widgets::SetText(m_Mult, std::to_string(c.m_Mult));
    Widgets::Show(m_Lock, c.m_Lock);
    const CharcterListWindow* box = m_CharListWind.Get();
    CanvasGroup* alp = m_Alp.Get();
    // A slot other than -1 means the box is picking a member for that slot: only characters
    // already in that slot are marked and dimmed.
    if (box != nullptr && box->m_SelecetSlot != -1) {
        const bool member = CharcterBoxRules::InParty(c, box->m_SelecetSlot);
        Widgets::Show(m_UseText, member);
        if (alp != nullptr) {
            alp->SetAlpha(member ? DIMMED : 1.0f);
        }
        return;
    }
    const bool inUse = CharcterBoxRules::InAnyParty(c);
    Widgets::Show(m_UseText, inUse);
    const bool ticking = box != nullptr && box->m_CollectMode;
    if (alp != nullptr) {
        // While ticking, party members and locked characters are dimmed; outside collect mode
        // every cell is fully opaque.
        alp->SetAlpha(ticking && (inUse || c.m_Lock) ? DIMMED : 1.0f);
    }
    Widgets::Show(m_Check, ticking && c.m_Colect);
}

}  // namespace dg
