/*
 * Draws a weapon cell from its rarity and index, and passes its tap to the list window and its
 * sound to the home manager. PUB_Init has to come first: without its references Draw returns early
 * and taps and sounds do nothing.
 */
#include "collections/encyclopedia/AllWeponRowCell.h"

#include <cstddef>

#include "collections/MasterRows.h"
#include "collections/encyclopedia/AllWeponListWindow.h"
#include "collections/list/Widgets.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "core/ui/MultiOutline.h"
#include "hub/home/RadyManager.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace dg {

using CommonLib::Common;

void AllWeponRowCell::PUB_Init(ParameterManager* prm_mng, AllWeponListWindow* wpn_mng, RadyManager* mng) {
    m_PrmMng = prm_mng;
    m_AllWeponWind = wpn_mng;
    m_mng = mng;
}

void AllWeponRowCell::OnTap(const Ptr& record) {
    if (AllWeponListWindow* wind = m_AllWeponWind.Get()) {
        wind->BTN_DetailOpen(*record);
    }
}

void AllWeponRowCell::PlaySE(EN_SE se) {
    if (RadyManager* mng = m_mng.Get()) {
        mng->PUB_PlaySE(se);
    }
}

void AllWeponRowCell::Draw(const AllWeponData& data) {
    const ParameterManager* prm = m_PrmMng.Get();
    // Without a master row the cell keeps whatever it showed before.
    const ST_WEPON_DETAIL* row =
        prm != nullptr ? MasterRows::Row(prm->m_WeponInfo, data.m_Rare, data.m_Idx) : nullptr;
    if (row == nullptr) {
        return;
    }
    const auto rare = static_cast<std::size_t>(data.m_Rare);
    // The material and colour tables are separate from the weapon table, so the rarity is checked
    // against the size of both.
    if (Image* frame = m_Mat.Get(); frame != nullptr && rare < prm->m_RareMat.size()) {
        frame->SetMaterialKey(prm->m_RareMat[rare]);
    }
    if (Image* img = m_Img.Get()) {
        img->SetSpriteKey(row->Icon);
    }
    // Unchecked index: it relies on Row giving null for a rarity outside m_WeponInfo.
    Widgets::SetText(m_Rare, prm->m_WeponInfo[rare].Rare);
    if (MultiOutline* outline = m_RareOutline.Get(); outline != nullptr && rare < Common::CLR_RARE.size()) {
        const Common::Rgba c = Common::CLR_RARE[rare];
        outline->_color = {c.r, c.g, c.b, c.a};
    }
}

}  // namespace dg
