// The services every hub window reaches through the home controller: the wallet, toasts, sounds, the
// item popup, and the forwarders that carry a request from one window to another.

#include <algorithm>
#include <limits>
#include <string>

#include "core/Common.h"
#include "core/audio/AudioManager.h"
#include "core/ui/ShortMessage.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/services/ILinkOpener.h"
#include "platform/services/Services.h"
#include "platform/storage/SaveFile.h"

namespace dg {
namespace {

using CommonLib::Common;

constexpr float TOAST_SECONDS = 1.0f;
// Becomes the end of the save key in PUB_RenkinStart, so another value would count under a
// different key and leave the stored count behind.
constexpr int DAILY_RENKIN_QUEST = 3;

// A sum worked out in 64 bits and brought back into the int range, so a large stored amount never wraps.
int AddToIntRange(int value, std::int64_t delta) {
    // With value at 2147483647 and delta 1 the sum is 2147483648, which the clamp brings back to
    // 2147483647. Added as int it would overflow, which is undefined in C++.
    const std::int64_t total = static_cast<std::int64_t>(value) + delta;
    return static_cast<int>(
        std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// The amount is a signed change, not a new balance: 30 with -50 leaves -20, and that is what is
// shown and saved.
void RadyManager::PUB_UpdateJemCoin(int jem_coin) {
    // No bound either way: callers test the balance before they spend.
    m_JemCoin = AddToIntRange(m_JemCoin, jem_coin);
    WriteTexts(m_JemCoinText, std::to_string(m_JemCoin));
    Platform::Save().SetInt(Common::KEY_JEM_COIN, m_JemCoin);
}

// Adds a signed amount and keeps the result between 0 and PRM_MAX_GOLD. Label and save both take
// the bounded value, so they agree with m_Gold.
void RadyManager::PUB_UpdateGold(int gold) {
    // Saved gold may already be far above the bound (the battle pays without one), so the sum is
    // taken in 64 bits before it is bounded.
    std::int64_t total = static_cast<std::int64_t>(m_Gold) + gold;
    // The bound also applies when paying: a balance 1000 above it that pays 100 is still 900
    // above, and so ends exactly at PRM_MAX_GOLD.
    if (total >= static_cast<std::int64_t>(Common::PRM_MAX_GOLD) + 1) {
        total = Common::PRM_MAX_GOLD;
    }
    // Paying 500 out of 300 gives -200 and ends at 0; the caller is not told that the amount was
    // not covered.
    if (total < 0) {
        total = 0;
    }
    m_Gold = static_cast<int>(total);
    WriteTexts(m_GoldText, std::to_string(m_Gold));
    // The sound follows the sign of the amount asked, not the change after the bound.
    PUB_PlaySE(gold < 0 ? EN_SE::BUY : EN_SE::SELL);
    Platform::Save().SetInt(Common::KEY_GOLD, m_Gold);
}

void RadyManager::PUB_ShowMes(const std::string& mes) {
    if (ShortMessage* toast = m_ShortMes.Get()) {
        toast->PUB_Mes(mes, TOAST_SECONDS);
    }
}

void RadyManager::PUB_ShowGoodMes(const std::string& mes) {
    if (ShortMessage* toast = m_ShortMes.Get()) {
        toast->PUB_GoodMes(mes, TOAST_SECONDS);
    }
}

void RadyManager::PUB_PlaySE(EN_SE se) {
    if (AudioManager* audio = m_AudioMng.Get()) {
        audio->PUB_PlaySE(se);
    }
}

void RadyManager::PUB_GetItem(const std::string& sp, const std::string& name) {
    if (IGetItemWindow* popup = m_GetItemWind.Get()) {
        popup->PUB_GetItemOpen(sp, name);
    }
}

// num is a signed change to the stock of one kind. An id outside the list returns before anything
// is changed or saved, and the stock has no lower bound at 0, just the int range.
void RadyManager::PUB_UpdatePotion(int id, int num) {
    if (id < 0 || id >= static_cast<int>(m_PotionNum.size())) {
        return;
    }
    // A reference into m_PotionNum, so the assignment below changes the list that is saved at the
    // end. The box is told after that change, not before it.
    int& stock = m_PotionNum[static_cast<std::size_t>(id)];
    stock = AddToIntRange(stock, num);
    if (ICharcterListWindow* box = m_CharListWind.Get()) {
        box->PUB_UpdatePotion();
    }
    Platform::Save().SetIntList(Common::KEY_POTION, m_PotionNum);
}

void RadyManager::BTN_Discord() {
    if (!m_GroupChatPage.empty()) {
        Platform::Svc().Links().OpenUrl(m_GroupChatPage);
    }
}

// Without the monster window the answer is 0, which a caller cannot tell from a real count of 0.
int RadyManager::PUB_KillData(int id) const {
    const IAllMonsterListWindow* monsters = m_AllMonsterWind.Get();
    return monsters != nullptr ? monsters->PUB_KillData(id) : 0;
}

void RadyManager::PUB_FirendAddQuest(int num) {
    if (IQuestWindow* quests = m_QuestWind.Get()) {
        quests->PUB_FirendAddQuest(num);
    }
}

void RadyManager::PUB_FirendShareQuest() {
    if (IQuestWindow* quests = m_QuestWind.Get()) {
        quests->PUB_FirendShareQuest();
    }
}

void RadyManager::PUB_Share() {
    if (IFriendWindow* friends = m_FriendWind.Get()) {
        friends->BTN_Tweet();
    }
}

// The box handles the id first and the detail window is called second, so the detail's WeponSet
// runs after the box's change. The two calls after this one keep the same order.
void RadyManager::PUB_WeponSet(const std::string& id) {
    if (ICharcterEpic* box = m_CharListEpic.Get()) {
        box->PUB_Epic(id);
    }
    if (IPartyDetailWindow* detail = m_PartyDetailWind.Get()) {
        detail->WeponSet();
    }
}

void RadyManager::PUB_SelectIDUnEpic(const std::string& id) {
    if (ICharcterEpic* box = m_CharListEpic.Get()) {
        box->PUB_SelectIDUnEpic(id);
    }
    if (IPartyDetailWindow* detail = m_PartyDetailWind.Get()) {
        detail->WeponSet();
    }
}

std::string RadyManager::PUB_UnEpicAndEpic(const std::string& id) {
    ICharcterEpic* box = m_CharListEpic.Get();
    // The result is kept in a local because the detail window still has to be called after the box
    // and before the return. With no box the caller gets STR_NULL.
    std::string result = box != nullptr ? box->PUB_UnEpicAndEpic(id) : std::string(Common::STR_NULL);
    if (IPartyDetailWindow* detail = m_PartyDetailWind.Get()) {
        detail->WeponSet();
    }
    return result;
}

bool RadyManager::PUB_CheckWepon(const std::string& id) const {
    const ICharcterEpic* box = m_CharListEpic.Get();
    return box != nullptr && box->PUB_CheckWepon(id);
}

// Without the box cr and ci are left untouched, so the caller must give them starting values.
void RadyManager::PUB_GetUseWeponChar(const std::string& id, int& cr, int& ci) const {
    if (const ICharcterEpic* box = m_CharListEpic.Get()) {
        box->PUB_CheckWepon(id, cr, ci);
    }
}

void RadyManager::PUB_UpdateCharNumText() {
    if (ICharcterListWindow* box = m_CharListWind.Get()) {
        box->PUB_BoxNumTextUpdate();
    }
}

// Asks whether one more character fits, which is stricter than the notice in PUB_CheckDrop. With a
// maximum of 50, a count of 49 passes and 50 fails, while the notice comes at 51. A missing box
// counts as 0 characters.
bool RadyManager::PUB_CharBoxNumCheck() const {
    const ICharcterListWindow* box = m_CharListWind.Get();
    return (box != nullptr ? box->PUB_GetBoxNum() : 0) < m_MaxCharNum;
}

void RadyManager::PUB_AddChar(const std::vector<ST_GET_DATA>& ad_char) {
    // Presents arrive as the gacha's characters do.
    if (ICharcterListWindow* box = m_CharListWind.Get()) {
        // The second argument is the difference from a run's loot, for which SaveDrop passes
        // false.
        box->PUB_AddChar(ad_char, true);
    }
}

WeponDataPtr RadyManager::PUB_GetWeponData(const std::string& id) const {
    // STR_NULL is the id of a character without a weapon, so it is answered here and never reaches
    // the box. PUB_RadyPartyData treats any null result alike and clears the member's weapon id.
    if (id == Common::STR_NULL) {
        return nullptr;
    }
    const IWeponListWindow* box = m_WeponListWind.Get();
    return box != nullptr ? box->PUB_GetData(id) : nullptr;
}

int RadyManager::PUB_GetWeponNum() const {
    const IWeponListWindow* box = m_WeponListWind.Get();
    return box != nullptr ? box->PUB_GetBoxNum() : 0;
}

void RadyManager::PUB_AddWepon(const std::vector<ST_GET_WPN_DATA>& get) {
    if (IWeponListWindow* box = m_WeponListWind.Get()) {
        box->PUB_Add(get);
    }
}

void RadyManager::PUB_UnEpicWepon(const std::string& id) {
    if (IWeponEpic* box = m_WeponListEpic.Get()) {
        box->PUB_SelectIdUnEpic(id);
    }
}

void RadyManager::PUB_OpenDetailWepon(const std::string& id) {
    if (IWeponEpic* box = m_WeponListEpic.Get()) {
        box->PUB_DetailOpen(id);
    }
}

void RadyManager::PUB_UpdateWeponNumText() {
    if (IWeponListWindow* box = m_WeponListWind.Get()) {
        box->PUB_BoxNumTextUodate();
    }
}

int RadyManager::PUB_GetItemNum() const {
    const IItemListWindow* box = m_ItemListWind.Get();
    return box != nullptr ? box->PUB_GetBoxNum() : 0;
}

void RadyManager::PUB_AddItem(const std::vector<int>& get) {
    if (IItemListWindow* box = m_ItemListWind.Get()) {
        box->PUB_Add(get);
    }
}

void RadyManager::PUB_UpdateItemNumText() {
    if (IItemListWindow* box = m_ItemListWind.Get()) {
        box->PUB_BoxNumTextUpdate();
    }
}

void RadyManager::PUB_SelectRenkinItem(const ItemDataPtr& data, int id, int RenkinKamaId) {
    if (IRenkinWindow* renkin = m_RenkinWind.Get()) {
        renkin->PUB_ReciveItem(data, id, RenkinKamaId);
    }
}

void RadyManager::PUB_GetRenkinItem(int id, int SelectId, bool AllSelecMode) {
    if (IItemRenkinSelect* box = m_ItemListRenkin.Get()) {
        box->PUB_SelectRenkinModeOpen(id, SelectId, AllSelecMode);
    }
}

ItemDataPtr RadyManager::PUB_GetRenkinRecipItem(int id, int SelectId, int item) {
    // The box takes the kind first and the material slot last.
    IItemRenkinSelect* box = m_ItemListRenkin.Get();
    // The outer arguments change places: a call with (2, 0, 7) reaches the box as (7, 0, 2). All
    // three are plain ints, so the compiler would not notice a mix-up.
    return box != nullptr ? box->PUB_GetRenkinRecipItem(item, SelectId, id) : nullptr;
}

// Takes the used items out of the box, then counts the start towards a daily quest. The count goes
// up on every call, even when item_id is empty or the box is absent.
void RadyManager::PUB_RenkinStart(const std::vector<std::string>& item_id) {
    if (IItemRenkinSelect* box = m_ItemListRenkin.Get()) {
        box->PUB_Delete(item_id);
    }
    SaveFile& save = Platform::Save();
    const std::string key = std::string(Common::KEY_DAYLI_QUEST) + std::to_string(DAILY_RENKIN_QUEST);
    // A missing key reads as 0, so the first start stores 1. The new count is stored before the
    // quest window is told to update, so a read of the save from there finds it.
    save.SetInt(key, AddToIntRange(save.GetInt(key, 0), 1));
    if (IQuestWindow* quests = m_QuestWind.Get()) {
        quests->PUB_DayliUpdate();
    }
}

void RadyManager::PUB_RenkinResult(const std::vector<ST_GET_WPN_DATA>& get) {
    PUB_AddWepon(get);
}

void RadyManager::PUB_RenkinEnd(int SelectId) {
    if (IItemRenkinSelect* box = m_ItemListRenkin.Get()) {
        box->PUB_RenkinEnd(SelectId);
    }
}

void RadyManager::PUB_FirstTutorialHide() {
    if (IFirstTutorialManager* tutorial = m_FirstTutoMng.Get()) {
        tutorial->PUB_TutoRialHide();
    }
}

// The same two tutorial calls, in the same order, as at the end of BTN_Dungeon, but without its
// test of m_FirstTutorialMode: a caller outside the tutorial must make that test itself.
void RadyManager::PUB_NextEvent() {
    if (IFirstTutorialManager* tutorial = m_FirstTutoMng.Get()) {
        tutorial->BTN_EventStep();
        tutorial->PUB_TutoRialUnHide();
    }
}

}  // namespace dg
