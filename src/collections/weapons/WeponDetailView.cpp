#include "collections/weapons/WeponDetailView.h"

#include <cstddef>

#include "collections/stats/StatText.h"
#include "collections/stats/WeponStats.h"
#include "collections/weapons/WeponRecipeHint.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "core/ui/ImageFilled.h"
#include "core/ui/MultiOutline.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

using CommonLib::Common;

void SetText(const Ref<Text>& text, std::string value) {
    if (Text* t = text.Get()) {
        t->SetText(std::move(value));
    }
}

void SetFill(const Ref<ImageFilled>& gauge, float fill) {
    if (ImageFilled* g = gauge.Get()) {
        g->SetFillAmount(fill);
    }
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

}  // namespace

std::string WeponDetailView::WithLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

bool WeponDetailView::Show(const ParameterManager& prm, const IRenkinRecipes* recipes, int rare, int idx,
                           int lv) {
    if (rare < 0 || idx < 0 || static_cast<std::size_t>(rare) >= prm.m_WeponInfo.size() ||
        static_cast<std::size_t>(idx) >= prm.m_WeponInfo[static_cast<std::size_t>(rare)].get.size()) {
        return false;
    }
    const ST_WEPON_DETAIL& row =
        prm.m_WeponInfo[static_cast<std::size_t>(rare)].get[static_cast<std::size_t>(idx)];

    if (static_cast<std::size_t>(rare) < prm.m_CharInfo.size()) {
        SetText(m_DetailRare, prm.m_CharInfo[static_cast<std::size_t>(rare)].Rare);
    }
    if (MultiOutline* outline = m_DetailOutline.Get();
        outline != nullptr && static_cast<std::size_t>(rare) < Common::CLR_RARE.size()) {
        const Common::Rgba c = Common::CLR_RARE[static_cast<std::size_t>(rare)];
        outline->_color = {c.r, c.g, c.b, c.a};
    }
    if (Image* img = m_DetailImg.Get()) {
        img->SetSpriteKey(row.Icon);
    }
    SetText(m_DetailName, row.Name);
    SetText(m_DetailLV, StatText::Whole(lv));

    const StatSheet stats = WeponStats::AtLevel(row, lv);
    const StatText::Lines lines = StatText::Plain(stats);
    SetText(m_DetailHP, lines[0]);
    SetText(m_DetailATK, lines[1]);
    SetText(m_DetailVIT, lines[2]);
    SetText(m_DetailSPD, lines[3]);
    SetFill(m_DetailHPGage, stats.hpFill);
    SetFill(m_DetailATKGage, stats.atkFill);
    SetFill(m_DetailVITGage, stats.vitFill);
    SetFill(m_DetailSPDGage, stats.spdFill);
    SetText(m_DetailPushibName, row.PushibName);
    SetText(m_DetailPushibMes, WithLineBreaks(row.PushibMes));

    const WeponRecipeHint hint = WeponRecipeHint::Of(recipes, rare, idx, row.Renkin);
    SetShown(m_RenkinHint, hint.kind == WeponRecipeHint::Kind::Recipe);
    SetShown(m_RenkinNone, hint.kind == WeponRecipeHint::Kind::RandomOnly);
    SetShown(m_RenkinAllNone, hint.kind == WeponRecipeHint::Kind::NotMade);
    if (hint.kind == WeponRecipeHint::Kind::Recipe) {
        for (std::size_t j = 0; j < m_Item.size() && j < hint.slots.size(); ++j) {
            const WeponRecipeHint::Slot& slot = hint.slots[j];
            if (Image* picture = m_Item[j].Get()) {
                picture->SetEnabled(slot.shown);
                if (slot.shown && static_cast<std::size_t>(slot.item) < prm.m_ItemInfo.size()) {
                    picture->SetSpriteKey(prm.m_ItemInfo[static_cast<std::size_t>(slot.item)].Icon);
                }
            }
            if (j < m_Hide.size()) {
                SetShown(m_Hide[j], slot.covered);
            }
        }
    }
    return true;
}

}  // namespace dg
