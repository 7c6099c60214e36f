/*
 * Draws one character of the encyclopedia's grid and passes taps and sounds on. PUB_Init supplies
 * the three references the other methods work through: Draw reads the master tables, OnTap opens
 * the window's detail and PlaySE goes to the home controller. A missing reference makes the method
 * concerned do nothing.
 */
#include "collections/encyclopedia/AllCharcterRowCell.h"

#include <cstddef>

#include "collections/MasterRows.h"
#include "collections/encyclopedia/AllCharListWindow.h"
#include "collections/list/Widgets.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "core/ui/MultiOutline.h"
#include "hub/home/RadyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

using CommonLib::Common;

// Null for an index outside the table, on which the callers leave the image as it is. The pointer
// goes into the table itself, so it holds only while the table is unchanged.
const std::string* At(const std::vector<std::string>& table, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < table.size() ? &table[static_cast<std::size_t>(i)]
                                                                : nullptr;
}

}  // namespace

void AllCharcterRowCell::PUB_Init(ParameterManager* prm_mng, AllCharListWindow* chr_mng, RadyManager* mng) {
    m_PrmMng = prm_mng;
    m_AllCharListWind = chr_mng;
    m_mng = mng;
}

void AllCharcterRowCell::OnTap(const Ptr& record) {
    if (AllCharListWindow* wind = m_AllCharListWind.Get()) {
        wind->BTN_DetailOpen(*record);
    }
}

void AllCharcterRowCell::PlaySE(EN_SE se) {
    if (RadyManager* mng = m_mng.Get()) {
        mng->PUB_PlaySE(se);
    }
}

// The record gives rarity, row and job; the rest comes from the master row. Without that row the
// cell keeps whatever it showed before.
void AllCharcterRowCell::Draw(const AllCharcterData& data) {
    const ParameterManager* prm = m_PrmMng.Get();
    const ST_CHAR_DETAIL* row =
        prm != nullptr ? MasterRows::Row(prm->m_CharInfo, data.m_Rare, data.m_Idx) : nullptr;
    if (row == nullptr) {
        return;
    }
    // One image carries two facts: its material shows the rarity and its sprite the job. Each is
    // looked up separately, so an unknown job still gets the rarity's material.
    if (Image* frame = m_Mat.Get()) {
        if (const std::string* material = At(prm->m_RareMat, data.m_Rare)) {
            frame->SetMaterialKey(*material);
        }
        if (const std::string* job = At(prm->m_JobMat, data.m_Job)) {
            frame->SetSpriteKey(*job);
        }
    }
    if (Image* img = m_Img.Get()) {
        img->SetSpriteKey(row->Icon);
        img->GetTransform().SetAnchoredPosition({row->PosX, row->PosY});
        // Size serves as both width and height, so the portrait's rectangle is square.
        img->GetTransform().SetSizeDelta({row->Size, row->Size});
    }
    if (Image* zokusei = m_Zokusei.Get()) {
        if (const std::string* sprite = At(prm->m_ZokuseiSprite, row->zokusei)) {
            zokusei->SetSpriteKey(*sprite);
        }
    }
    // The rarity is a valid index into m_CharInfo because the row was found under it; the colour
    // table is checked separately.
    const auto rare = static_cast<std::size_t>(data.m_Rare);
    Widgets::SetText(m_Rare, prm->m_CharInfo[rare].Rare);
    if (MultiOutline* outline = m_RareOutline.Get(); outline != nullptr && rare < Common::CLR_RARE.size()) {
        const Common::Rgba c = Common::CLR_RARE[rare];
        outline->_color = {c.r, c.g, c.b, c.a};
    }
}

}  // namespace dg
