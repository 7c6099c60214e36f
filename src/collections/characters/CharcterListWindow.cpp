/*
 * Loads the roster from the save, keeps the box's master list, view and selection in step with the
 * scrolling list, and turns a tap on a cell into an action chosen by the current mode. PUB_Init
 * has to come first, because it gives the box its rules and choices before LoadData reads, repairs
 * and refreshes the roster. Roster changes are followed by SaveData, while filters, sorts and
 * ticks only change what is shown. PUB_Close drops the selection and the multi-select, member pick
 * and box-full modes.
 */
#include "collections/characters/CharcterListWindow.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "collections/MasterRows.h"
#include "collections/OwnedRecords.h"
#include "collections/characters/CharcterBoxRules.h"
#include "collections/characters/CharcterCell.h"
#include "collections/characters/CharcterRepairs.h"
#include "collections/list/BoxChoices.h"
#include "collections/list/BoxCountText.h"
#include "collections/list/Widgets.h"
#include "collections/stats/LuckGrowth.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/Preferences.h"

namespace dg {
namespace {

using CommonLib::Common;
using Records = OwnedRecords<CharcterData>;

// Rarity is also the first index into m_CharInfo, so these numbers must match the order of that
// table.
constexpr int RARE_SR = 2;
constexpr int RARE_UR = 3;
constexpr int GATYA_LUCK = 5;
constexpr float SELL_DIMMED = 0.4f;
constexpr float MULTI_OFF = 0.3f;

// Each key guards a repair that runs once: a missing key reads as true, meaning still due, and
// false marks it done.
constexpr std::string_view PREF_LVBUG = "LVBUG";
constexpr std::string_view PREF_LUCUP = "LUCUP";
constexpr std::string_view PREF_PTNBUG = "PTNBUG";

constexpr const char* MES_TUTORIAL_CLOSE = "入手したキャラクターを\nパーティーに加えてください！";
constexpr const char* MES_BOX_FULL = "キャラクターBOXが一杯です！\nBOXを整理して下さい！";

}  // namespace

CharcterData CharcterListWindow::NewCharcter(const ST_GET_DATA& get, bool gatya, std::string id,
                                             const ParameterManager* prm) {
    CharcterData data;
    data.m_ID = std::move(id);
    data.m_Rare = get.rare;
    data.m_Idx = get.idx;
    data.m_LV = 1;
    // Rarity 2 with `gatya` set starts at 5; the same rarity gained any other way starts at 1.
    data.m_Mult = gatya && (get.rare == RARE_SR || get.rare == RARE_UR) ? GATYA_LUCK : 1;
    if (prm != nullptr) {
        if (const ST_CHAR_DETAIL* row = MasterRows::Row(prm->m_CharInfo, get.rare, get.idx)) {
            data.m_Job = row->Job;
            data.m_Zokusei = row->zokusei;
        }
    }
    return data;
}

void CharcterListWindow::Awake() {
    // The scene's buttons reach these by name.
    using W = CharcterListWindow;
    // These handlers take no argument and share one pointer type, so a single loop can register
    // them. Handlers with an argument are registered one by one below it.
    for (const auto& [name, method] : std::initializer_list<std::pair<const char*, void (W::*)()>>{
             {"BTN_SortOpen", &W::BTN_SortOpen},
             {"BTN_SelectOpen", &W::BTN_SelectOpen},
             {"BTN_ToggleOn", &W::BTN_ToggleOn},
             {"BTN_SelectAll", &W::BTN_SelectAll},
             {"BTN_RelesAll", &W::BTN_RelesAll},
             {"BTN_Close", &W::BTN_Close},
             {"BTN_LevelUp", &W::BTN_LevelUp},
             {"BTN_MaxLevelUpCheck", &W::BTN_MaxLevelUpCheck},
             {"BTN_GouseiOpen", &W::BTN_GouseiOpen},
             {"BTN_Gousei", &W::BTN_Gousei},
             {"BTN_GouseiCheck", &W::BTN_GouseiCheck},
             {"BTN_GouseiExec", &W::BTN_GouseiExec},
             {"BTN_GouseiEnd", &W::BTN_GouseiEnd},
             {"BTN_GouseiClose", &W::BTN_GouseiClose},
             {"BTN_LucPotionUseExec", &W::BTN_LucPotionUseExec},
             {"PUB_UnEpic", &W::PUB_UnEpic},
             {"PUB_EpicChangeWindOpen", &W::PUB_EpicChangeWindOpen},
             {"BTN_WeponDetail", &W::BTN_WeponDetail},
             {"BTN_Sell", &W::BTN_Sell},
             {"BTN_SellExec", &W::BTN_SellExec},
             {"BTN_Lock", &W::BTN_Lock},
             {"BTN_PartyIn", &W::BTN_PartyIn},
             {"BTN_StatePotionUse", &W::BTN_StatePotionUse},
         }) {
        RegisterHandler(name, method);
    }
    RegisterHandler("BTN_SortChoose", &W::BTN_SortChoose);
    RegisterHandler("BTN_SelectChoose", &W::BTN_SelectChoose);
    RegisterHandler("BTN_LucPotionUse", &W::BTN_LucPotionUse);
    // The message carries an int, not a bool: 0 becomes false and any other value true.
    RegisterHandler("BTN_MaxLevelUpExec",
                    [this](const MessageArg& a) { BTN_MaxLevelUpExec(a.intValue != 0); });
}

// Writes the master list, not the view, so characters hidden by a filter stay in the save.
void CharcterListWindow::SaveData() {
    Records::Save(Platform::Save(), Common::KEY_CHAR, m_box.Master());
}

// The order matters: rules, labels, stores and widgets are in place before the choices are bound
// and loaded, and both choices are loaded before LoadData, which refreshes the view with their
// values.
void CharcterListWindow::PUB_Init() {
    const RadyManager* mng = m_RadyMng.Get();
    m_box.SetRules(CharcterBoxRules::Make(mng != nullptr ? mng->m_PrmMng.Get() : nullptr));
    m_sort.SetLabels(Common::STR_SORT_NAMES);
    m_sort.SetStore(ChoiceStore::InPreferences(Platform::Prefs(), Common::KEY_LIST_SORT));
    m_sort.SetWidgets(m_SortWind.Get(), m_SortText.Get());
    m_select.SetLabels(Common::STR_SLCT_NAMES);
    m_select.SetStore(ChoiceStore::InPreferences(Platform::Prefs(), Common::KEY_LIST_SLCT));
    m_select.SetWidgets(m_SelectWind.Get(), m_SelectText.Get());
    BoxChoices::Bind(m_box, m_sort, m_select, [this] { Reload(); });
    m_sort.Load();
    m_select.Load();
    if (ListView* list = m_scroller.Get()) {
        // The source has to be set before LoadData, whose Reload makes the list read its rows.
        list->SetDataSource(this);
    }
    LoadData();
    PUB_BoxNumTextUpdate();
    PUB_UpdatePotion();
    NormalButtons();
    CloseReset::Place(
        {m_CloseBtnRec.Get(), m_ReleasBtnRec.Get(), m_GouseiBtnRec.Get(), m_GouseiCloseBtnRec.Get()});
}

void CharcterListWindow::LoadData() {
    m_box.SetMaster(Records::Load(Platform::Save(), Common::KEY_CHAR));
    // Repairs come before Refresh, so the filter and sort work on the repaired values.
    UpdateAndBugFix();
    m_box.Refresh(m_select.Value(), m_sort.Value());
    Reload();
}

void CharcterListWindow::UpdateAndBugFix() {
    Preferences& prefs = Platform::Prefs();
    if (prefs.GetBool(PREF_LVBUG, true)) {
        // Saved only if the repair returns true. The flag is cleared after the save, so an
        // interruption in between makes the repair run again at the next load.
        if (CharcterRepairs::ClampLevels(m_box.Master())) {
            SaveData();
        }
        prefs.SetBool(PREF_LVBUG, false);
    }
    if (prefs.GetBool(PREF_LUCUP, true)) {
        // Cleared before the repair: an interrupted repair must never run twice and multiply again.
        prefs.SetBool(PREF_LUCUP, false);
        CharcterRepairs::RaiseLuck(m_box.Master());
        SaveData();
        if (RadyManager* mng = m_RadyMng.Get()) {
            mng->PUB_InfomationView();
        }
    }
    if (prefs.GetBool(PREF_PTNBUG, true)) {
        // Same order as the level repair: save first, then clear the flag.
        if (CharcterRepairs::CapPotionPoints(m_box.Master())) {
            SaveData();
        }
        prefs.SetBool(PREF_PTNBUG, false);
    }
}

// For a view whose entries have changed: updates the empty-list text and makes the list read its
// rows again.
void CharcterListWindow::Reload() {
    ShowNoneText();
    if (ListView* list = m_scroller.Get()) {
        list->ReloadData();
    }
}

// Enough when the view keeps its entries and only their look changes, as after a tick or a change
// of mode; it refreshes the active cells without a reload.
void CharcterListWindow::Redraw() {
    if (ListView* list = m_scroller.Get()) {
        list->RefreshActiveCellViews();
    }
}

void CharcterListWindow::ShowNoneText() {
    // The view decides, not the roster, so the text also appears when the filter hides every owned
    // character.
    Widgets::Show(m_NoneText, m_box.View().empty());
}

void CharcterListWindow::FillRow(CharcterCell& row, const List& data, int start) {
    RadyManager* mng = m_RadyMng.Get();
    row.SetData(data, start, mng != nullptr ? mng->m_PrmMng.Get() : nullptr, this, mng);
}

void CharcterListWindow::PUB_AddChar(const std::vector<ST_GET_DATA>& get, bool gatya) {
    const RadyManager* mng = m_RadyMng.Get();
    const ParameterManager* prm = mng != nullptr ? mng->m_PrmMng.Get() : nullptr;
    // Append works on a copy of the pointer list, and the entries past the box's own count are the
    // new ones. With 10 owned and 2 gained, the loop adds indices 10 and 11. `i` reads the count
    // once, before Add makes it grow.
    std::vector<Ptr> roster = m_box.Master();
    Records::Append(roster, get, [&](const ST_GET_DATA& entry, std::string id) {
        return NewCharcter(entry, gatya, std::move(id), prm);
    });
    for (std::size_t i = m_box.Count(); i < roster.size(); ++i) {
        m_box.Add(roster[i]);
    }
    // One refresh after the loop places all new characters under the current filter and sort.
    m_box.Refresh(m_select.Value(), m_sort.Value());
    PUB_BoxNumTextUpdate();
    Reload();
    SaveData();
}

void CharcterListWindow::PUB_FirstPartyIn() {
    RadyManager* mng = m_RadyMng.Get();
    if (mng == nullptr) {
        return;
    }
    const std::vector<Ptr>& roster = m_box.Master();
    // A party has four places, whatever the box holds.
    const std::size_t placed = std::min<std::size_t>(roster.size(), RadyManager::PARTY_PLACES);
    for (std::size_t i = 0; i < placed; ++i) {
        mng->PUB_FirstSetParty(roster[i], static_cast<int>(i));
        // Membership of the first preset is also kept in the character, so it has to be set along
        // with the party place and saved below.
        roster[i]->m_SlotUse1 = true;
    }
    // With three characters, places 0 to 2 are filled and the last place, 3, is set to null. With
    // four or more this call is skipped.
    if (roster.size() < RadyManager::PARTY_PLACES) {
        mng->PUB_FirstSetParty(nullptr, RadyManager::PARTY_PLACES - 1);
    }
    SaveData();
}

void CharcterListWindow::PUB_ResetBugUseSlot() {
    // Clears the membership flags held in the characters, for all five presets; the presets
    // themselves are not changed here.
    for (const Ptr& data : m_box.Master()) {
        data->m_SlotUse1 = data->m_SlotUse2 = data->m_SlotUse3 = data->m_SlotUse4 = data->m_SlotUse5 = false;
    }
    SaveData();
}

CharcterDataPtr CharcterListWindow::PUB_GetCharData(const std::string& id) const {
    // Searches the master list, so a character hidden by the filter is found too.
    return Records::Find(m_box.Master(), id);
}

int CharcterListWindow::PUB_GetBoxNum() const {
    return static_cast<int>(m_box.Count());
}

int CharcterListWindow::PUB_GetID(const CharcterData& data) const {
    return m_box.MasterIndexOf(data);
}

int CharcterListWindow::PUB_GetRefID(const CharcterData& data) const {
    return m_box.ViewIndexOf(data);
}

// The front of the selection: the tapped character in normal mode and the base character in fusion
// mode. Null when nothing is selected.
CharcterDataPtr CharcterListWindow::Selected() const {
    const std::vector<Ptr>& selection = m_box.Selection();
    return selection.empty() ? nullptr : selection.front();
}

// Null when the controller, its tables or the matching row is absent, so callers have to test the
// result.
const ST_CHAR_DETAIL* CharcterListWindow::RowOf(const CharcterData& c) const {
    const RadyManager* mng = m_RadyMng.Get();
    const ParameterManager* prm = mng != nullptr ? mng->m_PrmMng.Get() : nullptr;
    return prm != nullptr ? MasterRows::Row(prm->m_CharInfo, c.m_Rare, c.m_Idx) : nullptr;
}

// Sets the selection, both indices and m_info together. Null data gives -1 for both indices, and a
// character without a master row gets a blank m_info, so the previous character's row does not
// linger.
void CharcterListWindow::PUB_SetSelectData(const Ptr& data) {
    m_box.SelectOnly(data);
    m_MasterId = data ? m_box.MasterIndexOf(*data) : -1;
    m_RefId = data ? m_box.ViewIndexOf(*data) : -1;
    const ST_CHAR_DETAIL* row = data ? RowOf(*data) : nullptr;
    m_info = row != nullptr ? *row : ST_CHAR_DETAIL{};
}

void CharcterListWindow::PUB_UnSetSelectData() {
    m_box.ClearSelection();
    m_MasterId = -1;
    m_RefId = -1;
}

void CharcterListWindow::PUB_BoxNumTextUpdate() {
    const RadyManager* mng = m_RadyMng.Get();
    BoxCountText::Write(m_ListNumText.Get(), PUB_GetBoxNum(), mng != nullptr ? mng->m_MaxCharNum : 0);
}

void CharcterListWindow::PUB_UpdatePotion() {
    const RadyManager* mng = m_RadyMng.Get();
    // Both counts are needed, at index 0 and 1; a shorter list leaves both texts as they are.
    if (mng == nullptr || mng->m_PotionNum.size() < 2) {
        return;
    }
    if (Text* text = m_PotionNumText.Get()) {
        text->SetText("x" + std::to_string(mng->m_PotionNum[0]));
    }
    if (Text* text = m_SPPotionNumText.Get()) {
        text->SetText("x" + std::to_string(mng->m_PotionNum[1]));
    }
}

// ---- list, filters, sorts, modes ------------------------------------------------------------------

void CharcterListWindow::BTN_SortOpen() {
    m_sort.Open();
}

void CharcterListWindow::BTN_SortChoose(int id) {
    m_sort.Choose(id);
}

void CharcterListWindow::BTN_SelectOpen() {
    m_select.Open();
}

void CharcterListWindow::BTN_SelectChoose(int id) {
    m_select.Choose(id);
}

void CharcterListWindow::SetSellAlpha() {
    Widgets::SetAlpha(m_ReleasBtn, m_box.Selection().empty() ? SELL_DIMMED : 1.0f);
}

// Alpha and interactivity change together, so a dimmed button does not respond to presses.
void CharcterListWindow::SetMultiSelectButtons(bool enabled) {
    for (const Ref<CanvasGroup>* group : {&m_AllCheckOnAlp, &m_AllCheckOffAlp}) {
        if (CanvasGroup* g = group->Get()) {
            g->SetAlpha(enabled ? 1.0f : MULTI_OFF);
            g->SetInteractable(enabled);
        }
    }
}

// Party members and locked characters cannot be ticked, which keeps them out of multi-select
// picks. Both the single tap and the tick-all button ask this.
bool CharcterListWindow::Tickable(const CharcterData& c) const {
    return !CharcterBoxRules::InAnyParty(c) && !c.m_Lock;
}

void CharcterListWindow::BTN_ToggleOn() {
    m_CollectMode = !m_CollectMode;
    SetMultiSelectButtons(m_CollectMode);
    CloseReset::Slide(m_CloseBtnRec.Get(), m_ReleasBtnRec.Get(), m_CollectMode);
    // Every tick goes, also of characters the filter hides.
    m_box.ClearSelection();
    // The selection was just emptied, so the button is dimmed whether the mode was switched on or
    // off.
    Widgets::SetAlpha(m_ReleasBtn, SELL_DIMMED);
    Redraw();
}

void CharcterListWindow::BTN_SelectAll() {
    // The predicate names the characters to skip, hence the negation of Tickable.
    m_box.TickAllShown([this](const CharcterData& c) { return !Tickable(c); });
    SetSellAlpha();
    Redraw();
}

void CharcterListWindow::BTN_RelesAll() {
    m_box.UntickAllShown();
    // Worked out from the selection instead of simply dimmed, because only shown characters are
    // unticked and hidden ones may still be ticked.
    SetSellAlpha();
    Redraw();
}

// Member pick is tested first, then multi-select, with fusion as a case inside it. Multi-select
// returns before the detail; a tap in normal or member pick mode goes on to select the character
// and open it.
void CharcterListWindow::BTN_SelectCell(const Ptr& data) {
    if (!data) {
        return;
    }
    if (m_SelecetMemberMode) {
        // A character already in the preset being filled is ignored.
        if (CharcterBoxRules::InParty(*data, m_SelecetSlot)) {
            return;
        }
    } else if (m_CollectMode) {
        if (!Tickable(*data)) {
            return;
        }
        if (m_GouseiMode) {
            // Unticking is tested before the luck limit, so a material can be taken back even when
            // the preview is at its maximum.
            if (m_box.IsSelected(data->m_ID)) {
                m_box.Untick(*data);
            } else if (LuckGrowth::CanAddMaterial(m_GouseiLuc)) {
                m_box.Tick(data);
            } else {
                Toast("ラック値が最大です！\nこれ以上合成できません！");
            }
            const std::vector<Ptr>& sel = m_box.Selection();
            // Recomputed from the starting luck over all materials on every tap, so unticking
            // needs no subtraction. Index 0 is the base character and is left out. The min keeps
            // the offset valid for an empty selection, where an offset of 1 would be out of range.
            m_GouseiLuc = LuckGrowth::FusionPreview(
                m_GouseiLucOri, std::span<const Ptr>(sel).subspan(std::min<std::size_t>(1, sel.size())));
            // A fusion needs the base and at least one material, so fewer than two selected dims
            // the button.
            Widgets::SetAlpha(m_GouseiBtn, sel.size() < 2 ? SELL_DIMMED : 1.0f);
            if (Text* t = m_GouseiLucText.Get()) {
                t->SetText(std::to_string(m_GouseiLuc));
            }
        } else {
            m_box.ToggleTick(data);
            SetSellAlpha();
        }
        Redraw();
        return;
    }
    PUB_SetSelectData(data);
    DetailOpen();
}

// The button set of the plain list, applied by PUB_Init and again at the start of PUB_Close, so
// that the layout of member pick or the detail does not carry over to the next opening.
void CharcterListWindow::NormalButtons() {
    Widgets::Show(m_AllToggle, true);
    Widgets::Show(m_DetailBtns, true);
    Widgets::Show(m_SelectBtns, false);
    Widgets::Show(m_DetailCloseBtn, false);
    Widgets::Show(m_FullReleasBtn, false);
    if (CanvasGroup* g = m_GouseiBtn.Get()) {
        g->GetGameObject().SetActive(false);
    }
    if (CanvasGroup* g = m_ReleasBtn.Get()) {
        g->GetGameObject().SetActive(true);
    }
    Widgets::Show(m_CloseBtn, true);
}

// Prepares and redraws the list but does not turn the window on, unlike the box-full and member
// pick openings.
void CharcterListWindow::PUB_Open() {
    m_closeReset.Reopen();
    Redraw();
}

void CharcterListWindow::PUB_BoxFullOpen() {
    m_closeReset.Reopen();
    // Remembered until the window closes, when BTN_Close uses it to call PUB_CheckDrop.
    m_BoxFull = true;
    if (UIWindow* w = m_ThisWind.Get()) {
        w->TurnOn();
    }
    Redraw();
}

// `slot` is the preset that later taps are checked against. Mode, id and slot are set before
// Redraw, so cells that read this window's state see the new mode.
void CharcterListWindow::PUB_SelectMemberModeOpen(int slot, const std::string& id) {
    m_closeReset.Reopen();
    m_SelecetMemberMode = true;
    m_SelecetUniiqId = id;
    m_SelecetSlot = slot;
    Widgets::Show(m_AllToggle, false);
    Widgets::Show(m_DetailBtns, false);
    Widgets::Show(m_DetailCloseBtn, false);
    if (CanvasGroup* g = m_ReleasBtn.Get()) {
        g->GetGameObject().SetActive(false);
    }
    if (CanvasGroup* g = m_GouseiBtn.Get()) {
        g->GetGameObject().SetActive(false);
    }
    Widgets::Show(m_FullReleasBtn, false);
    Widgets::Show(m_SelectBtns, true);
    Widgets::Show(m_CloseBtn, true);
    Redraw();
    if (UIWindow* w = m_ThisWind.Get()) {
        w->TurnOn();
    }
}

// Changes only the buttons: the list's own give way to the detail's close button.
void CharcterListWindow::PUB_DetailOpen() {
    if (CanvasGroup* g = m_ReleasBtn.Get()) {
        g->GetGameObject().SetActive(false);
    }
    if (CanvasGroup* g = m_GouseiBtn.Get()) {
        g->GetGameObject().SetActive(false);
    }
    Widgets::Show(m_FullReleasBtn, false);
    Widgets::Show(m_CloseBtn, false);
    Widgets::Show(m_DetailCloseBtn, true);
}

void CharcterListWindow::PUB_DetailClose() {
    // In fusion mode the list's buttons stay as they are, since the player returns to picking
    // materials.
    if (m_GouseiMode) {
        Widgets::Show(m_DetailCloseBtn, false);
        Redraw();
        return;
    }
    // The offered level and price were worked out for this character and must not carry over to
    // the next one.
    m_MaxLvUp = 0;
    m_MaxLvUpGold = 0;
    Widgets::Close(m_MaxLVCheckWind);
    Widgets::Show(m_DetailCloseBtn, false);
    Widgets::Show(m_FullReleasBtn, false);
    if (CanvasGroup* g = m_ReleasBtn.Get()) {
        g->GetGameObject().SetActive(true);
    }
    Widgets::Show(m_CloseBtn, true);
    if (CanvasGroup* g = m_GouseiBtn.Get()) {
        g->GetGameObject().SetActive(false);
    }
    Redraw();
}

void CharcterListWindow::PUB_Close() {
    NormalButtons();
    m_SelecetSlot = -1;
    m_SelecetUniiqId = Common::STR_NULL;
    m_CollectMode = false;
    m_SelecetMemberMode = false;
    m_BoxFull = false;
    m_box.ClearSelection();
    // Modes and selection are already cleared at this point; dimming the multi-select buttons and
    // the redraw are left to the callback handed to CloseReset.
    m_closeReset.Close(
        *this, {m_CloseBtnRec.Get(), m_ReleasBtnRec.Get(), m_GouseiBtnRec.Get(), m_GouseiCloseBtnRec.Get()},
        [this] {
            SetMultiSelectButtons(false);
            Redraw();
        });
}

void CharcterListWindow::BTN_Close() {
    RadyManager* mng = m_RadyMng.Get();
    if (mng != nullptr && mng->m_FirstTutorialMode) {
        Toast(MES_TUTORIAL_CLOSE);
        return;
    }
    // Owning exactly the limit is allowed: with a limit of 100, a box of 100 closes and one of 101
    // keeps the window open.
    if (mng != nullptr && PUB_GetBoxNum() > mng->m_MaxCharNum) {
        Toast(MES_BOX_FULL);
        return;
    }
    // Placed after both refusals, so it runs only when the window really closes.
    if (mng != nullptr && m_BoxFull) {
        mng->PUB_CheckDrop();
    }
    Widgets::Close(m_ThisWind);
    Widgets::Close(m_SelectWind);
    Widgets::Close(m_SortWind);
}

// Messages are shown by the home controller; without one they are dropped.
void CharcterListWindow::Toast(const std::string& mes) {
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_ShowMes(mes);
    }
}

// Read from the controller at each call, as this window keeps no copy that could go stale; 0
// without a controller.
int CharcterListWindow::Gold() const {
    const RadyManager* mng = m_RadyMng.Get();
    return mng != nullptr ? mng->PUB_GetGold() : 0;
}

}  // namespace dg
