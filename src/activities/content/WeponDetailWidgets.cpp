/*
 * Creates the widgets of a weapon detail under one root and stores references to them in the view,
 * with empty texts and gauges at zero. The common part is built first; the recipe part is added
 * only on request, and without it the view's recipe references are left as they were. Build
 * appends to the view's material lists, so running it twice on one view would add three more
 * entries to each.
 */
#include "activities/content/WeponDetailWidgets.h"

#include <string>

#include "collections/weapons/WeponDetailView.h"
#include "core/ui/ImageFilled.h"
#include "core/ui/MultiOutline.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"

namespace dg {

void WeponDetailWidgets::Build(GameObject& root, WeponDetailView& v, bool recipeHint) {
    v.m_DetailImg = UIBuilder::AddImage(root, "Img", {0, 450, 300, 300});
    v.m_DetailRare = UIBuilder::AddText(root, "Rare", {-350, 600, 120, 60}, "", 40);
    v.m_DetailOutline = v.m_DetailRare->GetGameObject().AddComponent<MultiOutline>();
    v.m_DetailName = UIBuilder::AddText(root, "Name", {0, 250, 800, 60}, "", 44);
    v.m_DetailLV = UIBuilder::AddText(root, "LV", {300, 600, 200, 60}, "", 40);
    const char* names[] = {"HP", "ATK", "VIT", "SPD"};
    // The names, texts and gauges run in parallel, so entry i of each belongs to the same stat.
    Ref<Text>* texts[] = {&v.m_DetailHP, &v.m_DetailATK, &v.m_DetailVIT, &v.m_DetailSPD};
    Ref<ImageFilled>* gauges[] = {&v.m_DetailHPGage, &v.m_DetailATKGage, &v.m_DetailVITGage,
                                  &v.m_DetailSPDGage};
    for (int i = 0; i < 4; ++i) {
        // One row per stat, 70 apart going down: 150, 80, 10, -60.
        const float y = 150.0f - 70.0f * static_cast<float>(i);
        *texts[i] = UIBuilder::AddText(root, names[i], {-250, y, 200, 60}, "", 36);
        Image* bar = UIBuilder::AddGauge(root, std::string(names[i]) + "Gage", {150, y, 400, 30}, 0.0f);
        *gauges[i] = bar->GetGameObject().AddComponent<ImageFilled>();
    }
    v.m_DetailPushibName = UIBuilder::AddText(root, "PushibName", {0, -170, 800, 60}, "", 36);
    v.m_DetailPushibMes = UIBuilder::AddText(root, "PushibMes", {0, -250, 800, 100}, "", 30);
    if (!recipeHint) {
        return;
    }
    v.m_RenkinHint = UIBuilder::Panel(root, "RenkinHint", {0, -380, 800, 120});
    for (int j = 0; j < 3; ++j) {
        // Centres the three pictures on the panel: x is -200, 0 and 200.
        const float x = 200.0f * static_cast<float>(j - 1);
        v.m_Item.emplace_back(
            UIBuilder::AddImage(*v.m_RenkinHint, "Item" + std::to_string(j), {x, 0, 100, 100}));
        v.m_Hide.emplace_back(
            &UIBuilder::AddImage(*v.m_RenkinHint, "Hide" + std::to_string(j), {x, 0, 100, 100}, "hide")
                 ->GetGameObject());
    }
    // Both notices take the hint panel's place at y -380 and Build hides none of the three, so
    // they have to be shown one at a time.
    v.m_RenkinNone =
        &UIBuilder::AddText(root, "RenkinNone", {0, -380, 800, 60}, "錬金で入手できる場合があります", 30)
             ->GetGameObject();
    v.m_RenkinAllNone =
        &UIBuilder::AddText(root, "RenkinAllNone", {0, -380, 800, 60}, "錬金では入手できません", 30)
             ->GetGameObject();
}

}  // namespace dg
