#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIRect.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {

class CharcterListWindow;
class ItemListWindow;
class RadyManager;
class WeponListWindow;

// The scene data of the three boxes in the home scene: each a window that starts closed, with its box
// component and its count texts. The lists, filters and modes of the boxes are built on these.
class BoxWindowsBuilder {
public:
    struct Built {
        CharcterListWindow* charList = nullptr;
        UIWindow* charWindow = nullptr;
        WeponListWindow* weponList = nullptr;
        UIWindow* weponWindow = nullptr;
        ItemListWindow* itemList = nullptr;
        UIWindow* itemWindow = nullptr;
    };

    // Also gives the weapon and item boxes' box-full notices their button, which opens the box in its
    // box-full mode.
    static Built Build(GameObject& parent, RadyManager& mng);

    // A labelled button that runs `action`.
    static Button* Tap(GameObject& parent, std::string name, UIRect rect, std::string label,
                       std::function<void()> action);
    // A box-full notice's only way out, "OpenBtn": it closes the notice, opens the box in its box-full
    // mode, then runs `opened` (when set) for what that box shows besides.
    template <class Box>
    static void BoxFullNotice(const Ref<UIWindow>& notice, Box& box, std::function<void(Box&)> opened = {}) {
        UIWindow* wind = notice.Get();
        if (wind == nullptr) {
            return;
        }
        Tap(wind->GetGameObject(), "OpenBtn", {0.0f, -150.0f, 400.0f, 110.0f}, "BOXを整理する",
            [noticeRef = notice, boxRef = Ref<Box>(&box), opened = std::move(opened)] {
                if (UIWindow* n = noticeRef.Get()) {
                    n->TurnOff();
                }
                if (Box* b = boxRef.Get()) {
                    b->PUB_BoxFullOpen();
                    if (opened) {
                        opened(*b);
                    }
                }
            });
    }

    // An equipment window's weapon pick: it closes the window and opens the weapon box to pick a weapon
    // for the character the window was opened for.
    static void WeponPick(UIWindow& epic, WeponListWindow& wepons, std::string name, std::string label);

    // A yes/no confirmation that starts closed: its message text, yes runs `accept`, no closes it.
    static UIWindow* Confirm(GameObject& parent, const char* name, Text*& mes, std::function<void()> accept);

    // The top of the weapon and item boxes: the window's close hook, the list with its row builder and
    // its empty text, the sort and filter buttons with their labels, and the sort panel over `sorts`.
    template <class Box, class Row>
    static void ListControls(UIWindow& window, Box& box, Row row, std::string none,
                             std::span<const std::string_view> sorts) {
        GameObject& root = window.GetGameObject();
        box.m_ThisWind = &window;
        window.OnClosed().AddListener([&box] { box.PUB_Close(); });

        box.m_scroller = UIBuilder::AddListView(root, "List", {0, -40, 1040, 1100});
        box.cellViewPrefab = row;
        box.m_NoneText =
            &UIBuilder::AddText(root, "None", {0, 0, 800, 80}, std::move(none), 40)->GetGameObject();

        Tap(root, "Sort", {-350, 600, 320, 80}, "", [&box] { box.BTN_SortOpen(); });
        box.m_SortText = UIBuilder::AddText(root, "SortText", {-350, 600, 320, 80}, "", 32);
        Tap(root, "Select", {0, 600, 320, 80}, "", [&box] { box.BTN_SelectOpen(); });
        box.m_SelectText = UIBuilder::AddText(root, "SelectText", {0, 600, 320, 80}, "", 32);
        UIWindow* sortWind = UIBuilder::AddWindow(root, "SortWind", {0, 0, 700, 700});
        for (std::size_t id = 0; id < sorts.size(); ++id) {
            Tap(sortWind->GetGameObject(), "Sort" + std::to_string(id),
                {0, 225.0f - 150.0f * static_cast<float>(id), 600, 120}, std::string(sorts[id]),
                [&box, id = static_cast<int>(id)] { box.BTN_SortChoose(id); });
        }
        box.m_SortWind = sortWind;
    }

    // The multi-select controls and the bottom row the weapon and item boxes share: the toggle with its
    // two pictures, select-all and release-all with their alpha groups, and the close, sell, box-full
    // sell and detail-close buttons, the first two on the rectangles that slide apart in multi-select.
    template <class Box>
    static void SaleControls(GameObject& root, UIWindow& window, Box& box) {
        Button* toggle =
            Tap(root, "AllToggle", {350, 600, 200, 80}, "複数選択", [&box] { box.BTN_ToggleOn(); });
        box.m_AllToggle = &toggle->GetGameObject();
        box.m_ToggleImg = toggle->GetGameObject().GetComponent<Image>();
        box.m_ToggleOn = "toggle_on";
        box.m_ToggleOff = "toggle_off";
        box.m_AllCheckOnBtn =
            Tap(root, "AllCheckOn", {-250, 500, 300, 80}, "全選択", [&box] { box.BTN_SelectAll(); });
        box.m_AllCheckOnAlp = box.m_AllCheckOnBtn->GetGameObject().template AddComponent<CanvasGroup>();
        box.m_AllCheckOffBtn =
            Tap(root, "AllCheckOff", {250, 500, 300, 80}, "全解除", [&box] { box.BTN_RelesAll(); });
        box.m_AllCheckOffAlp = box.m_AllCheckOffBtn->GetGameObject().template AddComponent<CanvasGroup>();

        GameObject* bottom = UIBuilder::Panel(root, "Bottom", {0, -680, 1080, 120});
        box.m_CloseBtnRec = UIBuilder::Panel(*bottom, "CloseRec", {0, 0, 300, 110});
        box.m_CloseBtn = &Tap(*box.m_CloseBtnRec, "Close", {0, 0, 300, 110}, "閉じる", [&window] {
                              window.TurnOff();
                          })->GetGameObject();
        box.m_SellBtnRec = UIBuilder::Panel(*bottom, "SellRec", {0, 0, 300, 110});
        box.m_SellBtn = &Tap(*box.m_SellBtnRec, "Sell", {0, 0, 300, 110}, "売却", [&box] {
                             box.BTN_Sell();
                         })->GetGameObject();
        // Until multi-select slides them apart, the close button lies over the sale button.
        box.m_SellBtnRec->SetSiblingIndex(0);
        box.m_BoxFullSellBtn = &Tap(*bottom, "BoxFullSell", {0, 0, 300, 110}, "売却", [&box] {
                                    box.BTN_Sell();
                                })->GetGameObject();
        box.m_DetailCloseBtn = &Tap(*bottom, "DetailClose", {0, 0, 300, 110}, "閉じる", [&box] {
                                    box.m_DetailWind->TurnOff();
                                })->GetGameObject();
    }
};

}  // namespace dg
