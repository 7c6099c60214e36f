/*
 * Builds the item box's widgets inside an existing window and stores them in the ItemListWindow
 * that drives them. List and sale controls come from the shared BoxWindowsBuilder, while the row
 * template, filter panels and detail are built here. Button actions and window events call back
 * into the box by reference, so it must outlive the widgets.
 */
#include "collections/items/ItemBoxBuilder.h"

#include <string>

#include "collections/BoxWindowsBuilder.h"
#include "collections/items/ItemCell.h"
#include "collections/items/ItemFilters.h"
#include "collections/items/ItemListWindow.h"
#include "collections/items/ItemRowCell.h"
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

constexpr float CELL = 176.0f;
constexpr float CELL_STEP = 200.0f;

// Passed to ListControls as the row template, so it runs later with the root of a row to fill.
void BuildRow(GameObject& root) {
    auto* row = root.AddComponent<ItemCell>();
    // The count comes from the grid, but i - 2 centres a row only when it is five: -400 to 400 in
    // steps of 200.
    for (int i = 0; i < GridSource<ItemData, ItemCell>::CELLS_PER_ROW; ++i) {
        GameObject* slot = UIBuilder::Panel(root, "Slot" + std::to_string(i),
                                            {CELL_STEP * static_cast<float>(i - 2), 0, CELL, CELL});
        auto* cell = slot->AddComponent<ItemRowCell>();
        GameObject* box = UIBuilder::Panel(*slot, "container", {0, 0, CELL, CELL});
        cell->container = box;
        cell->m_Btn = UIBuilder::AddButton(*box, "Btn", {0, 0, CELL, CELL});
        // The group sits on the container, so its alpha applies to the button, picture and check
        // mark together.
        cell->m_Alp = box->AddComponent<CanvasGroup>();
        cell->m_Img = UIBuilder::AddImage(*box, "Img", {0, 0, 140, 140});
        // The box keeps the mark's object, not its Image, since the mark is switched on and off as
        // a whole.
        cell->m_Check = &UIBuilder::AddImage(*box, "Check", {60, 60, 40, 40}, "check")->GetGameObject();
        HubWindows::OverlaysLetPressesThrough(*box);
        row->m_RowCells.push_back(cell);
    }
}

// The filter window: the top level's "none" and five category buttons, and each panel's filters.
void BuildFilters(GameObject& root, ItemListWindow& box) {
    UIWindow* selectWind = UIBuilder::AddWindow(root, "SelectWind", {0, 0, 900, 1300});
    box.m_SelectWind = selectWind;
    selectWind->OnClosed().AddListener([&box] { box.PUB_SelectClose(); });
    GameObject& wind = selectWind->GetGameObject();
    // Makes the action for one id. The id is copied into it, because the loop variables are gone
    // when the button is pressed.
    const auto choose = [&box](int id) { return [&box, id] { box.BTN_SelectChoose(id); }; };

    GameObject* top = UIBuilder::Panel(wind, "AllSelectPanel", {0, 0, 900, 1300});
    box.m_AllSelectPanel = top;
    const char* categories[] = {"絞込み：なし", "木材系", "鉱石系", "金塊系", "魔物系", "属性系"};
    // Ids 0 to 5 index the labels: 0 removes the filter and 1 to 5 are the categories, from y 450
    // down to -300.
    for (int id = 0; id <= 5; ++id) {
        BoxWindowsBuilder::Tap(*top, "Select" + std::to_string(id),
                               {0, 450.0f - 150.0f * static_cast<float>(id), 600, 120}, categories[id],
                               choose(id));
    }
    struct PanelOf {
        ItemFilters::Panel panel;
        const char* name;
        Ref<GameObject>* field;
    };
    // Pairs each panel with the box field that will hold it, so one loop can build all five.
    const PanelOf panels[] = {{ItemFilters::Panel::Wood, "WoodSelectPanel", &box.m_WoodSelectPanel},
                              {ItemFilters::Panel::Ore, "OreSelectPanel", &box.m_OreSelectPanel},
                              {ItemFilters::Panel::Gold, "GoldSelectPanel", &box.m_GoldSelectPanel},
                              {ItemFilters::Panel::Skin, "SkinSelectPanel", &box.m_SkinSelectPanel},
                              {ItemFilters::Panel::Zokusei, "ZokuseiSelectPanel", &box.m_ZokuseiSelectPanel}};
    for (const PanelOf& p : panels) {
        GameObject* panel = UIBuilder::Panel(wind, p.name, {0, 0, 900, 1300});
        *p.field = panel;
        // Counts only the filters placed on this panel, so rows skipped for other panels leave no
        // gaps.
        int at = 0;
        for (const ItemFilters::Row& row : ItemFilters::Rows()) {
            if (ItemFilters::PanelHolding(row.id) != p.panel) {
                continue;
            }
            // Two columns of up to nine.
            const float x = at < 9 ? -220.0f : 220.0f;
            // The first nine run from 560 down to -480, and the tenth starts the right column at
            // 560 again. A nineteenth would land on the tenth, so a panel holds at most 18.
            const float y = 560.0f - 130.0f * static_cast<float>(at % 9);
            BoxWindowsBuilder::Tap(*panel, "Select" + std::to_string(row.id), {x, y, 420, 110},
                                   std::string(row.label), choose(row.id));
            ++at;
        }
        // Only the top level stays active, so the filter window first shows the categories.
        panel->SetActive(false);
    }
}

// The sell and pick groups share one place at the bottom. Selling is shown at the start and the
// pick group is hidden, so whoever shows one must hide the other.
void BuildDetail(GameObject& parent, ItemListWindow& box) {
    UIWindow* detail = UIBuilder::AddWindow(parent, "DetailWind", {0, 0, 900, 1000});
    box.m_DetailWind = detail;
    detail->OnOpened().AddListener([&box] { box.PUB_DetailOpen(); });
    detail->OnClosed().AddListener([&box] { box.PUB_DetailClose(); });
    GameObject& root = detail->GetGameObject();
    box.m_DetailImg = UIBuilder::AddImage(root, "Img", {0, 200, 300, 300});
    box.m_DetailName = UIBuilder::AddText(root, "Name", {0, 0, 800, 60}, "", 44);
    GameObject* sell = UIBuilder::Panel(root, "DetailBtns", {0, -350, 900, 150});
    box.m_DetailBtns = sell;
    BoxWindowsBuilder::Tap(*sell, "Sell", {0, 0, 300, 110}, "売却", [&box] { box.BTN_Sell(); });
    GameObject* pick = UIBuilder::Panel(root, "SelectBtns", {0, -350, 900, 150});
    box.m_SelectBtns = pick;
    BoxWindowsBuilder::Tap(*pick, "Renkin", {0, 0, 300, 110}, "選択する", [&box] { box.BTN_Renkin(); });
    pick->SetActive(false);
}

}  // namespace

void ItemBoxBuilder::Build(UIWindow& window, ItemListWindow& box) {
    BoxWindowsBuilder::ListControls(window, box, BuildRow, "アイテムを所持していません",
                                    CommonLib::Common::STR_SORT_NAMES2);
    GameObject& root = window.GetGameObject();
    BuildFilters(root, box);

    BoxWindowsBuilder::SaleControls(root, window, box);
    // The sale confirmations open over the detail.
    BuildDetail(root, box);

    // Confirm takes the pointer by reference and sets it to the window's message text, so it can
    // be stored only after the call.
    Text* sellMes = nullptr;
    box.m_CheckWind = BoxWindowsBuilder::Confirm(root, "CheckWind", sellMes, [&box] { box.BTN_SellExec(); });
    box.m_SellMes = sellMes;
    Text* allSellMes = nullptr;
    // Both confirmations run the same BTN_SellExec. They differ only in window and message, so the
    // box itself must know whether one item or a selection is being sold.
    box.m_AllSellCheckWind =
        BoxWindowsBuilder::Confirm(root, "AllSellCheckWind", allSellMes, [&box] { box.BTN_SellExec(); });
    box.m_AllSellMes = allSellMes;
}

}  // namespace dg
