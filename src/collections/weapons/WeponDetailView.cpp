/*
 * Draws one weapon on a detail panel from the master tables and a level. BuildWidgets creates the
 * panel and keeps a reference to each part; Show then reads the weapon's row, works out its stats
 * at that level and writes them through those references, ending with the recipe area. The small
 * helpers skip an empty reference, so one Show serves panels with and without a level text.
 */
#include "collections/weapons/WeponDetailView.h"

#include <cstddef>
#include <string>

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
#include "platform/engine/ui/UIBuilder.h"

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

void WeponDetailView::BuildWidgets(GameObject& root, bool withLevel) {
    m_DetailImg = UIBuilder::AddImage(root, "Img", {0, 450, 300, 300});
    m_DetailRare = UIBuilder::AddText(root, "Rare", {-350, 600, 120, 60}, "", 40);
    // The outline sits on the rarity text's own object, and its reference is kept so that Show can
    // recolour it.
    m_DetailOutline = m_DetailRare->GetGameObject().AddComponent<MultiOutline>();
    m_DetailName = UIBuilder::AddText(root, "Name", {0, 250, 800, 60}, "", 44);
    if (withLevel) {
        m_DetailLV = UIBuilder::AddText(root, "LV", {300, 600, 200, 60}, "", 40);
    }
    const char* stats[] = {"HP", "ATK", "VIT", "SPD"};
    Ref<Text>* texts[] = {&m_DetailHP, &m_DetailATK, &m_DetailVIT, &m_DetailSPD};
    Ref<ImageFilled>* gauges[] = {&m_DetailHPGage, &m_DetailATKGage, &m_DetailVITGage, &m_DetailSPDGage};
    for (int i = 0; i < 4; ++i) {
        // Rows run downward 70 apart: 150, 80, 10 and -60 for HP, ATK, VIT and SPD. The three
        // arrays above must keep the same order, or a stat would land in another's widget.
        const float y = 150.0f - 70.0f * static_cast<float>(i);
        *texts[i] = UIBuilder::AddText(root, stats[i], {-250, y, 200, 60}, "", 36);
        Image* bar = UIBuilder::AddGauge(root, std::string(stats[i]) + "Gage", {150, y, 400, 30}, 0.0f);
        *gauges[i] = bar->GetGameObject().AddComponent<ImageFilled>();
    }
    m_DetailPushibName = UIBuilder::AddText(root, "PushibName", {0, -170, 800, 60}, "", 36);
    m_DetailPushibMes = UIBuilder::AddText(root, "PushibMes", {0, -250, 800, 100}, "", 30);
    m_DetailPushibMes->SetAlignment(TextAnchor::UpperLeft);
    m_RenkinHint = UIBuilder::Panel(root, "RenkinHint", {0, -380, 800, 120});
    for (int j = 0; j < 3; ++j) {
        const float x = 200.0f * static_cast<float>(j - 1);
        // Picture and cover j are appended in the same pass, so one index names the same slot in
        // both vectors, which Show relies on. The x positions are -200, 0 and 200.
        m_Item.emplace_back(UIBuilder::AddImage(*m_RenkinHint, "Item" + std::to_string(j), {x, 0, 100, 100}));
        m_Hide.emplace_back(
            &UIBuilder::AddImage(*m_RenkinHint, "Hide" + std::to_string(j), {x, 0, 100, 100}, "hide")
                 ->GetGameObject());
    }
    // This note and the next take the hint panel's place; they can share it because Show turns on
    // at most one of the three.
    m_RenkinNone =
        &UIBuilder::AddText(root, "RenkinNone", {0, -380, 800, 60}, "錬金で入手できる場合があります", 30)
             ->GetGameObject();
    m_RenkinAllNone =
        &UIBuilder::AddText(root, "RenkinAllNone", {0, -380, 800, 60}, "錬金では入手できません", 30)
             ->GetGameObject();
}

std::string WeponDetailView::WithLineBreaks(std::string text) {
    // The search text is two characters, a backslash and an n. Each hit shrinks to a single
    // newline, so the search resumes just past it at at + 1.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

bool WeponDetailView::Show(const ParameterManager& prm, const IRenkinRecipes* recipes, int rare, int idx,
                           int lv) {
    // The rarity is bounded before it picks a table, and the index before it picks a row. Both
    // tests come before the first widget is touched, so a refused weapon leaves the previous
    // drawing whole.
    if (rare < 0 || idx < 0 || static_cast<std::size_t>(rare) >= prm.m_WeponInfo.size() ||
        static_cast<std::size_t>(idx) >= prm.m_WeponInfo[static_cast<std::size_t>(rare)].get.size()) {
        return false;
    }
    const ST_WEPON_DETAIL& row =
        prm.m_WeponInfo[static_cast<std::size_t>(rare)].get[static_cast<std::size_t>(idx)];

    // The rarity's label comes from the character table, whose size is independent of the weapon
    // table's, so it needs its own bound.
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

    // Numbers and gauges are taken from one sheet, which keeps text and bar on the same level.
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
                // The cast turns a negative item into a huge number, so this one bound rejects
                // both ends.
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
