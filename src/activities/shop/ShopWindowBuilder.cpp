/*
 * Builds the shop's widget tree and wires it to a ShopWindow component placed on the shop window
 * itself. Widgets are stored in the component's refs as they are created, and buttons are bound to
 * it by handler name, with a panel or rate index where the handler needs one. The two pages are
 * nested in the shop window, while the two detail windows hang from the parent beside it.
 * ShopWindow::PUB_Init takes the assortment's length from m_Panels, so it has to run after this
 * build.
 */
#include "activities/shop/ShopWindowBuilder.h"

#include <string>

#include "activities/shop/ShopWindow.h"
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

// Shared by the shop window and both of its pages, which gives all three the same size.
constexpr UIRect WINDOW_RECT{0.0f, 0.0f, 1040.0f, 1600.0f};

}  // namespace

// Without a menu the shop is built all the same but gets no opening button there. The audio
// manager is passed on to the close buttons of the detail windows.
ShopWindowBuilder::Built ShopWindowBuilder::Build(GameObject& parent, GameObject* menu, RadyManager& mng,
                                                  AudioManager* audio) {
    Built built;
    built.window = UIBuilder::AddWindow(parent, "ShopWind", WINDOW_RECT);
    GameObject& win = built.window->GetGameObject();
    ShopWindow& s = *win.AddComponent<ShopWindow>();
    built.shop = &s;
    s.m_RadyMng = &mng;
    s.m_ThisWind = built.window;
    HubWindows::Labelled(UIBuilder::AddButton(win, "ItemShopBtn", {0, 300, 600, 150}, &s, "PUB_ItemShopOpen"),
                         "デイリーショップ", 34);
    HubWindows::Labelled(UIBuilder::AddButton(win, "GoldShopBtn", {0, 100, 600, 150}, &s, "PUB_GoldShopOpen"),
                         "ゴールド交換", 34);
    HubWindows::Labelled(UIBuilder::AddButton(win, "CloseBtn", {0, -700, 300, 110}, &s, "BTN_Close"),
                         "閉じる");

    UIWindow* items = UIBuilder::AddWindow(win, "ItemWind", WINDOW_RECT);
    s.m_ItemWind = items;
    for (int i = 0; i < PANELS; ++i) {
        // Two columns, filled row by row: the remainder picks the column and the integer division
        // the row. Panel 3 lands at x 250, y 500 - 400 * 1 = 100. Panels of 460 by 380 at steps of
        // 500 and 400 leave gaps of 40 and 20.
        const float x = i % 2 == 0 ? -250.0f : 250.0f;
        const float y = 500.0f - 400.0f * static_cast<float>(i / 2);
        ShopWindow::Panel p;
        GameObject* panel =
            UIBuilder::Panel(items->GetGameObject(), "Panel" + std::to_string(i), {x, y, 460, 380});
        p.m_ItemPanel = panel;
        p.m_ItemFrame = UIBuilder::AddImage(*panel, "Frame", {0, 0, 460, 380});
        p.m_ItemIcon = UIBuilder::AddImage(*panel, "Icon", {0, 60, 160, 160});
        // The rarity text needs a holder of its own because ShowPanel switches the text's parent
        // off for an item. Directly under the panel, that would hide the whole panel.
        GameObject* rare = UIBuilder::Panel(*panel, "RareHolder", {-160, 140, 120, 60});
        p.m_ItemRareText = UIBuilder::AddText(*rare, "Rare", {0, 0, 120, 60}, "", 36);
        p.m_ItemRareOutline = p.m_ItemRareText->GetGameObject().AddComponent<MultiOutline>();
        p.m_ItemNameText = UIBuilder::AddText(*panel, "Name", {0, -50, 440, 50}, "", 30);
        p.m_ItemGoldText = UIBuilder::AddText(*panel, "Gold", {-100, -120, 220, 50}, "", 30);
        p.m_ItemNumText = UIBuilder::AddText(*panel, "Num", {120, -120, 200, 50}, "", 30);
        // The button is the panel's ground: its frame, icon and labels show over it and let presses
        // through.
        UIBuilder::AddButton(*panel, "Btn", {0, 0, 460, 380}, &s, "BTN_ShopItemSelect", i)
            ->GetGameObject()
            .SetSiblingIndex(0);
        p.m_ItemSoldOut =
            &UIBuilder::AddText(*panel, "SoldOut", {0, 0, 400, 100}, "SOLD OUT", 60)->GetGameObject();
        // Called after the last child is added, so that the SOLD OUT text is covered too.
        HubWindows::OverlaysLetPressesThrough(*panel);
        // The panel is copied into the list, so its refs have to be complete by now. Its position
        // equals the i given to the button, which is how BTN_ShopItemSelect finds the entry.
        s.m_Panels.push_back(p);
    }
    // The same handler as on the shop's own close button; the open mode decides what it closes.
    HubWindows::Labelled(
        UIBuilder::AddButton(items->GetGameObject(), "CloseBtn", {0, -700, 300, 110}, &s, "BTN_Close"),
        "閉じる");

    UIWindow* gold = UIBuilder::AddWindow(win, "GoldWind", WINDOW_RECT);
    s.m_GoldWind = gold;
    // Labels use the arrays that BTN_BuyGold charges from, so the text follows the real rate.
    // Button 2 sits at y 500 - 440 = 60 and offers 500000 gold for 10 gem coins.
    for (int i = 0; i < static_cast<int>(ShopWindow::m_GoldId.size()); ++i) {
        Button* b = UIBuilder::AddButton(gold->GetGameObject(), "Buy" + std::to_string(i),
                                         {0.0f, 500.0f - 220.0f * static_cast<float>(i), 800, 180}, &s,
                                         "BTN_BuyGold", i);
        HubWindows::Labelled(b,
                             std::to_string(ShopWindow::m_Gold2JemId[static_cast<std::size_t>(i)]) +
                                 "ジェム → " +
                                 std::to_string(ShopWindow::m_GoldId[static_cast<std::size_t>(i)]) + "G",
                             34);
    }
    HubWindows::Labelled(
        UIBuilder::AddButton(gold->GetGameObject(), "CloseBtn", {0, -700, 300, 110}, &s, "BTN_Close"),
        "閉じる");

    // The details use CloseButton instead of BTN_Close, because the shop's open mode does not
    // track them.
    built.itemDetail = UIBuilder::AddWindow(parent, "ShopItemDetailWind", {0, 0, 900, 900});
    s.m_ItemDetailWind = built.itemDetail;
    s.m_DetailImg = UIBuilder::AddImage(built.itemDetail->GetGameObject(), "Img", {0, 200, 250, 250});
    s.m_DetailName = UIBuilder::AddText(built.itemDetail->GetGameObject(), "Name", {0, 0, 800, 60}, "", 44);
    HubWindows::Labelled(UIBuilder::AddButton(built.itemDetail->GetGameObject(), "BuyBtn",
                                              {-200, -300, 300, 110}, &s, "BTN_ItemBuy"),
                         "購入する");
    HubWindows::CloseButton(*built.itemDetail, audio, "閉じる", 200.0f);

    built.weponDetail = UIBuilder::AddWindow(parent, "ShopWeponDetailWind", {0, 0, 1000, 1400});
    s.m_WeponDetailWind = built.weponDetail;
    s.m_WpnDetail.BuildWidgets(built.weponDetail->GetGameObject(), true);
    // Both details buy through BTN_ItemBuy, which tells a weapon from an item by the selected
    // entry.
    HubWindows::Labelled(UIBuilder::AddButton(built.weponDetail->GetGameObject(), "BuyBtn",
                                              {-200, -560, 300, 110}, &s, "BTN_ItemBuy"),
                         "購入する");
    HubWindows::CloseButton(*built.weponDetail, audio, "閉じる", 200.0f);

    if (menu != nullptr) {
        HubWindows::OpenButton(*menu, "ShopBtn", {390.0f, 50.0f, 200.0f, 100.0f}, "ショップ", *built.window);
    }
    return built;
}

}  // namespace dg
