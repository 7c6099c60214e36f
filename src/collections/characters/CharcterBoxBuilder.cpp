/*
 * Builds the widgets of the character box inside an existing window and stores references to them
 * in the box, whose handlers work on them later. Small helpers make the repeated shapes: a list
 * row, a button that can be dimmed, a button that opens or closes a window, and a yes/no window.
 * Buttons reach the box by handler name, some with a number as argument. Creation order matters
 * because later siblings lie over earlier ones, so a few objects are moved to another sibling
 * index after they are made.
 */
#include "collections/characters/CharcterBoxBuilder.h"

#include <string>

#include "collections/characters/CharcterCell.h"
#include "collections/characters/CharcterListWindow.h"
#include "core/Common.h"
#include "hub/ui/HubWindows.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

using CommonLib::Common;

// Cells 176 wide placed 200 apart leave a gap of 24 between neighbours.
constexpr float CELL = 176.0f;
constexpr float CELL_STEP = 200.0f;
constexpr UIRect FULL{0.0f, 0.0f, 1080.0f, 1500.0f};
constexpr UIRect POPUP{0.0f, 0.0f, 900.0f, 700.0f};
// YES and NO mirror each other around the middle: 300 wide at -180 and 180, they leave 60 between
// them.
constexpr UIRect YES{-180.0f, -250.0f, 300.0f, 100.0f};
constexpr UIRect NO{180.0f, -250.0f, 300.0f, 100.0f};
constexpr UIRect MES{0.0f, 100.0f, 800.0f, 200.0f};

// Fills one row of the list. Build only stores this function as cellViewPrefab and does not call
// it, so whatever a row needs must be made from `root` alone.
void BuildRow(GameObject& root) {
    auto* row = root.AddComponent<CharcterCell>();
    for (int i = 0; i < CharcterListWindow::CELLS_PER_ROW; ++i) {
        // Subtracting 2 centres a row of five: column 0 lands at -400, column 2 at 0 and column 4
        // at 400. Another CELLS_PER_ROW would need another offset.
        GameObject* slot = UIBuilder::Panel(root, "Slot" + std::to_string(i),
                                            {CELL_STEP * static_cast<float>(i - 2), 0, CELL, CELL});
        auto* cell = slot->AddComponent<CharcterRowCell>();
        GameObject* box = UIBuilder::Panel(*slot, "container", {0, 0, CELL, CELL});
        // Everything visible hangs under this inner panel, not under the slot, so the contents of
        // an empty place can be hidden while the slot keeps its position.
        cell->container = box;
        cell->m_Alp = box->AddComponent<CanvasGroup>();
        cell->m_Mat = UIBuilder::AddImage(*box, "Mat", {0, 0, CELL, CELL});
        cell->m_Img = UIBuilder::AddImage(*box, "Img", {0, 0, CELL, CELL});
        cell->m_Wepon = UIBuilder::AddImage(*box, "Zokusei", {-60, 60, 40, 40});
        cell->m_Rare = UIBuilder::AddText(*box, "Rare", {60, 60, 60, 40}, "", 28);
        cell->m_Mult = UIBuilder::AddText(*box, "Mult", {60, -20, 60, 40}, "", 28);
        cell->m_LV = UIBuilder::AddText(*box, "LV", {0, -60, CELL, 40}, "", 28);
        // This and the next two fields keep the whole object instead of the text or image
        // component, so the box can switch each mark on or off.
        cell->m_UseText = &UIBuilder::AddText(*box, "Use", {0, 0, CELL, 40}, "使用中", 28)->GetGameObject();
        cell->m_Check = &UIBuilder::AddImage(*box, "Check", {50, 50, 50, 50})->GetGameObject();
        cell->m_Lock = &UIBuilder::AddImage(*box, "Lock", {-50, -50, 50, 50})->GetGameObject();
        cell->m_Btn = UIBuilder::AddButton(*box, "Btn", {0, 0, CELL, CELL});
        // The button is the cell's ground: its pictures and labels show over it and let presses through.
        cell->m_Btn->GetGameObject().SetSiblingIndex(0);
        HubWindows::OverlaysLetPressesThrough(*box);
        // Cells are added from left to right, so the index in m_RowCells is the column.
        row->m_RowCells.push_back(cell);
    }
}

// A button group that the box dims and hides.
CanvasGroup* Group(GameObject& parent, const char* name, UIRect rect, CharcterListWindow& box,
                   const char* handler, const char* label, GameObject** rectOut = nullptr) {
    // The holder takes the given position and the button sits at 0, 0 inside it. Moving, hiding or
    // dimming the holder therefore carries button and label along.
    GameObject* holder = UIBuilder::Panel(parent, name, rect);
    HubWindows::Labelled(UIBuilder::AddButton(*holder, "Btn", {0, 0, rect.width, rect.height}, &box, handler),
                         label);
    // The caller receives the CanvasGroup as the result and, if it asks, the holder through
    // rectOut; callers that only dim the group leave rectOut null.
    if (rectOut != nullptr) {
        *rectOut = holder;
    }
    return holder->AddComponent<CanvasGroup>();
}

// A button that only turns a window on or off.
void OpenButton(GameObject& parent, const char* name, UIRect rect, const char* label, UIWindow& window,
                bool on = true) {
    Button* button = UIBuilder::AddButton(parent, name, rect, label);
    // The listener outlives this call, so it copies `on` and holds the window through a Ref; a
    // press after the window is gone does nothing.
    button->OnClick().AddListener([ref = Ref<UIWindow>(&window), on] {
        if (UIWindow* w = ref.Get()) {
            on ? w->TurnOn() : w->TurnOff();
        }
    });
}

// Makes a question window and hands its empty message text back through `mes` for the box to fill
// in. With a `no` handler both answers reach the box; with null, No just closes the window.
UIWindow* Confirm(GameObject& parent, const char* name, CharcterListWindow& box, const char* yes,
                  const char* no, Ref<Text>& mes) {
    UIWindow* wind = UIBuilder::AddWindow(parent, name, POPUP);
    mes = UIBuilder::AddText(wind->GetGameObject(), "Mes", MES, "", 36);
    // Yes passes 1 and No passes 0, so one handler can be bound to both buttons and still tell the
    // answers apart.
    HubWindows::Labelled(UIBuilder::AddButton(wind->GetGameObject(), "Yes", YES, &box, yes, 1), "はい");
    if (no != nullptr) {
        HubWindows::Labelled(UIBuilder::AddButton(wind->GetGameObject(), "No", NO, &box, no, 0), "いいえ");
    } else {
        OpenButton(wind->GetGameObject(), "No", NO, "いいえ", *wind, false);
    }
    return wind;
}

}  // namespace

// Meant to run once for a box: a second call would add a second set of widgets and register the
// open and close listeners again. The window should be opened only afterwards, or PUB_Open is
// missed.
void CharcterBoxBuilder::Build(UIWindow& boxWindow, CharcterListWindow& box) {
    GameObject& root = boxWindow.GetGameObject();
    box.m_ThisWind = &boxWindow;
    box.cellViewPrefab = BuildRow;
    box.m_scroller = UIBuilder::AddListView(root, "List", {0, 0, 1080, 1100});
    box.m_NoneText =
        &UIBuilder::AddText(root, "None", {0, 0, 800, 80}, "キャラクターがいません")->GetGameObject();
    // Closing the window by any path resets the box.
    boxWindow.OnClosed().AddListener([ref = Ref<CharcterListWindow>(&box)] {
        if (CharcterListWindow* b = ref.Get()) {
            b->PUB_Close();
        }
    });
    boxWindow.OnOpened().AddListener([ref = Ref<CharcterListWindow>(&box)] {
        if (CharcterListWindow* b = ref.Get()) {
            b->PUB_Open();
        }
    });

    // Sort and filter.
    box.m_SortObj = UIBuilder::Panel(root, "Sort", {-300, 620, 400, 80});
    box.m_SortText = UIBuilder::AddText(*box.m_SortObj, "Label", {0, 0, 400, 80}, "", 32);
    // The buttons lie under their labels, which show over them.
    UIBuilder::AddButton(*box.m_SortObj, "Btn", {0, 0, 400, 80}, &box, "BTN_SortOpen")
        ->GetGameObject()
        .SetSiblingIndex(0);
    box.m_SelectObj = UIBuilder::Panel(root, "Select", {100, 620, 400, 80});
    box.m_SelectText = UIBuilder::AddText(*box.m_SelectObj, "Label", {0, 0, 400, 80}, "", 32);
    UIBuilder::AddButton(*box.m_SelectObj, "Btn", {0, 0, 400, 80}, &box, "BTN_SelectOpen")
        ->GetGameObject()
        .SetSiblingIndex(0);
    UIWindow* sortWind = UIBuilder::AddWindow(root, "SortWind", POPUP);
    // The index is both the handler's argument and the place in STR_SORT_NAMES, so reordering the
    // names changes what each number means. Rows are 90 apart and 80 high: choice 0 is at 250,
    // choice 1 at 160.
    for (int i = 0; i < static_cast<int>(Common::STR_SORT_NAMES.size()); ++i) {
        // Each choice reads as the label it gives the box.
        HubWindows::Labelled(UIBuilder::AddButton(sortWind->GetGameObject(), "Sort" + std::to_string(i),
                                                  {0, 250.0f - 90.0f * static_cast<float>(i), 600, 80}, &box,
                                                  "BTN_SortChoose", i),
                             std::string(Common::STR_SORT_NAMES[static_cast<std::size_t>(i)]));
    }
    box.m_SortWind = sortWind;
    UIWindow* selectWind = UIBuilder::AddWindow(root, "SelectWind", {0, 0, 900, 1600});
    // Filter numbers follow the names in the same way. CharcterBoxRules tests numbers up to 16,
    // and choice 16 would sit at 720 - 1440 = -720, still inside this 1600 high window, whose
    // lower edge is at -800.
    for (int i = 0; i < static_cast<int>(Common::STR_SLCT_NAMES.size()); ++i) {
        HubWindows::Labelled(UIBuilder::AddButton(selectWind->GetGameObject(), "Select" + std::to_string(i),
                                                  {0, 720.0f - 90.0f * static_cast<float>(i), 600, 80}, &box,
                                                  "BTN_SelectChoose", i),
                             std::string(Common::STR_SLCT_NAMES[static_cast<std::size_t>(i)]));
    }
    box.m_SelectWind = selectWind;
    // The count text is not made here. It has to be set on the box before Build, otherwise
    // m_NumObj is left as it was.
    if (Text* num = box.m_ListNumText.Get()) {
        box.m_NumObj = &num->GetGameObject();
    }

    // Multi-select.
    box.m_AllToggle = UIBuilder::Panel(root, "AllToggle", {-350, -600, 300, 100});
    HubWindows::Labelled(
        UIBuilder::AddButton(*box.m_AllToggle, "Toggle", {0, 0, 120, 100}, &box, "BTN_ToggleOn"), "複数", 32);
    // Positions are relative to the AllToggle panel at -350, so these two groups stand at -250 and
    // -150 in the window.
    box.m_AllCheckOnAlp =
        Group(*box.m_AllToggle, "AllOn", {100, 0, 100, 100}, box, "BTN_SelectAll", "全選択");
    box.m_AllCheckOffAlp =
        Group(*box.m_AllToggle, "AllOff", {200, 0, 100, 100}, box, "BTN_RelesAll", "全解除");

    // The bottom buttons, which multi-select and fusion slide apart.
    GameObject* bottom = UIBuilder::Panel(root, "Bottom", {0, -700, 1080, 120});
    GameObject* closeRec = nullptr;
    // The returned group is dropped because the box keeps only the holder of this button, not a
    // group to dim it.
    Group(*bottom, "Close", {0, 0, 300, 100}, box, "BTN_Close", "閉じる", &closeRec);
    // Both fields refer to the same holder, so switching it off through one also hides what the
    // other moves. The fusion close button is stored the same way.
    box.m_CloseBtnRec = closeRec;
    box.m_CloseBtn = closeRec;
    GameObject* sellRec = nullptr;
    box.m_ReleasBtn = Group(*bottom, "Sell", {0, 0, 300, 100}, box, "BTN_Sell", "売却", &sellRec);
    box.m_ReleasBtnRec = sellRec;
    GameObject* gouseiRec = nullptr;
    box.m_GouseiBtn = Group(*bottom, "Gousei", {0, 0, 300, 100}, box, "BTN_GouseiCheck", "合成", &gouseiRec);
    box.m_GouseiBtnRec = gouseiRec;
    GameObject* gouseiCloseRec = nullptr;
    Group(*bottom, "GouseiClose", {0, 0, 300, 100}, box, "BTN_GouseiClose", "戻る", &gouseiCloseRec);
    box.m_GouseiCloseBtnRec = gouseiCloseRec;
    box.m_GouseiCloseBtn = gouseiCloseRec;
    // Shares its starting place with the close button, so it stays off until fusion needs it.
    gouseiCloseRec->SetActive(false);
    // Until multi-select slides them apart, the close button lies over the sale and fusion buttons.
    closeRec->SetSiblingIndex(bottom->ChildCount() - 1);
    // Added after the close button was moved to the end, yet it does not cover it: at 120 it spans
    // 70 to 170, while the bottom row spans -50 to 50.
    GameObject* fullSell = nullptr;
    Group(*bottom, "FullSell", {0, 120, 300, 100}, box, "BTN_Sell", "売却", &fullSell);
    box.m_FullReleasBtn = fullSell;
    box.m_GouseiObj = UIBuilder::Panel(root, "GouseiObj", {0, 600, 800, 200});
    box.m_GouseiLucText = UIBuilder::AddText(*box.m_GouseiObj, "Luc", {0, 0, 400, 80}, "", 40);
    box.m_GouseiObj->SetActive(false);

    // The detail.
    UIWindow* detail = UIBuilder::AddWindow(root, "DetailWind", FULL);
    GameObject& d = detail->GetGameObject();
    box.m_DetailWind = detail;
    // Hangs on the window's closed event instead of a button, so the box's detail clean-up runs
    // however the detail is closed.
    detail->OnClosed().AddListener([ref = Ref<CharcterListWindow>(&box)] {
        if (CharcterListWindow* b = ref.Get()) {
            b->PUB_DetailClose();
        }
    });
    box.m_DetailName = UIBuilder::AddText(d, "Name", {0, 600, 800, 80}, "");
    box.m_DetailLV = UIBuilder::AddText(d, "LV", {-300, 500, 200, 60}, "");
    box.m_DetailWepon = UIBuilder::AddText(d, "Wepon", {200, 500, 400, 60}, "");
    box.m_DetailHP = UIBuilder::AddText(d, "HP", {0, 300, 600, 60}, "");
    box.m_DetailATK = UIBuilder::AddText(d, "ATK", {0, 220, 600, 60}, "");
    box.m_DetailVIT = UIBuilder::AddText(d, "VIT", {0, 140, 600, 60}, "");
    box.m_DetailSPD = UIBuilder::AddText(d, "SPD", {0, 60, 600, 60}, "");
    box.m_DetailLevelUpGold = UIBuilder::AddText(d, "LevelUpGold", {300, -100, 300, 60}, "");
    box.m_DetailBtns = UIBuilder::Panel(d, "DetailBtns", {0, -400, 1080, 300});
    GameObject& btns = *box.m_DetailBtns;
    HubWindows::Labelled(UIBuilder::AddButton(btns, "LevelUp", {-300, 100, 250, 90}, &box, "BTN_LevelUp"),
                         "レベルアップ", 32);
    // Max level-up and lock are made as groups because the box keeps a handle to dim them; the
    // plain buttons around them have none.
    box.m_MaxLVBtnAlp = Group(btns, "MaxLevelUp", {0, 100, 250, 90}, box, "BTN_MaxLevelUpCheck", "最大強化");
    box.m_LockAlp = Group(btns, "Lock", {300, 100, 250, 90}, box, "BTN_Lock", "ロック");
    HubWindows::Labelled(UIBuilder::AddButton(btns, "LucUp", {-300, 0, 250, 90}, &box, "BTN_GouseiOpen"),
                         "ラックアップ", 32);
    HubWindows::Labelled(UIBuilder::AddButton(btns, "Epic", {0, 0, 250, 90}, &box, "PUB_EpicChangeWindOpen"),
                         "装備");
    // BTN_Sell is bound in three places, here and twice in the bottom panel, and none passes a
    // number. The handler can tell a single sale from a multiple one only by the box's state.
    HubWindows::Labelled(UIBuilder::AddButton(btns, "Sell", {300, 0, 250, 90}, &box, "BTN_Sell"), "売却");
    HubWindows::Labelled(
        UIBuilder::AddButton(btns, "WeponDetail", {-300, -100, 250, 90}, &box, "BTN_WeponDetail"),
        "武器詳細");
    HubWindows::Labelled(
        UIBuilder::AddButton(btns, "StatePotion", {0, -100, 250, 90}, &box, "BTN_StatePotionUse"),
        "ポーション");
    // Lies in exactly the same rectangle as DetailBtns, so only one of the two panels should be on
    // at a time; the party choice starts off.
    box.m_SelectBtns = UIBuilder::Panel(d, "SelectBtns", {0, -400, 1080, 300});
    HubWindows::Labelled(
        UIBuilder::AddButton(*box.m_SelectBtns, "PartyIn", {0, 0, 400, 100}, &box, "BTN_PartyIn"),
        "パーティーに入れる", 32);
    box.m_SelectBtns->SetActive(false);
    // A child of the box window, not of the detail, so it does not disappear with the detail and
    // has to be switched separately. Its press only turns the detail off; PUB_DetailClose then
    // follows from the closed event.
    Button* detailCloseBtn = UIBuilder::AddButton(root, "DetailCloseBtn", {0, -700, 300, 100}, "閉じる");
    detailCloseBtn->OnClick().AddListener([ref = Ref<UIWindow>(detail)] {
        if (UIWindow* w = ref.Get()) {
            w->TurnOff();
        }
    });
    box.m_DetailCloseBtn = &detailCloseBtn->GetGameObject();
    box.m_DetailCloseBtn->SetActive(false);

    // Confirm needs somewhere to store its message text. The fusion check below uses this local,
    // so the box has no reference to that message.
    Ref<Text> unused;
    // Both answers go to the same handler, which gets 1 for Yes and 0 for No. It is the one window
    // here whose No reaches the box directly.
    UIWindow* maxLv =
        Confirm(root, "MaxLVCheckWind", box, "BTN_MaxLevelUpExec", "BTN_MaxLevelUpExec", box.m_MaxLVText);
    box.m_MaxLVCheckWind = maxLv;
    box.m_MaxLVGoldText = UIBuilder::AddText(maxLv->GetGameObject(), "Gold", {0, 0, 600, 80}, "");
    UIWindow* epic = UIBuilder::AddWindow(root, "EpicChangeWind", POPUP);
    box.m_UnEpicBtnAlp =
        Group(epic->GetGameObject(), "UnEpic", {0, 0, 300, 100}, box, "PUB_UnEpic", "装備解除");
    // Left without a change, as the party detail's equipment window is.
    HubWindows::CloseButton(*epic, nullptr);
    box.m_EpicChangeWind = epic;

    // Sale.
    box.m_SellCheckWind = Confirm(root, "SellCheckWind", box, "BTN_SellExec", nullptr, box.m_SellMes);
    box.m_AllSellCheckWind =
        Confirm(root, "AllSellCheckWind", box, "BTN_SellExec", nullptr, box.m_AllSellMes);

    // Luck: the luck-up window, fusion, potions and the result.
    UIWindow* lucUp = UIBuilder::AddWindow(root, "LucUpWind", POPUP);
    HubWindows::Labelled(
        UIBuilder::AddButton(lucUp->GetGameObject(), "Gousei", {-200, 0, 300, 100}, &box, "BTN_Gousei"),
        "合成");
    box.m_LucUpWind = lucUp;
    UIWindow* potion = UIBuilder::AddWindow(root, "PotionWind", POPUP);
    // The numbers 0 and 1 follow the order of the manager's m_PotionNum, where the first count is
    // shown as the potion and the second as the SP potion.
    HubWindows::Labelled(UIBuilder::AddButton(potion->GetGameObject(), "Luck", {-200, 0, 300, 100}, &box,
                                              "BTN_LucPotionUse", 0),
                         "ラックポーション", 30);
    HubWindows::Labelled(UIBuilder::AddButton(potion->GetGameObject(), "SPLuck", {200, 0, 300, 100}, &box,
                                              "BTN_LucPotionUse", 1),
                         "SPラックポーション", 28);
    box.m_PotionWind = potion;
    // Added only now because the button needs the potion window to exist. It opens that window
    // without closing the luck-up window.
    OpenButton(lucUp->GetGameObject(), "Potion", {200, 0, 300, 100}, "ポーション", *potion);
    box.m_PotionCheckWind =
        Confirm(root, "PotionCheckWind", box, "BTN_LucPotionUseExec", nullptr, box.m_PotionNameText);
    box.m_GouseiCheckWind = Confirm(root, "GouseiCheckWind", box, "BTN_GouseiExec", nullptr, unused);
    // The question window doubles as the result: its message text shows the luck before fusion,
    // and the text added below it shows the luck after.
    UIWindow* result =
        Confirm(root, "GouseiResultWind", box, "BTN_GouseiEnd", nullptr, box.m_GouseiResultLucBefText);
    box.m_GouseiResultLucAftText = UIBuilder::AddText(result->GetGameObject(), "After", {0, 0, 300, 80}, "");
    box.m_GouseiResultWind = result;

    // The sort and filter choices open over the box's own buttons, which are built after them.
    sortWind->GetGameObject().SetSiblingIndex(root.ChildCount() - 1);
    // Moved last, so this window also ends up above the sort window. Moving a child leaves the
    // count unchanged, so ChildCount() - 1 is the top place both times.
    selectWind->GetGameObject().SetSiblingIndex(root.ChildCount() - 1);
}

}  // namespace dg
