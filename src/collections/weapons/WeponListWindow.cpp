/*
 * Runs the weapon box: loads the owned weapons, lists them filtered and sorted, and sells, locks
 * and equips them. m_box holds the records, the view that the list draws and the selection;
 * PUB_Init fills it and has to come first. The selection has two uses: outside multi-select it is
 * the one weapon of the open detail, inside it the ticked weapons of a sale, which is why
 * BTN_ToggleOn and PUB_Close empty it. Equipping has two sides, the character's, reached through
 * m_RadyMng, and the weapon's m_Use, and both must change together.
 */
#include "collections/weapons/WeponListWindow.h"

#include <cstddef>
#include <utility>

#include "collections/OwnedRecords.h"
#include "collections/list/BoxChoices.h"
#include "collections/list/BoxCountText.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

using CommonLib::Common;
using Records = OwnedRecords<WeponData>;
using Sort = BoxRules<WeponData>::Sort;

constexpr float DIMMED = 0.3f;
// Also the alpha of a control whose state is off: the lock control of an unlocked weapon and the
// unequip control of one not in use.
constexpr float LOCKED_CELL = 0.5f;

void TurnOff(const Ref<UIWindow>& window) {
    if (UIWindow* w = window.Get()) {
        w->TurnOff();
    }
}

void TurnOn(const Ref<UIWindow>& window) {
    if (UIWindow* w = window.Get()) {
        w->TurnOn();
    }
}

void SetText(const Ref<Text>& text, std::string value) {
    if (Text* t = text.Get()) {
        t->SetText(std::move(value));
    }
}

// Null stands for no tables, a negative number or one past the end. The list rule uses it to leave
// a weapon out, SellPrice to price it at 0.
const ST_WEPON_DETAIL* MasterRow(const ParameterManager* prm, const WeponData& w) {
    if (prm == nullptr || w.m_Rare < 0 || w.m_Idx < 0 ||
        static_cast<std::size_t>(w.m_Rare) >= prm->m_WeponInfo.size()) {
        return nullptr;
    }
    const auto& rows = prm->m_WeponInfo[static_cast<std::size_t>(w.m_Rare)].get;
    return static_cast<std::size_t>(w.m_Idx) < rows.size() ? &rows[static_cast<std::size_t>(w.m_Idx)]
                                                           : nullptr;
}

}  // namespace

WeponListWindow::WeponListWindow() {
    m_sort.SetLabels(Common::STR_SORT_NAMES);
    m_select.SetLabels(Common::STR_SLCT_NAMES2);
    // The callback holds this, so the window must stay at its address for as long as the choices
    // can call it.
    BoxChoices::Bind(m_box, m_sort, m_select, [this] { Reload(); });
}

// The listed rule keeps the pointer prm, so the tables must outlive the rules; with a null prm no
// weapon is listed. A filter id is one above the rarity it keeps: 2 keeps m_Rare 1, while 0 or 5
// keeps everything.
BoxRules<WeponData> WeponListWindow::Rules(const ParameterManager* prm) {
    BoxRules<WeponData> rules;
    // Filters 1-4 keep one rarity each, N to UR.
    rules.keep = [](int id, const WeponData& w) { return id < 1 || id > 4 || w.m_Rare == id - 1; };
    // The third and fourth sorts differ only in the direction of rarity. Within a rarity both go
    // by table row, then by higher level, so copies of one weapon at levels 40 and 10 stand in
    // that order.
    rules.sorts = {Sort::Acquisition(),
                   Sort::Newest(),
                   Sort::By([](const WeponData& w) {
                       return Sort::Key{Sort::Desc(w.m_Rare), w.m_Idx, Sort::Desc(w.m_LV), 0};
                   }),
                   Sort::By([](const WeponData& w) {
                       return Sort::Key{w.m_Rare, w.m_Idx, Sort::Desc(w.m_LV), 0};
                   }),
                   Sort::Unchanged(),
                   Sort::Unchanged()};
    // A weapon the tables no longer know stays owned and saved, but cannot be drawn.
    rules.listed = [prm](const WeponData& w) { return MasterRow(prm, w) != nullptr; };
    return rules;
}

WeponData WeponListWindow::NewWepon(const ST_GET_WPN_DATA& get, std::string id) {
    WeponData data;
    data.m_ID = std::move(id);
    data.m_Rare = get.rare;
    data.m_Idx = get.idx;
    data.m_LV = get.lv;
    return data;
}

ParameterManager* WeponListWindow::Prm() const {
    const RadyManager* mng = m_RadyMng.Get();
    return mng != nullptr ? mng->m_PrmMng.Get() : nullptr;
}

void WeponListWindow::SaveData() {
    // Master is written, not the view, so weapons hidden by the filter or without a table row are
    // saved too.
    Records::Save(Platform::Save(), Common::KEY_WEPN, m_box.Master());
}

// For changes in which weapons are listed or in their order. When only a weapon's flags or ticks
// change, RefreshCells is enough.
void WeponListWindow::Reload() {
    SetShown(m_NoneText, m_box.View().empty());
    if (ListView* scroller = m_scroller.Get()) {
        scroller->ReloadData();
    }
}

void WeponListWindow::RefreshCells() {
    if (ListView* scroller = m_scroller.Get()) {
        scroller->RefreshActiveCellViews();
    }
}

void WeponListWindow::SetShown(const Ref<GameObject>& object, bool shown) const {
    if (GameObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

void WeponListWindow::SetTickAllEnabled(bool enabled) {
    for (const Ref<Button>& button : {m_AllCheckOnBtn, m_AllCheckOffBtn}) {
        if (Button* b = button.Get()) {
            b->SetInteractable(enabled);
        }
    }
    for (const Ref<CanvasGroup>& alpha : {m_AllCheckOnAlp, m_AllCheckOffAlp}) {
        if (CanvasGroup* a = alpha.Get()) {
            a->SetAlpha(enabled ? 1.0f : DIMMED);
        }
    }
}

// Each caller passes exactly one true, so the three groups replace one another.
void WeponListWindow::SetButtonGroups(bool detail, bool select, bool close) {
    SetShown(m_DetailBtns, detail);
    SetShown(m_SelectBtns, select);
    SetShown(m_CloseBtns, close);
}

void WeponListWindow::FillRow(WeponCell& row, const List& data, int start) {
    row.SetData(data, start, Prm(), this, m_RadyMng.Get());
}

void WeponListWindow::PUB_Init() {
    // Order matters from here to Refresh: the stores are set before Load reads them, and the
    // choices and the records are loaded before Refresh uses them to build the view.
    m_box.SetRules(Rules(Prm()));
    m_sort.SetStore(ChoiceStore::InSaveFile(Platform::Save(), Common::KEY_WPN_LIST_SORT));
    m_select.SetStore(ChoiceStore::InSaveFile(Platform::Save(), Common::KEY_WPN_LIST_SLCT));
    m_sort.SetWidgets(m_SortWind.Get(), m_SortText.Get());
    m_select.SetWidgets(m_SelectWind.Get(), m_SelectText.Get());
    m_select.Load();
    m_sort.Load();
    m_box.SetMaster(Records::Load(Platform::Save(), Common::KEY_WEPN));
    // Marks saved by a session that closed mid-selection belong to no selection now.
    for (const WeponDataPtr& w : m_box.Master()) {
        w->m_Colect = false;
    }
    if (ListView* scroller = m_scroller.Get()) {
        scroller->SetDataSource(this);
    }
    m_box.Refresh(m_select.Value(), m_sort.Value());
    Reload();
    PUB_BoxNumTextUodate();

    SetShown(m_AllToggle, true);
    SetButtonGroups(true, false, false);
    SetShown(m_DetailCloseBtn, false);
    SetShown(m_CloseBtn, true);
    SetShown(m_SellBtn, true);
    SetShown(m_BoxFullSellBtn, false);
    SetTickAllEnabled(false);
    CloseReset::Place({m_CloseBtnRec.Get(), m_SellBtnRec.Get()});
}

void WeponListWindow::PUB_Add(const std::vector<ST_GET_WPN_DATA>& get) {
    // A copy of the list: Append puts the new weapons at its end, and the loop hands just that
    // tail to m_box. With 3 owned and 2 gained, i runs over 3 and 4. The box limit is not applied
    // here.
    List master = m_box.Master();
    Records::Append(master, get, &NewWepon);
    for (std::size_t i = m_box.Count(); i < master.size(); ++i) {
        m_box.Add(master[i]);
    }
    m_box.Refresh(m_select.Value(), m_sort.Value());
    PUB_BoxNumTextUodate();
    Reload();
    SaveData();
}

int WeponListWindow::PUB_GetBoxNum() const {
    return static_cast<int>(m_box.Count());
}

WeponDataPtr WeponListWindow::PUB_GetData(const std::string& id) const {
    return Records::Find(m_box.Master(), id);
}

void WeponListWindow::PUB_BoxNumTextUodate() {
    const RadyManager* mng = m_RadyMng.Get();
    BoxCountText::Write(m_ListNumText.Get(), PUB_GetBoxNum(), mng != nullptr ? mng->m_MaxWeponNum : 0);
}

// ---- taps, ticks and modes ------------------------------------------------------------------------

void WeponListWindow::BTN_SelectCell(const WeponDataPtr& record) {
    if (!record) {
        return;
    }
    // Member picking wins over multi-select: a tap there opens the detail, as it does in the plain
    // list. Otherwise the tap is a tick, which a locked weapon refuses so that it cannot join a
    // sale.
    if (m_SelecetMemberMode || !m_CollectMode) {
        m_box.SelectOnly(record);
        DetailOpen();
        return;
    }
    if (record->m_Lock) {
        return;
    }
    m_box.ToggleTick(record);
    RefreshCells();
}

void WeponListWindow::BTN_ToggleOn() {
    m_CollectMode = !m_CollectMode;
    SetTickAllEnabled(m_CollectMode);
    if (Image* toggle = m_ToggleImg.Get()) {
        toggle->SetSpriteKey(m_CollectMode ? m_ToggleOn : m_ToggleOff);
    }
    SetShown(m_CloseBtn, true);
    SetShown(m_SellBtn, true);
    SetShown(m_BoxFullSellBtn, false);
    CloseReset::Slide(m_CloseBtnRec.Get(), m_SellBtnRec.Get(), m_CollectMode);
    // The selection changes its meaning with the mode, so it is emptied; a weapon left from the
    // detail would otherwise count as ticked for a sale.
    m_box.ClearSelection();
    RefreshCells();
}

void WeponListWindow::BTN_SelectAll() {
    m_box.TickAllShown([](const WeponData& w) { return w.m_Lock; });
    RefreshCells();
}

void WeponListWindow::BTN_RelesAll() {
    m_box.UntickAllShown();
    RefreshCells();
}

void WeponListWindow::PUB_SelectMemberModeOpen() {
    m_closeReset.Reopen();
    SetShown(m_AllToggle, false);
    SetButtonGroups(false, true, false);
    SetShown(m_DetailCloseBtn, false);
    SetShown(m_CloseBtn, true);
    SetShown(m_SellBtn, false);
    SetShown(m_BoxFullSellBtn, false);
    // With this flag a tap opens the detail, and DetailOpen shows the select buttons instead of
    // the usual group.
    m_SelecetMemberMode = true;
    TurnOn(m_ThisWind);
}

void WeponListWindow::PUB_BoxFullOpen() {
    m_closeReset.Reopen();
    SetShown(m_AllToggle, false);
    SetShown(m_DetailCloseBtn, false);
    SetShown(m_CloseBtn, false);
    SetShown(m_SellBtn, false);
    SetShown(m_BoxFullSellBtn, true);
    m_BoxFull = true;
    // Multi-select is set directly, not through BTN_ToggleOn, so taps tick weapons at once. The
    // close button is hidden; BTN_SellExec shuts the window when enough has been sold.
    m_CollectMode = true;
    TurnOn(m_ThisWind);
    RefreshCells();
}

void WeponListWindow::PUB_Close() {
    SetShown(m_AllToggle, true);
    SetButtonGroups(true, false, false);
    SetShown(m_DetailCloseBtn, false);
    SetShown(m_CloseBtn, true);
    SetShown(m_SellBtn, false);
    SetShown(m_BoxFullSellBtn, false);
    m_CollectMode = false;
    m_SelecetMemberMode = false;
    m_BoxFull = false;
    m_box.ClearSelection();
    // The party detail's header comes back only if that window is still on beneath the box.
    if (const UIWindow* party = m_PartyDetailWind.Get(); party != nullptr && party->IsOn()) {
        SetShown(m_PartyDetailHeader, true);
    }
    // The mode flags are already down at this point; the toggle picture, the tick-all buttons and
    // the cells are left to the callback given to m_closeReset.
    m_closeReset.Close(*this, {m_CloseBtnRec.Get(), m_SellBtnRec.Get()}, [this] {
        if (Image* toggle = m_ToggleImg.Get()) {
            toggle->SetSpriteKey(m_ToggleOff);
        }
        SetTickAllEnabled(false);
        RefreshCells();
    });
}

// ---- sale -----------------------------------------------------------------------------------------

int WeponListWindow::SellPrice(const WeponData& w) const {
    const ST_WEPON_DETAIL* row = MasterRow(Prm(), w);
    // The price grows linearly with level: a base of 100 and a bias of 10 give 150 at level 5.
    return row != nullptr ? row->BaseSellGold + row->BiasSellGold * w.m_LV : 0;
}

void WeponListWindow::BTN_Sell() {
    const List& selection = m_box.Selection();
    if (selection.empty()) {
        return;
    }
    // The total starts from zero on each press and stays in m_SellGold until BTN_SellExec pays it
    // out. Nothing is sold here; one of two confirmations opens, for the ticked weapons or for the
    // detail's single one.
    m_SellGold = 0;
    for (const WeponDataPtr& w : selection) {
        m_SellGold += SellPrice(*w);
    }
    if (m_CollectMode) {
        SetText(m_AllSellMes, std::to_string(m_SellGold) + "G");
        TurnOn(m_AllSellCheckWind);
        return;
    }
    // A locked weapon can be opened in the detail, so the single sale has to test the lock itself.
    // The total goes back to 0 because no sale is pending.
    if (selection.front()->m_Lock) {
        m_SellGold = 0;
        if (RadyManager* mng = m_RadyMng.Get()) {
            mng->PUB_ShowMes(MES_LOCKED);
        }
        return;
    }
    SetText(m_SellMes, std::to_string(m_SellGold) + "G\nで売却しますか？");
    TurnOn(m_SellCheckWind);
}

void WeponListWindow::BTN_SellExec() {
    RadyManager* mng = m_RadyMng.Get();
    // The holders let go first, while the records are still the box's.
    for (const WeponDataPtr& w : m_box.Selection()) {
        if (w->m_Use && mng != nullptr) {
            mng->PUB_SelectIDUnEpic(w->m_ID);
        }
    }
    m_box.RemoveSelected();
    PUB_BoxNumTextUodate();
    Reload();
    if (mng != nullptr) {
        // Pays the amount shown in the confirmation, not a new sum; the weapons it was worked out
        // from have already left the box.
        mng->PUB_UpdateGold(m_SellGold);
    }
    m_SellGold = 0;
    // Both kinds of sale end here, so both confirmations are closed, along with the detail of a
    // weapon that is gone.
    TurnOff(m_SellCheckWind);
    TurnOff(m_DetailWind);
    TurnOff(m_AllSellCheckWind);
    SaveData();
    // Reaching the limit is enough: with a maximum of 100, a box of 100 closes the window and goes
    // on to PUB_CheckDrop, while 101 keeps it open for another sale.
    if (m_BoxFull && mng != nullptr && PUB_GetBoxNum() <= mng->m_MaxWeponNum) {
        TurnOff(m_ThisWind);
        mng->PUB_CheckDrop();
    }
}

// ---- detail, lock and equipping -------------------------------------------------------------------

WeponDataPtr WeponListWindow::DetailWepon() const {
    const List& selection = m_box.Selection();
    return selection.empty() ? nullptr : selection.front();
}

void WeponListWindow::DetailOpen() {
    const WeponDataPtr w = DetailWepon();
    const ParameterManager* prm = Prm();
    // Show also reports whether the weapon has a table row; without one the window is not opened.
    if (!w || prm == nullptr || !m_Detail.Show(*prm, m_RenkinMng.get(), w->m_Rare, w->m_Idx, w->m_LV)) {
        return;
    }
    // The mode's group: a read-only detail before may have left the close-only group up.
    SetButtonGroups(!m_SelecetMemberMode, m_SelecetMemberMode, false);
    if (CanvasGroup* lock = m_Lock.Get()) {
        // PUB_DetailOpen with an id hides this row on the same window, so it has to be shown again
        // here.
        if (GameObject* row = lock->GetGameObject().Parent()) {
            row->SetActive(true);
        }
        lock->SetAlpha(w->m_Lock ? 1.0f : LOCKED_CELL);
    }
    if (CanvasGroup* unEpic = m_UnEpicCan.Get()) {
        unEpic->SetAlpha(w->m_Use ? 1.0f : LOCKED_CELL);
    }
    TurnOn(m_DetailWind);
}

// Leaves the selection alone, so DetailWepon does not follow the weapon shown here. The lock and
// equip controls act on DetailWepon, hence the close-only group and the hidden lock row.
void WeponListWindow::PUB_DetailOpen(const std::string& id) {
    const WeponDataPtr w = PUB_GetData(id);
    const ParameterManager* prm = Prm();
    if (!w || prm == nullptr || !m_Detail.Show(*prm, m_RenkinMng.get(), w->m_Rare, w->m_Idx, w->m_LV)) {
        return;
    }
    SetButtonGroups(false, false, true);
    if (CanvasGroup* lock = m_Lock.Get()) {
        if (GameObject* row = lock->GetGameObject().Parent()) {
            row->SetActive(false);
        }
    }
    TurnOn(m_DetailWind);
}

// Opens no window and draws no weapon, unlike the overload with an id: it swaps the box's own
// buttons for the detail's close button, and PUB_DetailClose swaps them back.
void WeponListWindow::PUB_DetailOpen() {
    SetShown(m_SellBtn, false);
    SetShown(m_BoxFullSellBtn, false);
    SetShown(m_CloseBtn, false);
    SetShown(m_DetailCloseBtn, true);
}

void WeponListWindow::PUB_DetailClose() {
    SetShown(m_DetailCloseBtn, false);
    SetShown(m_BoxFullSellBtn, false);
    SetShown(m_SellBtn, true);
    SetShown(m_CloseBtn, true);
}

void WeponListWindow::BTN_Lock() {
    const WeponDataPtr w = DetailWepon();
    if (!w) {
        return;
    }
    w->m_Lock = !w->m_Lock;
    if (CanvasGroup* lock = m_Lock.Get()) {
        lock->SetAlpha(w->m_Lock ? 1.0f : LOCKED_CELL);
    }
    SaveData();
    // Redrawing the cells is enough, as neither the rarity filter nor the rarity sorts look at the
    // lock.
    RefreshCells();
}

void WeponListWindow::BTN_CheckSetWepon() {
    const WeponDataPtr w = DetailWepon();
    RadyManager* mng = m_RadyMng.Get();
    if (!w || mng == nullptr) {
        return;
    }
    // When the controller's check answers true, only the confirmation opens and nothing is
    // equipped yet.
    if (mng->PUB_CheckWepon(w->m_ID)) {
        TurnOn(m_CheckWind);
        return;
    }
    SetWepon(w);
}

void WeponListWindow::SetWepon(WeponDataPtr w) {
    // m_RadyMng is used without a test, so a caller must have made sure that it is set, as
    // BTN_CheckSetWepon does.
    m_RadyMng->PUB_WeponSet(w->m_ID);
    w->m_Use = true;
    m_box.ClearSelection();
    RefreshCells();
    TurnOff(m_DetailWind);
    TurnOff(m_ThisWind);
    SaveData();
}

void WeponListWindow::BTN_UnEpicAndEpic() {
    const WeponDataPtr w = DetailWepon();
    RadyManager* mng = m_RadyMng.Get();
    if (!w || mng == nullptr) {
        return;
    }
    const std::string prev = mng->PUB_UnEpicAndEpic(w->m_ID);
    // The controller returns the id of a weapon that was let go, or STR_NULL. That weapon's flag
    // is cleared before the new one's is set, so if both were the same weapon it would still end
    // up in use.
    if (prev != Common::STR_NULL) {
        if (const WeponDataPtr held = PUB_GetData(prev)) {
            held->m_Use = false;
        }
    }
    w->m_Use = true;
    RefreshCells();
    SaveData();
}

void WeponListWindow::BTN_SelectIdUnEpic() {
    const WeponDataPtr w = DetailWepon();
    RadyManager* mng = m_RadyMng.Get();
    // A weapon that nobody holds is ignored, which leaves the detail open and the save untouched.
    if (!w || !w->m_Use || mng == nullptr) {
        return;
    }
    mng->PUB_SelectIDUnEpic(w->m_ID);
    w->m_Use = false;
    m_box.ClearSelection();
    RefreshCells();
    SaveData();
    TurnOff(m_DetailWind);
}

// The weapon's half alone: it clears the flag and does not call the controller, which is the side
// that calls it. An unknown id changes nothing and saves nothing.
void WeponListWindow::PUB_SelectIdUnEpic(const std::string& id) {
    const WeponDataPtr w = PUB_GetData(id);
    if (!w) {
        return;
    }
    w->m_Use = false;
    RefreshCells();
    SaveData();
}

void WeponListWindow::PUB_GetUseChar(const std::string& id, int& cr, int& ci) const {
    // Without a controller cr and ci keep the caller's values, so they should be set before the
    // call.
    if (const RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_GetUseWeponChar(id, cr, ci);
    }
}

}  // namespace dg
