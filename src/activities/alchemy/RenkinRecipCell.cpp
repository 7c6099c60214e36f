/*
 * Fills one recipe row from the recipe and weapon tables and wires its button back to the window.
 * RenkinWindow::GetCellView calls SetData with a recipe's index, whose table entry gives the
 * rarity and index of the weapon to show.
 */
#include "activities/alchemy/RenkinRecipCell.h"

#include <cstddef>

#include "activities/alchemy/RenkinWindow.h"
#include "collections/MasterRows.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "core/enums/EN_SE.h"
#include "core/ui/MultiOutline.h"
#include "hub/home/RadyManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace dg {

using CommonLib::Common;

void RenkinRecipCell::SetData(int id, const ParameterManager& PM, RenkinWindow& RM, bool m_Make) {
    if (Button* btn = m_Btn.Get()) {
        // Filling the same cell twice would otherwise stack listeners, and one tap would choose
        // the earlier recipe as well.
        btn->OnClick().RemoveAllListeners();
        // The window is looked up through the Ref at the moment of the tap, and a null answer
        // drops the tap.
        btn->OnClick().AddListener([rm = Ref<RenkinWindow>(&RM), id] {
            if (RenkinWindow* w = rm.Get()) {
                w->BTN_SelectRecip(id);
            }
        });
        btn->OnClick().AddListener([rm = Ref<RenkinWindow>(&RM)] {
            if (RenkinWindow* w = rm.Get(); w != nullptr && w->m_RadyMng) {
                w->m_RadyMng->PUB_PlaySE(EN_SE::CLICK);
            }
        });
    }
    const auto& made = RM.Recipes()->RenkinPaternRst();
    if (id < 0 || static_cast<std::size_t>(id) >= made.size()) {
        return;
    }
    const int r = made[static_cast<std::size_t>(id)][0];
    // A negative rarity wraps to a huge value here, so the upper-bound checks below reject it too.
    const auto rare = static_cast<std::size_t>(r);
    const ST_WEPON_DETAIL* row = MasterRows::Row(PM.m_WeponInfo, r, made[static_cast<std::size_t>(id)][1]);
    if (Image* icon = m_WeponIcon.Get()) {
        icon->SetSpriteKey(row != nullptr ? row->Icon : "");
        icon->SetColor(m_Make ? Color{1.0f, 1.0f, 1.0f, 1.0f} : Color{0.0f, 0.0f, 0.0f, 1.0f});
    }
    if (Text* rareText = m_RareText.Get(); rareText != nullptr && rare < Common::STR_RARE.size()) {
        rareText->SetText(std::string(Common::STR_RARE[rare]));
    }
    if (MultiOutline* outline = m_RareOutline.Get(); outline != nullptr && rare < Common::CLR_RARE.size()) {
        const Common::Rgba c = Common::CLR_RARE[rare];
        outline->_color = {c.r, c.g, c.b, c.a};
    }
    if (Text* name = m_NameText.Get()) {
        // A known recipe whose weapon row is missing still reads as unknown.
        name->SetText(m_Make && row != nullptr ? row->Name : "？？？");
    }
}

}  // namespace dg
