/*
 * Fills one row of the weapon list from its record and forwards taps and sounds. PUB_Init stores
 * the references that the other methods use; Draw takes pictures and labels from the parameter
 * tables, and the holder and multi-select state from the list window. Each reference is checked
 * for null first, so a missing widget only skips its own step.
 */
#include "collections/weapons/WeponRowCell.h"

#include <cstddef>
#include <string>

#include "collections/weapons/WeponListWindow.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "core/ui/MultiOutline.h"
#include "hub/home/RadyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

using CommonLib::Common;

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

}  // namespace

void WeponRowCell::PUB_Init(ParameterManager* prm_mng, WeponListWindow* wpn_mng, RadyManager* mng) {
    m_PrmMng = prm_mng;
    m_WeponListWind = wpn_mng;
    m_mng = mng;
}

void WeponRowCell::OnTap(const Ptr& record) {
    if (WeponListWindow* box = m_WeponListWind.Get()) {
        box->BTN_SelectCell(record);
    }
}

void WeponRowCell::PlaySE(EN_SE se) {
    if (RadyManager* mng = m_mng.Get()) {
        mng->PUB_PlaySE(se);
    }
}

void WeponRowCell::Draw(const WeponData& w) {
    // A negative rarity would become a huge size_t, so one upper-bound test rejects both ends of
    // the range.
    const auto rare = static_cast<std::size_t>(w.m_Rare);
    if (const ParameterManager* prm = m_PrmMng.Get();
        prm != nullptr && rare < prm->m_WeponInfo.size() &&
        static_cast<std::size_t>(w.m_Idx) < prm->m_WeponInfo[rare].get.size()) {
        if (Image* frame = m_Mat.Get(); frame != nullptr && rare < prm->m_RareMat.size()) {
            frame->SetSpriteKey(prm->m_RareMat[rare]);
        }
        if (Image* img = m_Img.Get()) {
            img->SetSpriteKey(prm->m_WeponInfo[rare].get[static_cast<std::size_t>(w.m_Idx)].Icon);
        }
        if (Text* label = m_Rare.Get()) {
            label->SetText(prm->m_WeponInfo[rare].Rare);
        }
    }
    // Kept outside the table check above, so the outline is coloured even without parameters;
    // rarity 2 gives blue.
    if (MultiOutline* outline = m_Outline.Get(); outline != nullptr && rare < Common::CLR_RARE.size()) {
        const Common::Rgba c = Common::CLR_RARE[rare];
        outline->_color = {c.r, c.g, c.b, c.a};
    }
    if (Text* lv = m_LV.Get()) {
        lv->SetText("LV" + std::to_string(w.m_LV));
    }

    SetShown(m_UseText, w.m_Use);
    SetShown(m_UseChar, w.m_Use);
    if (w.m_Use) {
        // Stays -1 when there is no window to ask, which makes the known test below fail.
        int cr = -1;
        int ci = -1;
        if (const WeponListWindow* box = m_WeponListWind.Get()) {
            box->PUB_GetUseChar(w.m_ID, cr, ci);
        }
        const ParameterManager* prm = m_PrmMng.Get();
        const bool known =
            cr >= 0 && ci >= 0 && prm != nullptr && static_cast<std::size_t>(cr) < prm->m_CharInfo.size() &&
            static_cast<std::size_t>(ci) < prm->m_CharInfo[static_cast<std::size_t>(cr)].get.size();
        // Overrides the SetShown above: an equipped weapon whose holder can't be resolved keeps
        // its text but loses the portrait.
        SetShown(m_UseChar, known);
        if (Image* icon = m_UseCharIcon.Get(); icon != nullptr && known) {
            icon->SetSpriteKey(
                prm->m_CharInfo[static_cast<std::size_t>(cr)].get[static_cast<std::size_t>(ci)].Icon);
        }
    }
    SetShown(m_Lock, w.m_Lock);

    const WeponListWindow* box = m_WeponListWind.Get();
    const bool collect = box != nullptr && box->CollectMode();
    // The record's flag alone is not enough; outside multi-select no tick shows.
    SetShown(m_Check, collect && w.m_Colect);
    if (CanvasGroup* alpha = m_Alp.Get()) {
        // Writing 1.0 in the other case restores a row that an earlier Draw dimmed.
        alpha->SetAlpha(collect && w.m_Lock ? 0.5f : 1.0f);
    }
}

}  // namespace dg
