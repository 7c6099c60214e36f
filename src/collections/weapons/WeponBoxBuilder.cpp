/*
 * Builds the weapon box's widgets in code and hands their pointers to the window component, which
 * drives them afterwards. Build lays out the list, sort choices and sale controls, then the detail
 * and its confirmations. Taps run lambdas that hold the component by reference, so it must outlive
 * the windows built here. Creation order matters, because a window that opens over another has to
 * be made after it.
 */
#include "collections/weapons/WeponBoxBuilder.h"

#include <functional>
#include <span>
#include <string>
#include <utility>

#include "collections/BoxWindowsBuilder.h"
#include "collections/weapons/WeponCell.h"
#include "collections/weapons/WeponListWindow.h"
#include "collections/weapons/WeponRowCell.h"
#include "core/Common.h"
#include "core/ui/ImageFilled.h"
#include "core/ui/MultiOutline.h"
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

constexpr float CELL = 176.0f;
// Wider than a cell by 24, which is the gap between neighbours.
constexpr float CELL_STEP = 200.0f;

// Builds the row template that ListControls receives as a callback. Texts start empty, to be
// filled when a row is bound to records.
void BuildRow(GameObject& root) {
    auto* row = root.AddComponent<WeponCell>();
    // The count comes from GridSource, so the cells built match the default number of records it
    // steps by per row.
    for (int i = 0; i < GridSource<WeponData, WeponCell>::CELLS_PER_ROW; ++i) {
        // Slots are centred on the middle one: i - 2 runs from -2 to 2, giving x from -400 to 400.
        // Another cell count would need another offset.
        GameObject* slot = UIBuilder::Panel(root, "Slot" + std::to_string(i),
                                            {CELL_STEP * static_cast<float>(i - 2), 0, CELL, CELL});
        auto* cell = slot->AddComponent<WeponRowCell>();
        GameObject* box = UIBuilder::Panel(*slot, "container", {0, 0, CELL, CELL});
        // The container sits one level below the cell component, so it can be hidden while the
        // component's own object stays active.
        cell->container = box;
        cell->m_Btn = UIBuilder::AddButton(*box, "Btn", {0, 0, CELL, CELL});
        cell->m_Alp = box->AddComponent<CanvasGroup>();
        cell->m_Mat = UIBuilder::AddImage(*box, "Mat", {0, 0, CELL, CELL});
        cell->m_Img = UIBuilder::AddImage(*box, "Img", {0, 0, 140, 140});
        cell->m_Rare = UIBuilder::AddText(*box, "Rare", {-50, 60, 80, 40}, "", 28);
        cell->m_Outline = cell->m_Rare->GetGameObject().AddComponent<MultiOutline>();
        cell->m_LV = UIBuilder::AddText(*box, "LV", {0, -60, 176, 40}, "", 28);
        cell->m_UseText = &UIBuilder::AddText(*box, "Use", {50, 60, 80, 40}, "装備中", 24)->GetGameObject();
        GameObject* holder = UIBuilder::Panel(*box, "UseChar", {55, -20, 60, 60});
        cell->m_UseChar = holder;
        cell->m_UseCharIcon = UIBuilder::AddImage(*holder, "Icon", {0, 0, 60, 60});
        cell->m_Lock = &UIBuilder::AddImage(*box, "Lock", {-60, -20, 40, 40}, "lock")->GetGameObject();
        cell->m_Check = &UIBuilder::AddImage(*box, "Check", {60, 60, 40, 40}, "check")->GetGameObject();
        // Called after the last overlay is made: the images added after the button cover its whole
        // area and would otherwise take its presses.
        HubWindows::OverlaysLetPressesThrough(*box);
        // Cells are stored from left to right, the order in which a row's records are read.
        row->m_RowCells.push_back(cell);
    }
}

void BuildDetail(UIWindow& boxWindow, WeponListWindow& box) {
    GameObject& parent = boxWindow.GetGameObject();
    // Beside the box, not inside it: the character box and the party detail open it read-only while the
    // weapon box itself stays closed, and a window inside a closed one never shows.
    GameObject* beside = parent.Parent() != nullptr ? parent.Parent() : &parent;
    UIWindow* detail = UIBuilder::AddWindow(*beside, "WeponDetailWind", {0, 0, 1000, 1400});
    box.m_DetailWind = detail;
    // Hooked to the window's own events, so the box is told of every opening and closing,
    // whichever button or screen caused it.
    detail->OnOpened().AddListener([&box] { box.PUB_DetailOpen(); });
    detail->OnClosed().AddListener([&box] { box.PUB_DetailClose(); });
    GameObject& root = detail->GetGameObject();
    box.m_Detail.BuildWidgets(root, true);

    GameObject* lockRow = UIBuilder::Panel(root, "LockRow", {350, 450, 150, 150});
    Button* lock =
        BoxWindowsBuilder::Tap(*lockRow, "Lock", {0, 0, 120, 120}, "ロック", [&box] { box.BTN_Lock(); });
    box.m_Lock = lock->GetGameObject().AddComponent<CanvasGroup>();

    // This strip and the two after it, for choosing a weapon and for closing only, share one
    // rectangle. The box keeps a pointer to each so that it can show the one that fits; two at
    // once would overlap.
    GameObject* normal = UIBuilder::Panel(root, "DetailBtns", {0, -560, 1000, 150});
    box.m_DetailBtns = normal;
    BoxWindowsBuilder::Tap(*normal, "Sell", {-250, 0, 300, 110}, "売却", [&box] { box.BTN_Sell(); });
    Button* unEpic = BoxWindowsBuilder::Tap(*normal, "UnEpic", {250, 0, 300, 110}, "装備解除",
                                            [&box] { box.BTN_SelectIdUnEpic(); });
    box.m_UnEpicCan = unEpic->GetGameObject().AddComponent<CanvasGroup>();
    GameObject* select = UIBuilder::Panel(root, "SelectBtns", {0, -560, 1000, 150});
    box.m_SelectBtns = select;
    BoxWindowsBuilder::Tap(*select, "Epic", {0, 0, 300, 110}, "装備する",
                           [&box] { box.BTN_CheckSetWepon(); });
    GameObject* closeOnly = UIBuilder::Panel(root, "CloseBtns", {0, -560, 1000, 150});
    box.m_CloseBtns = closeOnly;
    // `detail` is captured by value: it is a local pointer, and a reference to it would dangle
    // once this function returns.
    BoxWindowsBuilder::Tap(*closeOnly, "Close", {0, 0, 300, 110}, "閉じる", [detail] { detail->TurnOff(); });

    // Receives the confirmation's message text. The question never changes, so it is set once
    // below and the box keeps no pointer to it.
    Text* unused = nullptr;
    // Beside the detail and after it, so that it opens over the detail that asks for it.
    box.m_CheckWind = BoxWindowsBuilder::Confirm(*beside, "WeponCheckWind", unused, [&box] {
        // The swap runs first, then the window closes. m_CheckWind is read through the box at tap
        // time, as it is assigned only after Confirm returns.
        box.BTN_UnEpicAndEpic();
        box.m_CheckWind->TurnOff();
    });
    unused->SetText("他のキャラが装備中です\n付け替えますか？");
}

}  // namespace

void WeponBoxBuilder::Build(UIWindow& window, WeponListWindow& box) {
    // The weapon box offers the first four sorts.
    BoxWindowsBuilder::ListControls(window, box, BuildRow, "武器を所持していません",
                                    std::span(CommonLib::Common::STR_SORT_NAMES).first(4));
    GameObject& root = window.GetGameObject();
    UIWindow* selectWind = UIBuilder::AddWindow(root, "SelectWind", {0, 0, 700, 800});
    for (int id = 0; id < 5; ++id) {
        // The five choices run downwards in steps of 150, from y 300 to -300. Each lambda copies
        // its `id`; a reference would leave them all tied to the loop's variable.
        BoxWindowsBuilder::Tap(selectWind->GetGameObject(), "Select" + std::to_string(id),
                               {0, 300.0f - 150.0f * static_cast<float>(id), 600, 120},
                               std::string(CommonLib::Common::STR_SLCT_NAMES2[static_cast<std::size_t>(id)]),
                               [&box, id] { box.BTN_SelectChoose(id); });
    }
    box.m_SelectWind = selectWind;

    BoxWindowsBuilder::SaleControls(root, window, box);

    // Unlike the swap question, this message is kept in the box, which can then write the text for
    // each sale.
    Text* allSellMes = nullptr;
    box.m_AllSellCheckWind =
        BoxWindowsBuilder::Confirm(root, "AllSellCheckWind", allSellMes, [&box] { box.BTN_SellExec(); });
    box.m_AllSellMes = allSellMes;

    // Built before the single-sale confirmation, which has to come later among the same siblings
    // to lie on top of the detail.
    BuildDetail(window, box);
    // The detail sells its weapon: the confirmation opens beside the box, over the detail.
    GameObject* beside = root.Parent() != nullptr ? root.Parent() : &root;
    Text* sellMes = nullptr;
    // Confirms through the same BTN_SellExec as the bulk sale, so the box itself must know which
    // weapons are meant when it runs.
    box.m_SellCheckWind =
        BoxWindowsBuilder::Confirm(*beside, "WeponSellCheckWind", sellMes, [&box] { box.BTN_SellExec(); });
    box.m_SellMes = sellMes;
}

}  // namespace dg
