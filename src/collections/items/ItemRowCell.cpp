/*
 * Draws one unit in a list cell and passes taps on to the item box window. PUB_Init supplies the
 * tables, the window and the controller; each use tests its reference first and does nothing if it
 * is gone.
 */
#include "collections/items/ItemRowCell.h"

#include <cstddef>

#include "collections/items/ItemListWindow.h"
#include "collections/list/Widgets.h"
#include "core/ParameterManager.h"
#include "hub/home/RadyManager.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"

namespace dg {

void ItemRowCell::PUB_Init(ParameterManager* prm_mng, ItemListWindow* itm_mng, RadyManager* mng) {
    m_PrmMng = prm_mng;
    m_ItemListWind = itm_mng;
    m_mng = mng;
}

void ItemRowCell::OnTap(const Ptr& record) {
    if (ItemListWindow* box = m_ItemListWind.Get()) {
        box->BTN_SelectCell(record);
    }
}

void ItemRowCell::PlaySE(EN_SE se) {
    if (RadyManager* mng = m_mng.Get()) {
        mng->PUB_PlaySE(se);
    }
}

void ItemRowCell::Draw(const ItemData& item) {
    // The bounds test keeps an unknown kind from reading past the table; the image is then left as
    // it was.
    if (const ParameterManager* prm = m_PrmMng.Get();
        prm != nullptr && item.m_Idx >= 0 && static_cast<std::size_t>(item.m_Idx) < prm->m_ItemInfo.size()) {
        if (Image* img = m_Img.Get()) {
            img->SetSpriteKey(prm->m_ItemInfo[static_cast<std::size_t>(item.m_Idx)].Icon);
        }
    }
    // Either mark is enough, so a held unit looks taken even without its tick.
    const bool marked = item.m_UseRenkinSlot != -1 || item.m_Colect;
    Widgets::Show(m_Check, marked);
    Widgets::SetAlpha(m_Alp, marked ? 0.5f : 1.0f);
}

}  // namespace dg
