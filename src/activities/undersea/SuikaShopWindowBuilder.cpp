/*
 * Builds the exchange shop's whole object tree in one call and returns the shop component with its
 * window. A single SuikaShopWindow component sits on the main window, and its public fields are
 * filled as the texts, images and panels are made, while the buttons get its address as their
 * target. The rows for rods and goods come from a table by shop level, whose order sets both their
 * height on screen and their place in m_ShopLevelUI. The two confirmation windows hang under the
 * parent rather than the shop window, yet their yes buttons call back into the same component.
 */
#include "activities/undersea/SuikaShopWindowBuilder.h"

#include <iterator>
#include <string>
#include <vector>

#include "activities/undersea/SuikaShopWindow.h"
#include "core/ui/MultiOutline.h"
#include "hub/home/RadyManager.h"
#include "hub/ui/HubWindows.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

constexpr UIRect WINDOW_RECT{0.0f, 0.0f, 1040.0f, 1700.0f};
// The rods and goods each shop level adds: {rods}, {limited goods}.
struct LevelGoods {
    // Rod numbers go into the panel name and are handed to BTN_RodBuy as its argument.
    std::vector<int> rods;
    // Numbers here index the shop's arrays of ITEMS entries, so they must stay within 0 to 4, and
    // a number used twice would overwrite the first row's references.
    std::vector<int> items;
};
// A row's position is its index in m_ShopLevelUI. The fifth row adds rods 6 and 7 and no goods,
// which simply leaves its item loop with nothing to do.
const LevelGoods LEVELS[] = {
    {{0, 1}, {0}}, {{2}, {1}}, {{3}, {2}}, {{4, 5}, {3}}, {{6, 7}, {}}, {{8}, {4}},
};

}  // namespace

SuikaShopWindowBuilder::Built SuikaShopWindowBuilder::Build(GameObject& parent, RadyManager& mng,
                                                            AudioManager* audio) {
    Built built;
    built.window = UIBuilder::AddWindow(parent, "SuikaShopWind", WINDOW_RECT);
    GameObject& win = built.window->GetGameObject();
    SuikaShopWindow& s = *win.AddComponent<SuikaShopWindow>();
    built.suika = &s;
    s.m_RadyMng = &mng;
    s.m_LevelText = UIBuilder::AddText(win, "LevelText", {-250, 780, 500, 60}, "", 40);
    s.m_ListNumText = UIBuilder::AddText(win, "ListNumText", {300, 780, 200, 60}, "0", 40);
    GameObject* fish = UIBuilder::Panel(win, "Fish", {0, 620, 1000, 200});
    for (int f = 0; f < SuikaShopWindow::FISH; ++f) {
        // Ten fish to a row: fish 13 is column 3 of the second row, so x is -450 + 300 = -150 and
        // y is 50 - 100 = -50. The picture and its NonFish partner share this rectangle.
        const UIRect r{-450.0f + 100.0f * static_cast<float>(f % 10),
                       50.0f - 100.0f * static_cast<float>(f / 10), 90, 90};
        s.m_FishIcon[static_cast<std::size_t>(f)] =
            &UIBuilder::AddImage(*fish, "Fish" + std::to_string(f), r, "fish" + std::to_string(f))
                 ->GetGameObject();
        s.m_NonFishIcon[static_cast<std::size_t>(f)] =
            &UIBuilder::AddImage(*fish, "NonFish" + std::to_string(f), r, "fish_none")->GetGameObject();
    }
    s.m_NormalText = UIBuilder::AddText(win, "NormalText", {-300, 480, 250, 60}, "0", 36);
    s.m_SilverText = UIBuilder::AddText(win, "SilverText", {0, 480, 250, 60}, "0", 36);
    s.m_GoldText = UIBuilder::AddText(win, "GoldText", {300, 480, 250, 60}, "0", 36);

    // One running height serves both columns, so a row used on the left stays empty on the right.
    // Level 0 puts its rods at 360 and 265 and its item at 170, and level 1 goes on at 75. The
    // step of 95 leaves a gap of 5 between panels 90 high.
    float y = 360.0f;
    for (std::size_t level = 0; level < std::size(LEVELS); ++level) {
        ST_SUIKA_SHOP_UI ui;
        for (int rod : LEVELS[level].rods) {
            GameObject* p = UIBuilder::Panel(win, "Rod" + std::to_string(rod), {-260, y, 480, 90});
            // The handler is given by its name as text, so renaming the method in the shop class
            // means changing the text here too.
            UIBuilder::AddButton(*p, "Btn", {150, 0, 160, 80}, &s, "BTN_RodBuy", rod);
            ui.panel.emplace_back(p);
            y -= 95.0f;
        }
        for (int item : LEVELS[level].items) {
            GameObject* p = UIBuilder::Panel(win, "Item" + std::to_string(item), {260, y, 480, 90});
            UIBuilder::AddButton(*p, "Btn", {150, 0, 160, 80}, &s, "BTN_SPItemBuy", item);
            s.m_SPItemNumText[static_cast<std::size_t>(item)] =
                UIBuilder::AddText(*p, "Num", {-80, 0, 200, 60}, "", 30);
            s.m_SPItemSoldOut[static_cast<std::size_t>(item)] =
                &UIBuilder::AddText(*p, "SoldOut", {0, 0, 480, 90}, "SOLD OUT", 40)->GetGameObject();
            s.m_ItemSpr[static_cast<std::size_t>(item)] = "suika_item" + std::to_string(item);
            ui.panel.emplace_back(p);
            y -= 95.0f;
        }
        // Pushed once per table row, after its panels are in, because the vector stores a copy of
        // ui.
        s.m_ShopLevelUI.push_back(ui);
    }
    HubWindows::CloseButton(*built.window, audio, "閉じる", 0.0f);

    UIWindow* rod = HubWindows::MessageWindow(parent, "SuikaWeponWind", "交換しますか？");
    s.m_WeponWind = rod;
    GameObject& r = rod->GetGameObject();
    s.m_WeponRareText = UIBuilder::AddText(r, "Rare", {-300, 250, 120, 60}, "", 40);
    // The outline goes on the same object as the rarity text.
    s.m_WeponRareOutline = s.m_WeponRareText->GetGameObject().AddComponent<MultiOutline>();
    s.m_WeponNameText = UIBuilder::AddText(r, "Name", {0, 250, 500, 60}, "", 40);
    s.m_WeponMesText = UIBuilder::AddText(r, "Mes", {0, 50, 800, 200}, "", 30);
    s.m_WeponMesText->SetAlignment(TextAnchor::UpperLeft);
    s.m_WeponIcon = UIBuilder::AddImage(r, "Icon", {-300, 100, 150, 150});
    // This button carries no rod number, so the handler has to take the chosen rod from the
    // component's own state.
    UIBuilder::AddButton(r, "YesBtn", {-200, -250, 300, 100}, &s, "BTN_RodBuyExec");
    HubWindows::CloseButton(*rod, audio, "いいえ", 200.0f);

    UIWindow* item = HubWindows::MessageWindow(parent, "SuikaItemWind", "交換しますか？");
    s.m_ItemWind = item;
    GameObject& i = item->GetGameObject();
    s.m_ItemNameText = UIBuilder::AddText(i, "Name", {0, 250, 600, 60}, "", 40);
    s.m_ItemMesText = UIBuilder::AddText(i, "Mes", {0, 50, 800, 200}, "", 30);
    s.m_ItemMesText->SetAlignment(TextAnchor::UpperLeft);
    s.m_ItemIcon = UIBuilder::AddImage(i, "Icon", {-300, 100, 150, 150});
    UIBuilder::AddButton(i, "YesBtn", {-200, -250, 300, 100}, &s, "BTN_SPItemBuyExec");
    HubWindows::CloseButton(*item, audio, "いいえ", 200.0f);

    return built;
}

}  // namespace dg
