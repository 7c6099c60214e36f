/*
 * Runs the item box window: it loads the owned units, shows them filtered and sorted, reacts to
 * taps and sells. m_box holds the records, the view and the selection; a change to it is followed
 * by Reload when the list itself changes, or by RefreshCells when only marks do, and by SaveData
 * when units come or go. PUB_Init has to run before the other operations, because it installs the
 * rules, the stores and the records. m_CollectMode and m_RenkinSelectAllMode decide whether a tap
 * ticks a unit, fills a material slot or opens the detail.
 */
#include "collections/items/ItemListWindow.h"

#include <cstddef>
#include <utility>

#include "collections/OwnedRecords.h"
#include "collections/items/ItemFilters.h"
#include "collections/list/BoxCountText.h"
#include "collections/list/Widgets.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/Preferences.h"

namespace dg {
namespace {

using CommonLib::Common;
using Records = OwnedRecords<ItemData>;
using Sort = BoxRules<ItemData>::Sort;

// One-time repair of hold and tick marks that older saves stored.
constexpr std::string_view PREF_COLLECT_BUG = "COLLECT_BUG";
// Alpha of the two tick-all buttons while they cannot be pressed.
constexpr float DIMMED = 0.3f;
constexpr double PANEL_RESET_SECONDS = 0.5;

// Returns null without tables or for a kind outside them, so each caller has to test the result:
// such a unit is not listed and sells for 0.
const ST_ITEM_DETAIL* MasterRow(const ParameterManager* prm, const ItemData& item) {
    if (prm == nullptr || item.m_Idx < 0 || static_cast<std::size_t>(item.m_Idx) >= prm->m_ItemInfo.size()) {
        return nullptr;
    }
    return &prm->m_ItemInfo[static_cast<std::size_t>(item.m_Idx)];
}

}  // namespace

// Only the options and handlers are set here; the stores and widgets follow in PUB_Init, once the
// scene references are needed.
ItemListWindow::ItemListWindow() {
    m_sort.SetLabels(Common::STR_SORT_NAMES2);
    std::vector<ChoicePanel::Option> filters;
    for (const ItemFilters::Row& row : ItemFilters::Rows()) {
        filters.push_back({row.id, row.label});
    }
    m_select.SetOptions(std::move(filters));
    // The filter is applied and kept even when it is the one in force.
    m_select.SetAppliesWhenUnchanged(true);
    // Sorting is given m_SelectMode because the acquisition orders rebuild the view from the
    // filter, so the label and the empty notice have to be renewed for them as well.
    m_sort.OnChange([this](int id) {
        m_box.ApplySort(id, m_SelectMode);
        if (id == 0 || id == 1) {
            ShowFilterState();  // the acquisition orders filter again
        }
        Reload();
    });
    // The id can be ignored: BTN_SelectChoose has stored it in m_SelectMode before the panel calls
    // this, and Rebuild reads it from there.
    m_select.OnChange([this](int /*id*/) {
        Rebuild();
        Reload();
    });
}

// The position in sorts is the sort id that ApplySort and Refresh receive, and it is also what the
// save keeps, so reordering the entries would change the meaning of stored choices. The listed
// rule captures prm as a plain pointer, so the tables must outlive the rules.
BoxRules<ItemData> ItemListWindow::Rules(const ParameterManager* prm) {
    BoxRules<ItemData> rules;
    rules.keep = [](int id, const ItemData& item) { return ItemFilters::Keeps(id, item.m_Idx); };
    // The kind sorts put the largest kind first (2) or last (3); units of one kind keep their order.
    rules.sorts = {Sort::Acquisition(), Sort::Newest(), Sort::By([](const ItemData& i) {
                       return Sort::Key{Sort::Desc(i.m_Idx), 0, 0, 0};
                   }),
                   Sort::By([](const ItemData& i) {
                       return Sort::Key{i.m_Idx, 0, 0, 0};
                   })};
    // A unit of a kind the tables no longer know stays owned and saved, but cannot be drawn.
    rules.listed = [prm](const ItemData& item) { return MasterRow(prm, item) != nullptr; };
    return rules;
}

// Slot -1 means that no alchemy slot holds the unit; 0 would already be the first slot.
ItemData ItemListWindow::NewItem(int kind, std::string id) {
    ItemData data;
    data.m_ID = std::move(id);
    data.m_Idx = kind;
    data.m_UseRenkinSlot = -1;
    return data;
}

ParameterManager* ItemListWindow::Prm() const {
    const RadyManager* mng = m_RadyMng.Get();
    return mng != nullptr ? mng->m_PrmMng.Get() : nullptr;
}

// Writes the whole box rather than the view, so units hidden by the filter are saved too.
void ItemListWindow::SaveData() {
    Records::Save(Platform::Save(), Common::KEY_ITEM, m_box.Master());
}

void ItemListWindow::FillRow(ItemCell& row, const List& data, int start) {
    row.SetData(data, start, Prm(), this, m_RadyMng.Get());
}

// Call this only after the view has been refreshed, because the empty notice is read from it.
void ItemListWindow::ShowFilterState() {
    Widgets::SetText(m_SelectText, std::string(ItemFilters::LabelOf(m_SelectMode)));
    // Every rebuild of the view closes the filter window, whatever caused it.
    Widgets::Close(m_SelectWind);
    Widgets::Show(m_NoneText, m_box.View().empty());
}

// Changes the model and the labels but not the list widget; callers follow it with Reload.
void ItemListWindow::Rebuild() {
    m_box.Refresh(m_SelectMode, m_sort.Value());
    ShowFilterState();
}

// The empty notice is set again here because a sale gets here without Rebuild, and selling the
// last shown unit must bring it up.
void ItemListWindow::Reload() {
    Widgets::Show(m_NoneText, m_box.View().empty());
    if (ListView* scroller = m_scroller.Get()) {
        scroller->ReloadData();
    }
}

// Enough when only marks changed; a change in which units are shown, or in their order, needs
// Reload.
void ItemListWindow::RefreshCells() {
    if (ListView* scroller = m_scroller.Get()) {
        scroller->RefreshActiveCellViews();
    }
}

void ItemListWindow::SetTickAllEnabled(bool enabled) {
    for (const Ref<Button>& button : {m_AllCheckOnBtn, m_AllCheckOffBtn}) {
        if (Button* b = button.Get()) {
            b->SetInteractable(enabled);
        }
    }
    Widgets::SetAlpha(m_AllCheckOnAlp, enabled ? 1.0f : DIMMED);
    Widgets::SetAlpha(m_AllCheckOffAlp, enabled ? 1.0f : DIMMED);
}

void ItemListWindow::ShowNormalLook() {
    Widgets::Show(m_AllToggle, true);
    Widgets::Show(m_DetailBtns, true);
    Widgets::Show(m_CloseBtn, true);
    Widgets::Show(m_SellBtn, true);
    Widgets::Show(m_SelectBtns, false);
    Widgets::Show(m_DetailCloseBtn, false);
    Widgets::Show(m_BoxFullSellBtn, false);
}

void ItemListWindow::ShowTopPanel() {
    Widgets::Show(m_AllSelectPanel, true);
    for (const Ref<GameObject>* panel : {&m_WoodSelectPanel, &m_OreSelectPanel, &m_GoldSelectPanel,
                                         &m_SkinSelectPanel, &m_ZokuseiSelectPanel}) {
        Widgets::Show(*panel, false);
    }
}

// The held units are copied out first, because clearing empties the selection they are found in.
// With A in slot 1 and B in none, both lose their tick and A gets it back, so A still shows as
// taken.
void ItemListWindow::ClearSelection() {
    std::vector<ItemDataPtr> held;
    for (const ItemDataPtr& item : m_box.Selection()) {
        if (item->m_UseRenkinSlot != -1) {
            held.push_back(item);
        }
    }
    m_box.ClearSelection();
    for (const ItemDataPtr& item : held) {
        item->m_Colect = true;
    }
}

// ---- start-up, intake and removal -----------------------------------------------------------------

void ItemListWindow::PUB_Init() {
    // The rules must be in place before the records are set and the view is built, and the stores
    // before either panel loads its choice.
    m_box.SetRules(Rules(Prm()));
    m_sort.SetStore(ChoiceStore::InSaveFile(Platform::Save(), Common::KEY_ITM_LIST_SORT));
    m_select.SetStore(ChoiceStore::InSaveFile(Platform::Save(), Common::KEY_ITM_LIST_SLCT));
    m_sort.SetWidgets(m_SortWind.Get(), m_SortText.Get());
    m_select.SetWidgets(m_SelectWind.Get(), m_SelectText.Get());
    // Rebuild filters by m_SelectMode and not by the panel's own value, so the stored choice has
    // to be copied into it.
    m_SelectMode = m_select.Load();
    m_sort.Load();
    if (ListView* scroller = m_scroller.Get()) {
        scroller->SetDataSource(this);
    }

    m_box.SetMaster(Records::Load(Platform::Save(), Common::KEY_ITEM));
    Preferences& prefs = Platform::Prefs();
    // The repair counts as due while the preference is missing. It is marked done only after the
    // save has been written, so a start cut short in between repeats it.
    const bool repair = prefs.GetBool(PREF_COLLECT_BUG, true);
    // A new home scene starts with every material slot empty, so no stored mark belongs to a slot or a
    // selection any more; left in place, a stored hold would keep its unit untappable, unsellable and
    // out of every recipe for good. The one-time repair also rewrites the save.
    for (const ItemDataPtr& item : m_box.Master()) {
        item->m_UseRenkinSlot = -1;
        item->m_Colect = false;
    }
    if (repair) {
        SaveData();
        prefs.SetBool(PREF_COLLECT_BUG, false);
    }
    Rebuild();
    Reload();
    PUB_BoxNumTextUpdate();

    ShowNormalLook();
    ShowTopPanel();
    SetTickAllEnabled(false);
    CloseReset::Place({m_CloseBtnRec.Get(), m_SellBtnRec.Get()});
}

void ItemListWindow::PUB_Add(const std::vector<int>& get) {
    // Works on a copy of the list: Append extends the copy, and only the new tail is passed to
    // m_box. With 5 units owned and 2 gained, the loop adds indexes 5 and 6.
    List master = m_box.Master();
    Records::Append(master, get, &NewItem);
    for (std::size_t i = m_box.Count(); i < master.size(); ++i) {
        m_box.Add(master[i]);
    }
    Rebuild();
    PUB_BoxNumTextUpdate();
    Reload();
    SaveData();
}

void ItemListWindow::PUB_Delete(const std::vector<std::string>& ids) {
    std::vector<std::string> named;
    for (const std::string& id : ids) {
        // STR_NULL stands for an empty material slot and names no unit, so it is dropped before
        // the removal.
        if (id != Common::STR_NULL) {
            named.push_back(id);
        }
    }
    m_box.RemoveIds(named);
    Rebuild();
    PUB_BoxNumTextUpdate();
    Reload();
    SaveData();
}

int ItemListWindow::PUB_GetBoxNum() const {
    // Counts the whole box, including units the filter hides.
    return static_cast<int>(m_box.Count());
}

ItemDataPtr ItemListWindow::PUB_GetData(const std::string& id) const {
    return Records::Find(m_box.Master(), id);
}

void ItemListWindow::PUB_BoxNumTextUpdate() {
    const RadyManager* mng = m_RadyMng.Get();
    BoxCountText::Write(m_ListNumText.Get(), PUB_GetBoxNum(), mng != nullptr ? mng->m_MaxItemNum : 0);
}

// ---- filter panels --------------------------------------------------------------------------------

void ItemListWindow::BTN_SelectChoose(int id) {
    // Must be set before Choose, whose handler rebuilds from it. Id 0 and ids from 50 up are
    // filters; the others lead to a panel. Id 2 swaps the top panel for the ore panel, where 101
    // then keeps only kind 3.
    m_SelectMode = id;
    if (id == 0 || id >= 50) {
        if (!m_select.Choose(id)) {
            // An id without a row keeps everything; nothing is kept in the save for it.
            Rebuild();
            Reload();
        }
        return;
    }
    Widgets::Show(m_AllSelectPanel, false);
    const Ref<GameObject>* panel = nullptr;
    switch (ItemFilters::PanelOf(id)) {
        case ItemFilters::Panel::Wood:
            panel = &m_WoodSelectPanel;
            break;
        case ItemFilters::Panel::Ore:
            panel = &m_OreSelectPanel;
            break;
        case ItemFilters::Panel::Gold:
            panel = &m_GoldSelectPanel;
            break;
        case ItemFilters::Panel::Skin:
            panel = &m_SkinSelectPanel;
            break;
        case ItemFilters::Panel::Zokusei:
            panel = &m_ZokuseiSelectPanel;
            break;
        case ItemFilters::Panel::None:
            break;
    }
    if (panel != nullptr) {
        Widgets::Show(*panel, true);
    }
}

void ItemListWindow::PUB_SelectClose() {
    // The filter window always reopens at its top level.
    GetEngine().GetScheduler().Schedule(this, PANEL_RESET_SECONDS, Clock::Real, [this] { ShowTopPanel(); });
}

// ---- taps, ticks and modes ------------------------------------------------------------------------

void ItemListWindow::BTN_SelectCell(const ItemDataPtr& id) {
    // Collect mode is tested first, so it wins over all-materials mode. In the plain case a held
    // unit opens nothing and the cells are merely redrawn.
    if (!id) {
        return;
    }
    if (m_CollectMode) {
        // A unit an alchemy slot holds is not for sale.
        if (id->m_UseRenkinSlot == -1) {
            m_box.ToggleTick(id);
        }
    } else if (m_RenkinSelectAllMode) {
        AllMaterialsTap(id);
    } else if (id->m_UseRenkinSlot == -1) {
        // Clearing through ClearSelection first keeps the tick of a unit that BTN_Renkin has put
        // in a slot and that is still in the selection.
        ClearSelection();
        m_box.SelectOnly(id);
        if (const ST_ITEM_DETAIL* row = MasterRow(Prm(), *id)) {
            if (Image* img = m_DetailImg.Get()) {
                img->SetSpriteKey(row->Icon);
            }
            Widgets::SetText(m_DetailName, row->Name);
        }
        Widgets::Open(m_DetailWind);
    }
    RefreshCells();
}

// The selection is cleared in both directions, so a unit picked for its detail does not slip into
// a multi-sale, and ticks do not outlive the mode.
void ItemListWindow::BTN_ToggleOn() {
    m_CollectMode = !m_CollectMode;
    SetTickAllEnabled(m_CollectMode);
    if (Image* toggle = m_ToggleImg.Get()) {
        toggle->SetSpriteKey(m_CollectMode ? m_ToggleOn : m_ToggleOff);
    }
    CloseReset::Slide(m_CloseBtnRec.Get(), m_SellBtnRec.Get(), m_CollectMode);
    ClearSelection();
    RefreshCells();
}

void ItemListWindow::BTN_SelectAll() {
    // The predicate names the units to leave out: those a slot holds, which must not be sold.
    m_box.TickAllShown([](const ItemData& item) { return item.m_UseRenkinSlot != -1; });
    RefreshCells();
}

void ItemListWindow::BTN_RelesAll() {
    m_box.UntickAllShown();
    RefreshCells();
}

void ItemListWindow::PUB_BoxFullOpen() {
    m_closeReset.Reopen();
    Widgets::Show(m_AllToggle, false);
    Widgets::Show(m_DetailCloseBtn, false);
    Widgets::Show(m_CloseBtn, false);
    Widgets::Show(m_SellBtn, false);
    Widgets::Show(m_BoxFullSellBtn, true);
    // Set directly because the toggle is hidden in this mode. m_BoxFull makes BTN_SellExec check
    // after each sale whether the units fit again; PUB_Close resets both flags.
    m_CollectMode = true;
    m_BoxFull = true;
    Widgets::Open(m_ThisWind);
    RefreshCells();
}

void ItemListWindow::PUB_DetailOpen() {
    Widgets::Show(m_SellBtn, false);
    Widgets::Show(m_BoxFullSellBtn, false);
    Widgets::Show(m_CloseBtn, false);
    Widgets::Show(m_DetailCloseBtn, true);
}

void ItemListWindow::PUB_DetailClose() {
    Widgets::Show(m_DetailCloseBtn, false);
    Widgets::Show(m_BoxFullSellBtn, false);
    Widgets::Show(m_SellBtn, true);
    Widgets::Show(m_CloseBtn, true);
}

void ItemListWindow::PUB_Close() {
    ShowNormalLook();
    m_CollectMode = false;
    m_BoxFull = false;
    ClearSelection();
    m_closeReset.Close(*this, {m_CloseBtnRec.Get(), m_SellBtnRec.Get()}, [this] {
        if (Image* toggle = m_ToggleImg.Get()) {
            toggle->SetSpriteKey(m_ToggleOff);
        }
        SetTickAllEnabled(false);
        RefreshCells();
    });
    // In this mode taps only fill slots and report nothing, so the choice is handed over here,
    // slot by slot. ClearSelection above leaves m_RenkinIDs untouched, so the ids are still valid.
    if (m_RenkinSelectAllMode) {
        for (int k = 0; k < SLOTS; ++k) {
            Report(PUB_GetData(m_RenkinIDs[static_cast<std::size_t>(k)]), k, -1);
        }
    }
}

// ---- sale -----------------------------------------------------------------------------------------

int ItemListWindow::SellPrice(const ItemData& item) const {
    // A unit whose kind has no row is worth 0 rather than stopping the sale.
    const ST_ITEM_DETAIL* row = MasterRow(Prm(), item);
    return row != nullptr ? row->BaseSellGold : 0;
}

void ItemListWindow::BTN_Sell() {
    const List& selection = m_box.Selection();
    if (selection.empty()) {
        return;
    }
    // Starts from zero each time, or opening the question twice would add the sums. Units worth
    // 100 and 250 show 350G. BTN_SellExec pays this stored sum without working it out again, so
    // the selection must stay the same until then.
    m_SellGold = 0;
    for (const ItemDataPtr& item : selection) {
        m_SellGold += SellPrice(*item);
    }
    if (m_CollectMode) {
        Widgets::SetText(m_AllSellMes, std::to_string(m_SellGold) + "G");
        Widgets::Open(m_AllSellCheckWind);
        return;
    }
    Widgets::SetText(m_SellMes, std::to_string(m_SellGold) + "G\nで売却しますか？");
    Widgets::Open(m_CheckWind);
}

void ItemListWindow::BTN_SellExec() {
    m_box.RemoveSelected();
    PUB_BoxNumTextUpdate();
    Reload();
    RadyManager* mng = m_RadyMng.Get();
    if (mng != nullptr) {
        mng->PUB_UpdateGold(m_SellGold);
    }
    // Once paid, the sum is cleared so that another call cannot credit it again.
    m_SellGold = 0;
    Widgets::Close(m_CheckWind);
    Widgets::Close(m_DetailWind);
    Widgets::Close(m_AllSellCheckWind);
    SaveData();
    // The count is taken after the removal. With a limit of 100 and 103 units, selling 2 leaves
    // 101 and the window stays open; selling 3 leaves 100, so it closes and PUB_CheckDrop runs.
    if (m_BoxFull && mng != nullptr && mng->m_MaxItemNum >= PUB_GetBoxNum()) {
        Widgets::Close(m_ThisWind);
        mng->PUB_CheckDrop();
    }
}

}  // namespace dg
