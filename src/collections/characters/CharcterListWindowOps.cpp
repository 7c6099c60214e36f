// The character box's operations on the selected character: detail and level-up, fusion and luck
// potions, equipping, sale, lock, membership and stat potions.

#include <algorithm>
#include <string>

#include "collections/MasterRows.h"
#include "collections/characters/CharcterBoxRules.h"
#include "collections/characters/CharcterFace.h"
#include "collections/characters/CharcterListWindow.h"
#include "collections/characters/PotionUpWindow.h"
#include "collections/list/Widgets.h"
#include "collections/stats/CharcterStats.h"
#include "collections/stats/LevelUpCost.h"
#include "collections/stats/LuckGrowth.h"
#include "collections/stats/StatText.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "hub/home/RadyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

using CommonLib::Common;

// HALF marks a state that is off, such as an unlocked character or no weapon to take off, while
// the two dimmed values fade buttons: DIMMED the fusion and release buttons, MAX_LV_DIMMED the
// max-level button.
constexpr float HALF = 0.5f;
constexpr float DIMMED = 0.4f;
constexpr float MAX_LV_DIMMED = 0.3f;
constexpr const char* MES_NO_GOLD = "レベルアップする為の\nゴールドが足りません!";

}  // namespace

// ---- detail and level-up -----------------------------------------------------------------------------

void CharcterListWindow::DetailOpen() {
    const Ptr c = Selected();
    if (!c) {
        return;
    }
    // The lock mark is never hidden here: an unlocked character shows it at half alpha.
    Widgets::SetAlpha(m_LockAlp, c->m_Lock ? 1.0f : HALF);
    // m_info is filled before anything is drawn, because ParamSet, WeponSet and the level-up
    // prices all read this copy of the master row instead of looking it up again.
    if (const ST_CHAR_DETAIL* row = RowOf(*c)) {
        m_info = *row;
    }
    Widgets::SetText(m_DetailName, m_info.Name);
    ParamSet();
    // Runs after ParamSet because WeponSet overwrites some of the stat lines that ParamSet has
    // just written; the other way round the weapon's part would be lost.
    if (c->m_WeponId != Common::STR_NULL) {
        WeponSet();
    } else {
        Widgets::SetText(m_DetailWepon, "なし");
    }
    Widgets::Open(m_DetailWind);
    PUB_DetailOpen();
}

// Writes the stat lines without the weapon's part, from the cached m_info, the record's level and
// the record itself. Callers change the record first and then call this, followed by WeponSet if a
// weapon may be worn.
void CharcterListWindow::ParamSet() {
    const Ptr c = Selected();
    if (!c) {
        return;
    }
    const StatSheet stats = CharcterStats::Detail(m_info, c->m_LV, *c);
    const StatText::Lines lines = StatText::Plain(stats);
    Widgets::SetText(m_DetailHP, lines[0]);
    Widgets::SetText(m_DetailATK, lines[1]);
    Widgets::SetText(m_DetailVIT, lines[2]);
    Widgets::SetText(m_DetailSPD, lines[3]);
    Widgets::SetText(m_DetailLV, std::to_string(c->m_LV));
    Widgets::SetText(m_DetailLevelUpGold, LevelUpCost::PriceText(m_info, c->m_LV));
    Widgets::SetAlpha(m_MaxLVBtnAlp, LevelUpCost::IsMaxLevel(c->m_LV) ? MAX_LV_DIMMED : 1.0f);
}

// Puts the weapon's name and its share of the stats over the lines ParamSet wrote. It computes the
// character's stats afresh, so it depends on m_info and the record but not on the text already on
// screen.
void CharcterListWindow::WeponSet() {
    const Ptr c = Selected();
    RadyManager* mng = m_RadyMng.Get();
    if (!c || mng == nullptr) {
        return;
    }
    const StatSheet stats = CharcterStats::Detail(m_info, c->m_LV, *c);
    int weponLv = 0;
    const ST_WEPON_DETAIL* row = CharcterFace::Wepon(mng, c->m_WeponId, weponLv);
    StatSheet bonus;
    if (row != nullptr) {
        Widgets::SetText(m_DetailWepon, row->Name);
        bonus = CharcterStats::WeponBonus(*row, weponLv);
    }
    // A null bonus tells StatText that no weapon row was found, which is different from passing a
    // bonus sheet. The result holds a line only where the text has to change.
    const StatText::LineChanges lines = StatText::WeponPart(stats, row != nullptr ? &bonus : nullptr, *c);
    // Same order as the lines ParamSet writes: HP, ATK, VIT, SPD. The loop pairs text and line by
    // index, so a line list longer than these four texts would read past the array.
    const Ref<Text>* texts[] = {&m_DetailHP, &m_DetailATK, &m_DetailVIT, &m_DetailSPD};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i]) {
            Widgets::SetText(*texts[i], *lines[i]);
        }
    }
}

// Common ending of BTN_LevelUp and PUB_MaxLevelUpExec, called once the gold is spent and m_LV is
// already raised. The texts are redrawn and the roster saved before the manager is told to update
// the party and play the sound.
void CharcterListWindow::LevelUpDone() {
    ParamSet();
    WeponSet();
    SaveData();
    Redraw();
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_UpdatePartyInfo(Selected());
        mng->PUB_PlaySE(EN_SE::LEVELUP);
    }
}

void CharcterListWindow::BTN_LevelUp() {
    const Ptr c = Selected();
    RadyManager* mng = m_RadyMng.Get();
    if (!c || mng == nullptr) {
        return;
    }
    if (!LevelUpCost::CanLevelUp(m_info, c->m_LV, Gold())) {
        mng->PUB_PlaySE(EN_SE::ERROR);
        return;
    }
    // The price is taken from the level before the step, so the gold must be charged before m_LV
    // goes up; swapped, the player would pay the next step's price.
    mng->PUB_UpdateGold(-LevelUpCost::StepPrice(m_info, c->m_LV));
    ++c->m_LV;
    LevelUpDone();
}

// One level-up for callers that want only the result: true means the level was paid for and saved.
// Unlike BTN_LevelUp it redraws no text, plays no sound and does not update the party info. With
// several characters selected, the selection is first cut to the last one picked.
bool CharcterListWindow::PUB_LevelUp() {
    if (m_box.Selection().size() > 1) {
        PUB_SetSelectData(m_box.Selection().back());
    }
    const Ptr c = Selected();
    RadyManager* mng = m_RadyMng.Get();
    if (!c || mng == nullptr || !LevelUpCost::CanLevelUp(m_info, c->m_LV, Gold())) {
        return false;
    }
    mng->PUB_UpdateGold(-LevelUpCost::StepPrice(m_info, c->m_LV));
    ++c->m_LV;
    SaveData();
    return true;
}

void CharcterListWindow::BTN_MaxLevelUpCheck() {
    int gold = 0;
    int lv = 0;
    if (!PUB_MaxLevelUpCheck(gold, lv)) {
        return;
    }
    // The offer is kept between the question and its answer, so BTN_MaxLevelUpExec charges exactly
    // the gold that was shown.
    m_MaxLvUp = lv;
    m_MaxLvUpGold = gold;
    CharcterFace::MaxLevelOffer(m_MaxLVText, m_MaxLVGoldText, m_MaxLVCheckWind, lv, gold);
}

void CharcterListWindow::BTN_MaxLevelUpExec(bool exe) {
    // Only an offer the check priced: a stray yes would otherwise set level 0 for nothing.
    if (exe && Selected() && m_MaxLvUp > 0) {
        PUB_MaxLevelUpExec(m_MaxLvUp, m_MaxLvUpGold);
    }
    // Cleared after a yes and a no alike, so one offer can be carried out once at most.
    m_MaxLvUp = 0;
    m_MaxLvUpGold = 0;
    Widgets::Close(m_MaxLVCheckWind);
}

// Writes gold and lv only when it returns true. A character already at the maximum is refused
// silently, while a lack of gold is explained with a toast.
bool CharcterListWindow::PUB_MaxLevelUpCheck(int& gold, int& lv) {
    const Ptr c = Selected();
    if (!c) {
        return false;
    }
    const LevelUpCost::MaxLevelUp offer = LevelUpCost::MaxLevel(m_info, c->m_LV, Gold());
    switch (offer.outcome) {
        case LevelUpCost::MaxLevelUp::Outcome::AtMax:
            return false;
        case LevelUpCost::MaxLevelUp::Outcome::NotEnoughGold:
            Toast(MES_NO_GOLD);
            return false;
        case LevelUpCost::MaxLevelUp::Outcome::Offered:
            break;
    }
    gold = offer.gold;
    lv = offer.lv;
    return true;
}

// Here lv is the level to reach, not the number of steps, and gold is the full price. Neither is
// checked again, so both must come from the same successful PUB_MaxLevelUpCheck.
void CharcterListWindow::PUB_MaxLevelUpExec(int lv, int gold) {
    const Ptr c = Selected();
    RadyManager* mng = m_RadyMng.Get();
    if (!c || mng == nullptr) {
        return;
    }
    mng->PUB_UpdateGold(-gold);
    c->m_LV = lv;
    LevelUpDone();
}

// ---- fusion and luck potions -----------------------------------------------------------------------------

void CharcterListWindow::BTN_GouseiOpen() {
    const Ptr c = Selected();
    if (!c) {
        return;
    }
    // Luck already at the maximum cannot gain from fusion or potions, so the window offering both
    // stays closed.
    if (c->m_Mult < Common::PRM_MAX_LUC) {
        Widgets::Open(m_LucUpWind);
    } else {
        Toast("このキャラはこれ以上ラック値を上げられません!");
    }
}

// Starts fusion: narrows the box to other copies of the selected character, swaps the normal
// controls for the fusion ones and turns on collect mode. BTN_GouseiEnd reverses each of these
// switches, so a control hidden here must be shown again there.
void CharcterListWindow::BTN_Gousei() {
    const Ptr base = Selected();
    if (!base) {
        return;
    }
    std::vector<Ptr> copies;
    for (const Ptr& c : m_box.Master()) {
        // A copy has the same rarity and row but a different m_ID; the ID test keeps the base
        // itself out of its own materials.
        if (c->m_Rare == base->m_Rare && c->m_Idx == base->m_Idx && c->m_ID != base->m_ID) {
            copies.push_back(c);
        }
    }
    // Checked before any mode or control changes, so a refusal leaves the box as it was.
    if (copies.empty()) {
        Toast("合成可能な同一キャラがいません!");
        return;
    }
    Widgets::Close(m_LucUpWind);
    m_box.ShowOnly(std::move(copies));
    m_GouseiMode = true;
    // Both counters start at the base's present luck, and the button starts dimmed because no
    // material is picked yet. BTN_GouseiExec later stores m_GouseiLuc as the new luck.
    m_GouseiLucOri = m_GouseiLuc = base->m_Mult;
    Widgets::SetText(m_GouseiLucText, std::to_string(m_GouseiLuc));
    Widgets::SetAlpha(m_GouseiBtn, DIMMED);
    Widgets::Show(m_GouseiObj, true);
    Widgets::ShowGroup(m_GouseiBtn, true);
    Widgets::Show(m_GouseiCloseBtn, true);
    Widgets::ShowGroup(m_ReleasBtn, false);
    Widgets::Show(m_CloseBtn, false);
    Widgets::Show(m_SortObj, false);
    Widgets::Show(m_SelectObj, false);
    Widgets::Show(m_NumObj, false);
    Widgets::Show(m_AllToggle, false);
    m_CollectMode = true;
    Reload();
    Widgets::Close(m_DetailWind);
    CloseReset::Slide(m_GouseiCloseBtnRec.Get(), m_GouseiBtnRec.Get(), true);
}

void CharcterListWindow::BTN_GouseiCheck() {
    // The base counts as the first selected entry, so a selection of one means no material has
    // been ticked.
    if (m_box.Selection().size() < 2) {
        Toast("合成する同一キャラを選択してください！");
        return;
    }
    Widgets::Open(m_GouseiCheckWind);
}

void CharcterListWindow::LuckResult(int before, int after) {
    Widgets::SetText(m_GouseiResultLucBefText, std::to_string(before));
    Widgets::SetText(m_GouseiResultLucAftText, std::to_string(after));
    Widgets::Open(m_GouseiResultWind);
}

// Carries out the confirmed fusion: the materials give back their weapons and leave the box, and
// the base takes the luck in m_GouseiLuc. Fusion mode itself stays on until BTN_GouseiEnd.
void CharcterListWindow::BTN_GouseiExec() {
    const Ptr base = Selected();
    if (!base || m_box.Selection().size() < 2) {
        return;
    }
    Widgets::Close(m_GouseiCheckWind);
    // Shown before m_Mult is written below, as the result window needs the old luck beside the new
    // one.
    LuckResult(base->m_Mult, m_GouseiLuc);
    std::vector<std::string> gone;
    // Starts at 1 to skip the base. The IDs are gathered first and removed in one call after the
    // loop, so the selection is not altered while it is being walked.
    for (std::size_t i = 1; i < m_box.Selection().size(); ++i) {
        const Ptr& material = m_box.Selection()[i];
        ReleaseWepon(material->m_WeponId);
        gone.push_back(material->m_ID);
    }
    m_box.RemoveIds(gone);
    PUB_BoxNumTextUpdate();
    base->m_Mult = m_GouseiLuc;
    // Removing materials can shift the base's position in the master list, so its index is looked
    // up again.
    m_MasterId = m_box.MasterIndexOf(*base);
    SaveData();
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_UpdatePartyInfo(base);
    }
}

// Leaves fusion mode, both after a fusion and when it is cancelled through BTN_GouseiClose. It
// changes no luck, so a cancel costs nothing.
void CharcterListWindow::BTN_GouseiEnd() {
    const Ptr base = Selected();
    m_GouseiMode = false;
    Widgets::Show(m_GouseiObj, false);
    Widgets::ShowGroup(m_GouseiBtn, false);
    Widgets::Show(m_GouseiCloseBtn, false);
    Widgets::ShowGroup(m_ReleasBtn, true);
    Widgets::Show(m_CloseBtn, true);
    Widgets::Show(m_SortObj, true);
    Widgets::Show(m_SelectObj, true);
    Widgets::Show(m_NumObj, true);
    Widgets::Show(m_AllToggle, true);
    m_CollectMode = false;
    Widgets::Close(m_GouseiResultWind);
    // Cut to the base: the materials still ticked come off.
    PUB_SetSelectData(base);
    // Rebuilds the list from the current filter and sort, replacing the copies-only view that
    // BTN_Gousei set with ShowOnly.
    m_box.Refresh(m_select.Value(), m_sort.Value());
    Reload();
    if (base) {
        PUB_SetSelectData(base);
        DetailOpen();
    }
}

void CharcterListWindow::BTN_GouseiClose() {
    BTN_GouseiEnd();
}

// The id is both the potion's kind and its index in m_PotionNum. Out-of-range ids and an empty
// stock get the same toast; a valid one is kept in m_SelectPotion for BTN_LucPotionUseExec.
void CharcterListWindow::BTN_LucPotionUse(int id) {
    const RadyManager* mng = m_RadyMng.Get();
    if (mng == nullptr || id < 0 || id >= static_cast<int>(mng->m_PotionNum.size()) ||
        mng->m_PotionNum[static_cast<std::size_t>(id)] < 1) {
        Toast("このポーションはありません!");
        return;
    }
    m_SelectPotion = id;
    Widgets::SetText(m_PotionNameText, id == 1 ? "SPラックアップポーション" : "ラックアップポーション");
    Widgets::Open(m_PotionCheckWind);
}

void CharcterListWindow::BTN_LucPotionUseExec() {
    const Ptr base = Selected();
    RadyManager* mng = m_RadyMng.Get();
    if (!base || mng == nullptr) {
        return;
    }
    Widgets::Close(m_PotionWind);
    Widgets::Close(m_PotionCheckWind);
    Widgets::Close(m_LucUpWind);
    // Relies on BTN_LucPotionUse having checked the stock and set m_SelectPotion. The potion is
    // spent before the gain is rolled, and AfterPotion turns roll and potion kind into the new
    // luck.
    mng->PUB_UpdatePotion(m_SelectPotion, -1);
    const int gain = LuckGrowth::RollLuckUp(Random::Game());
    const int after = LuckGrowth::AfterPotion(base->m_Mult, m_SelectPotion, gain);
    LuckResult(base->m_Mult, after);
    base->m_Mult = after;
    m_MasterId = m_box.MasterIndexOf(*base);
    SaveData();
    mng->PUB_UpdatePartyInfo(base);
}

// ---- equipping -----------------------------------------------------------------------------------------

void CharcterListWindow::ReleaseWepon(const std::string& id) {
    if (id == Common::STR_NULL) {
        return;
    }
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_UnEpicWepon(id);
    }
}

// Gives the selected character a weapon after freeing the one it wears. It does not look for
// another holder of the new weapon; PUB_UnEpicAndEpic does that first.
void CharcterListWindow::PUB_Epic(const std::string& id) {
    const Ptr c = Selected();
    if (!c) {
        return;
    }
    if (c->m_WeponId != Common::STR_NULL) {
        // Copied, because PUB_SelectIDUnEpic clears the very field this id is read from.
        const std::string old = c->m_WeponId;
        ReleaseWepon(old);
        PUB_SelectIDUnEpic(old);
    }
    c->m_WeponId = id;
    WeponSet();
    Redraw();
    SaveData();
}

// Moves a weapon to the selected character, taking it from its present holder. Returns the id if
// someone in the box held it, otherwise STR_NULL.
std::string CharcterListWindow::PUB_UnEpicAndEpic(const std::string& id) {
    std::string result(Common::STR_NULL);
    for (const Ptr& c : m_box.Master()) {
        // The search must finish before PUB_Epic runs, or it could find the new holder and strip
        // the weapon again. It stops at the first match, as a weapon has one holder.
        if (c->m_WeponId == id) {
            c->m_WeponId = Common::STR_NULL;
            result = id;
            break;
        }
    }
    PUB_Epic(id);
    return result;
}

// Clears the weapon from the character's side only, without calling the manager. Redraws and saves
// only if a holder is found.
void CharcterListWindow::PUB_SelectIDUnEpic(const std::string& id) {
    for (const Ptr& c : m_box.Master()) {
        if (c->m_WeponId == id) {
            c->m_WeponId = Common::STR_NULL;
            Redraw();
            SaveData();
            return;
        }
    }
}

void CharcterListWindow::PUB_UnEpic() {
    const Ptr c = Selected();
    if (!c || c->m_WeponId == Common::STR_NULL) {
        return;
    }
    // The id has to be handed over before m_WeponId is reset, otherwise ReleaseWepon would see
    // STR_NULL and do nothing.
    ReleaseWepon(c->m_WeponId);
    Widgets::SetText(m_DetailWepon, "なし");
    c->m_WeponId = Common::STR_NULL;
    Redraw();
    SaveData();
    Widgets::Close(m_EpicChangeWind);
}

bool CharcterListWindow::PUB_CheckWepon(const std::string& id) const {
    return std::any_of(m_box.Master().begin(), m_box.Master().end(),
                       [&](const Ptr& c) { return c->m_WeponId == id; });
}

// cr and ci keep their values when nobody holds the weapon, so the caller must preset them to
// recognise that case.
void CharcterListWindow::PUB_CheckWepon(const std::string& id, int& cr, int& ci) const {
    for (const Ptr& c : m_box.Master()) {
        if (c->m_WeponId == id) {
            cr = c->m_Rare;
            ci = c->m_Idx;
            return;
        }
    }
}

void CharcterListWindow::PUB_EpicChangeWindOpen() {
    const Ptr c = Selected();
    Widgets::SetAlpha(m_UnEpicBtnAlp, c && c->m_WeponId != Common::STR_NULL ? 1.0f : HALF);
    Widgets::Open(m_EpicChangeWind);
}

void CharcterListWindow::BTN_WeponDetail() {
    const Ptr c = Selected();
    RadyManager* mng = m_RadyMng.Get();
    if (c && mng != nullptr && c->m_WeponId != Common::STR_NULL) {
        mng->PUB_OpenDetailWepon(c->m_WeponId);
    }
}

// ---- sale, lock, membership, stat potions
// ------------------------------------------------------------------

void CharcterListWindow::BTN_Sell() {
    // Withdrawn first, so that every early return below leaves BTN_SellExec with nothing to carry
    // out.
    m_salePending = false;
    const std::vector<Ptr>& selection = m_box.Selection();
    if (selection.empty()) {
        return;
    }
    long long total = 0;
    for (const Ptr& c : selection) {
        if (const ST_CHAR_DETAIL* row = RowOf(*c)) {
            // Price is the base plus a bonus per level: a base of 100 and a bias of 10 give 150 at
            // level 5. The sum is kept in 64 bits so that many characters cannot overflow it
            // before the clamp.
            total += static_cast<long long>(row->BaseSellGold) +
                     static_cast<long long>(row->BiasSellGold) * static_cast<long long>(c->m_LV);
        }
    }
    m_SellGold = static_cast<int>(std::clamp<long long>(total, 0, Common::PRM_MAX_GOLD));
    // In collect mode one question covers the whole ticked selection; the code below handles the
    // single sale from the detail window.
    if (m_CollectMode) {
        m_salePending = true;
        Widgets::SetText(m_AllSellMes, std::to_string(m_SellGold) + "G");
        Widgets::Open(m_AllSellCheckWind);
        return;
    }
    const Ptr& c = selection.front();
    if (CharcterBoxRules::InAnyParty(*c)) {
        Toast("使用中のキャラは売却できません！");
        return;
    }
    if (c->m_Lock) {
        Toast("ロック中のキャラは売却できません！");
        return;
    }
    m_salePending = true;
    Widgets::SetText(m_SellMes, std::to_string(m_SellGold) + "G\nで解雇しますか？");
    Widgets::Open(m_SellCheckWind);
}

void CharcterListWindow::BTN_SellExec() {
    // Only a sale that was priced and confirmed: a refused one (member, locked) opened no question.
    if (!m_salePending) {
        return;
    }
    // Reset before the sale, so a second press on the same question sells and pays nothing.
    m_salePending = false;
    // Weapons are freed while the selection still lists the characters being sold; after
    // RemoveSelected their ids could not be read from it.
    for (const Ptr& c : m_box.Selection()) {
        ReleaseWepon(c->m_WeponId);
    }
    m_box.RemoveSelected();
    PUB_BoxNumTextUpdate();
    Reload();
    if (RadyManager* mng = m_RadyMng.Get()) {
        // Pays the amount BTN_Sell priced and showed, without pricing again.
        mng->PUB_UpdateGold(m_SellGold);
    }
    m_SellGold = 0;
    if (m_CollectMode) {
        Widgets::Close(m_AllSellCheckWind);
    } else {
        Widgets::Close(m_SellCheckWind);
        Widgets::Close(m_DetailWind);
        PUB_DetailClose();
    }
    Widgets::SetAlpha(m_ReleasBtn, DIMMED);
    SaveData();
}

void CharcterListWindow::BTN_Lock() {
    const Ptr c = Selected();
    if (!c) {
        return;
    }
    c->m_Lock = !c->m_Lock;
    Widgets::SetAlpha(m_LockAlp, c->m_Lock ? 1.0f : HALF);
    SaveData();
}

// Sets the lock to the given value where BTN_Lock flips it. A multiple selection is first cut to
// the last character picked, and the detail's lock mark is not touched.
void CharcterListWindow::PUB_Lock(bool lo) {
    if (m_box.Selection().size() > 1) {
        PUB_SetSelectData(m_box.Selection().back());
    }
    const Ptr c = Selected();
    if (!c) {
        return;
    }
    c->m_Lock = lo;
    SaveData();
}

void CharcterListWindow::BTN_PartyIn() {
    const Ptr c = Selected();
    RadyManager* mng = m_RadyMng.Get();
    if (!c || mng == nullptr) {
        return;
    }
    mng->PUB_SetPartyIn(c);
    // The replaced member loses its slot mark before the new one gets it. If both are the same
    // character, this order leaves the mark set.
    if (const Ptr replaced = PUB_GetCharData(m_SelecetUniiqId)) {
        CharcterBoxRules::SetParty(*replaced, m_SelecetSlot, false);
    }
    CharcterBoxRules::SetParty(*c, m_SelecetSlot, true);
    SaveData();
    Widgets::Close(m_DetailWind);
    Widgets::Close(m_ThisWind);
    PUB_Close();
    if (mng->m_FirstTutorialMode) {
        mng->PUB_NextEvent();
    }
}

void CharcterListWindow::BTN_StatePotionUse() {
    const Ptr c = Selected();
    if (PotionUpWindow* potions = m_PotionMng.Get(); potions != nullptr && c) {
        potions->PUB_Open(c, m_info, this);
    }
}

void CharcterListWindow::PUB_StatePotionUse(const ST_POTION_DATA& pd) {
    const Ptr c = Selected();
    if (!c) {
        return;
    }
    // These are assignments, not additions: pd must carry the new point totals for each stat.
    c->m_HPP = pd.hp;
    c->m_ATKP = pd.atk;
    c->m_VITP = pd.vit;
    c->m_SPDP = pd.spd;
    // ParamSet first, since WeponSet lays the weapon's part over the lines it writes.
    ParamSet();
    WeponSet();
    SaveData();
}

}  // namespace dg
