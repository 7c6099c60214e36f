/*
 * Runs the normal and the daily quest lists: reads saved counters, paints each quest's panel, pays
 * its reward on a press and lights the badge while one is waiting. Normal works out a chain's
 * current step without touching the screen; ShowNormal paints the result, and BTN_NormalQuest asks
 * for it again to know what to pay before raising the saved step. The daily panels stay hidden
 * until PUB_SetEventData brings a time, which also starts the countdown in Update. PUB_Init comes
 * first, as it sizes the flags and loads the steps the other calls use.
 */
#include "hub/daily/QuestWindow.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "core/Common.h"
#include "hub/home/RadyManager.h"
#include "hub/ui/HubWindows.h"
#include "platform/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"

namespace dg {
using CommonLib::Common;

namespace {

std::string Key(std::string_view base, int n) {
    return std::string(base) + std::to_string(n);
}

std::string Progress(long long value, long long target) {
    return std::to_string(value) + " / " + std::to_string(target);
}

// A target of zero or less gives an empty gauge instead of a division by zero. The result is not
// capped: 15 of 10 gives 1.5.
float Ratio(long long value, long long target) {
    return target > 0 ? static_cast<float>(static_cast<double>(value) / static_cast<double>(target)) : 0.0f;
}

std::string GemLabel(int gems) {
    return "x" + std::to_string(gems);
}
std::string GemPopup(int gems) {
    return "ジェムコイン " + std::to_string(gems) + "枚";
}

// A quest that asks for one thing done: 0 or 1 out of 1.
void Flag(QuestWindow::NormalView& v, bool done) {
    v.achieved = done;
    v.progress = done ? "1 / 1" : "0 / 1";
    v.gauge = done ? 1.0f : 0.0f;
}

// The six chains over the later main dungeons: their first dungeon and their last.
constexpr std::array<std::pair<int, int>, 6> MAIN_CHAINS{
    {{12, 20}, {21, 29}, {30, 38}, {39, 47}, {48, 56}, {57, 62}}};
// The reward weapon of the kill-one quest: UR, row 28, level 100.
constexpr ST_GET_WPN_DATA AUTO_RING{3, 28, 100};
const char* const AUTO_RING_NAME = "オートリング LV100";

void SetActive(const Ref<GameObject>& o, bool on) {
    HubWindows::Show(o, on);
}
void SetText(const Ref<Text>& t, const std::string& s) {
    if (Text* text = t.Get()) {
        text->SetText(s);
    }
}
void SetColor(const Ref<Image>& i, Color c) {
    if (Image* image = i.Get()) {
        image->SetColor(c);
    }
}
void SetFill(const Ref<Image>& i, float f) {
    if (Image* image = i.Get()) {
        image->SetFillAmount(f);
    }
}

}  // namespace

// Indexed by main dungeon number, with each name put in brackets once at start-up. There are 63
// places, so STAGE_ROWS may not exceed that, and the last chain ends at index 62.
const std::array<std::string, 63> QuestWindow::m_NormalQuestDnName = [] {
    std::array<std::string, 63> names;
    for (int i = 0; i < Common::STAGE_ROWS; ++i) {
        names[static_cast<std::size_t>(i)] =
            "「" + std::string(Common::STR_STAGE_NAME[static_cast<std::size_t>(i)][0]) + "」";
    }
    return names;
}();

// Turns a chain number and its step into what the panel shows and what it pays. The step is the
// number of rewards already taken, so it also names the next goal. A hidden view means the chain
// is over; an empty title or label means the panel keeps the text it has.
QuestWindow::NormalView QuestWindow::Normal(int q, int s, const NormalInputs& in) {
    NormalView v;
    // A damaged save may hold a negative step; it reads as the chain's first.
    s = std::max(s, 0);
    // Every chain is tested for its end before anything is looked up for the step, so a step past the
    // last dungeon never reads past the name table.
    switch (q) {
        case 0: {
            // Step 0 asks for rank 10 and step 69 for rank 700; step 70 ends the chain. The sum is
            // done in 64 bits so that a huge saved step cannot wrap round to a small goal.
            const long long r = 10LL * (s + 1LL);
            if (r > 700) {
                v.hidden = true;
                return v;
            }
            v.title = "ランク" + std::to_string(r) + "達成";
            v.progress = Progress(in.rank, r);
            v.gauge = Ratio(in.rank, r);
            v.achieved = in.rank >= r;
            v.gems = r % 100 == 0 ? 50 : 5;
            v.label = GemLabel(v.gems);
            return v;
        }
        case 1:
            // Steps 0 to 11 are the first twelve main dungeons; chains 6 to 11 take over from
            // dungeon 12.
            if (s > 11) {
                v.hidden = true;
                return v;
            }
            v.title = m_NormalQuestDnName[static_cast<std::size_t>(s)] + "をクリアする";
            Flag(v, in.mainCleared && in.mainCleared(s));
            v.gems = 5;
            return v;
        case 2: {
            // The only chain without an end. Each goal that is a multiple of 100 pays 50 gems, so
            // step 9 (100 days) pays 50 and step 10 (110 days) pays 5.
            const long long l = 10LL * (s + 1LL);
            v.title = "ログイン" + std::to_string(l) + "日達成";
            v.progress = Progress(in.loginDays, l);
            v.gauge = Ratio(in.loginDays, l);
            v.achieved = in.loginDays >= l;
            v.gems = l % 100 == 0 ? 50 : 5;
            v.label = GemLabel(v.gems);
            return v;
        }
        case 3: {
            // In 64 bits and ended before the product can overflow: the chain ends past 200 million kills.
            if (s > 20000) {
                v.hidden = true;
                return v;
            }
            // The goals spread out as the steps rise: 200, 600, 1200, 2000 kills. Step 1412 is the
            // last, at 199,798,200; the next would be 200,081,000 and is over the limit.
            const long long t = 100LL * (s + 1LL) * (s + 2LL);
            if (t > 200000000LL) {
                v.hidden = true;
                return v;
            }
            v.title = "モンスター討伐数" + std::to_string(t) + "達成";
            v.progress = std::to_string(in.totalMonster);
            v.gauge = Ratio(in.totalMonster, t);
            v.achieved = in.totalMonster >= t;
            // Ten gold for each kill of the goal, so the first step pays 2000G unless the cap is
            // lower. The cap is applied before the value is narrowed to int.
            v.gold = static_cast<int>(std::min<long long>(10LL * t, GOLD_CAP));
            v.label = std::to_string(v.gold) + "G";
            return v;
        }
        case 4:
            if (s > 39) {
                v.hidden = true;
                return v;
            }
            v.title = "大ダンジョン " + std::to_string(s + 1) + "F をクリアする";
            Flag(v, in.bigCleared && in.bigCleared(s));
            // The step is one below the floor: floors 20 and 40 pay 50 gems, floor 30 pays 25 and
            // the others 1.
            v.gems = (s == 19 || s == 39) ? 50 : (s == 29 ? 25 : 1);
            v.label = GemLabel(v.gems);
            return v;
        case 5:
            // A quest done once: a step above 0 means its reward has been taken. Chains 12 and 13
            // follow the same rule.
            if (s > 0) {
                v.hidden = true;
                return v;
            }
            Flag(v, in.ringKills > 0);
            v.weapon = true;
            return v;
        case 12:
            if (s > 0) {
                v.hidden = true;
                return v;
            }
            Flag(v, in.shared);
            v.gems = 5;
            return v;
        case 13:
            // Only a placeholder is shown here; PUB_FirendAddQuest puts in the real count and
            // decides whether the goal is met.
            if (s > 0) {
                v.hidden = true;
                return v;
            }
            // The friend list has not arrived yet.
            v.progress = "？ / ？";
            v.gems = 5;
            return v;
        default:
            break;
    }
    if (q >= 6 && q <= 11) {
        const auto [first, last] = MAIN_CHAINS[static_cast<std::size_t>(q - 6)];
        // Chain 7 at step 3 is dungeon 21 + 3 = 24, within its last, 29. Adding in 64 bits keeps a
        // huge step above the last dungeon, so it ends the chain instead of wrapping to a negative
        // index.
        const long long dungeon = first + static_cast<long long>(s);
        if (dungeon > last) {
            v.hidden = true;
            return v;
        }
        const int d = static_cast<int>(dungeon);
        v.title = m_NormalQuestDnName[static_cast<std::size_t>(d)] + "をクリアする";
        Flag(v, in.mainCleared && in.mainCleared(d));
        v.gems = 2;
        return v;
    }
    // A number that belongs to no chain is treated like a finished one, and its panel is hidden.
    v.hidden = true;
    return v;
}

// Seconds left until midnight on the given clock: 23:59:30 leaves 30 and reads 00:00:30, while
// midnight itself reads 24:00:00.
std::string QuestWindow::LimitText(DateTime now) {
    const int r = 86400 - (3600 * now.Hour() + 60 * now.Minute() + now.Second());
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", r / 3600, (r / 60) % 60, r % 60);
    return std::string("リセットまで残り ") + buffer;
}

void QuestWindow::Awake() {
    RegisterHandler("PUB_Open", &QuestWindow::PUB_Open);
    RegisterHandler("PUB_Close", &QuestWindow::PUB_Close);
    RegisterHandler("BTN_NormalQuest", &QuestWindow::BTN_NormalQuest);
    RegisterHandler("BTN_DayliQuest", &QuestWindow::BTN_DayliQuest);
    RegisterHandler("BTN_DayliList", &QuestWindow::BTN_DayliList);
    RegisterHandler("BTN_NormalList", &QuestWindow::BTN_NormalList);
    ShowBadge(false);
    // Once per install: restart the kill chain, whose step an earlier version raised too far.
    Preferences& prefs = Platform::Prefs();
    // The flag reads true while it is unset, so the first run goes in here and later ones do not.
    // PUB_Init loads this same step, so the reset has to come before it.
    if (prefs.GetBool(GOLD_BUG, true)) {
        Platform::Save().SetInt(Key(Common::KEY_NORMAL_QUEST_GET, 3), 0);
        prefs.SetBool(GOLD_BUG, false);
    }
}

// Collects what the chains are measured against. Without a RadyManager its three numbers keep
// their defaults. Dungeon flags are looked up only when a chain asks, through functions that hold
// a reference to the save.
QuestWindow::NormalInputs QuestWindow::Inputs() const {
    const SaveFile& save = Platform::Save();
    NormalInputs in;
    if (const RadyManager* mng = m_RadyMng.Get()) {
        in.rank = mng->PUB_GetRank();
        in.loginDays = mng->PUB_GetLoginCnt();
        in.ringKills = mng->PUB_KillData(RING_MONSTER);
    }
    in.totalMonster = save.GetInt(Common::KEY_TOTAL_MONSTER, 0);
    in.shared = save.GetBool(Common::KEY_NORMAL_QUEST_SHARE, false);
    in.mainCleared = [&save](int i) { return save.GetBool(Key(Common::KEY_MAIN_DGN, i), false); };
    in.bigCleared = [&save](int i) { return save.GetBool(Key(Common::KEY_BIG_DGN, i), false); };
    return in;
}

// Copies a view to the panel and to the flag that BTN_NormalQuest and the badge go by. It can hide
// a panel but does not show one again.
void QuestWindow::ShowNormal(int q, const NormalView& view) {
    const auto i = static_cast<std::size_t>(q);
    if (view.hidden) {
        m_NormalQuest[i] = false;
        SetActive(m_NormalPanel[i], false);
        return;
    }
    m_NormalQuest[i] = view.achieved;
    if (!view.title.empty()) {
        SetText(m_NormalQuestNameText[i], view.title);
    }
    SetText(m_NormalCntText[i], view.progress);
    SetFill(m_NormalGage[i], view.gauge);
    SetColor(m_NormalBtnColor[i], view.achieved ? GET_COLOR : NOT_COLOR);
    if (!view.label.empty()) {
        SetText(m_NormalReciveText[i], view.label);
    }
}

void QuestWindow::BuildNormal(int q) {
    ShowNormal(q, Normal(q, m_NormalQuestStateNum[static_cast<std::size_t>(q)], Inputs()));
}

void QuestWindow::PUB_Init() {
    // The later calls compare these sizes with the number of quests to tell whether the lists are
    // ready, so the flags are sized before anything else.
    m_DailyQuest.assign(m_DailyPanel.size(), false);
    m_NormalQuest.assign(m_NormalPanel.size(), false);
    const SaveFile& save = Platform::Save();
    const NormalInputs in = Inputs();
    for (int q = 0; q < NORMAL_NUM; ++q) {
        m_NormalQuestStateNum[static_cast<std::size_t>(q)] =
            save.GetInt(Key(Common::KEY_NORMAL_QUEST_GET, q), 0);
        ShowNormal(q, Normal(q, m_NormalQuestStateNum[static_cast<std::size_t>(q)], in));
    }
    bool any = false;
    for (int q = 0; q < NORMAL_NUM; ++q) {
        // A met goal counts only while its panel is visible, so a finished chain does not light
        // the badge.
        any = any || (m_NormalQuest[static_cast<std::size_t>(q)] && NormalShown(q));
    }
    if (any) {
        ShowBadge(true);
    }
    for (const Ref<GameObject>& panel : m_DailyPanel) {
        SetActive(panel, false);
    }
    SetTabs(true);
}

void QuestWindow::ShowDaily(int i, int count) {
    const auto n = static_cast<std::size_t>(i);
    const int target = m_DayliKey[n];
    m_DailyQuest[n] = count >= target;
    SetText(m_DailyCntText[n], Progress(count, target));
    SetFill(m_DailyGage[n], Ratio(count, target));
    SetColor(m_DailyBtnColor[n], m_DailyQuest[n] ? GET_COLOR : NOT_COLOR);
}

// The last daily quest is met once all those before it are. Their flags have to be set first, and
// a quest already received still counts, because its flag stays true. When this quest's own panel
// is hidden, only its flag changes.
void QuestWindow::CompleteQuest5() {
    bool all = true;
    for (int i = 0; i < EN06_COMP; ++i) {
        all = all && m_DailyQuest[static_cast<std::size_t>(i)];
    }
    m_DailyQuest[EN06_COMP] = all;
    if (all && DailyShown(EN06_COMP)) {
        Platform::Save().SetInt(Key(Common::KEY_DAYLI_QUEST, EN06_COMP), 1);
        SetText(m_DailyCntText[EN06_COMP], "1 / 1");
        SetFill(m_DailyGage[EN06_COMP], 1.0f);
        SetColor(m_DailyBtnColor[EN06_COMP], GET_COLOR);
        ShowBadge(true);
    }
}

// Fills the daily list and starts the countdown from the given time. The day is remembered so that
// Update can notice when it changes.
void QuestWindow::PUB_SetEventData(DateTime now) {
    if (m_DailyQuest.size() < DAILY_NUM) {
        m_DailyQuest.assign(DAILY_NUM, false);
    }
    SetActive(m_LoadFailText, false);
    m_NowTime = now;
    m_GetDay = now.Day();
    const SaveFile& save = Platform::Save();
    for (int i = 0; i < DAILY_NUM; ++i) {
        if (save.GetBool(Key(Common::KEY_DAYLI_QUEST_GET, i), false)) {
            SetActive(m_DailyPanel[static_cast<std::size_t>(i)], false);
            // A received quest is hidden but stays marked as met; otherwise CompleteQuest5 could
            // not succeed after its reward was taken.
            m_DailyQuest[static_cast<std::size_t>(i)] = true;
        } else {
            SetActive(m_DailyPanel[static_cast<std::size_t>(i)], true);
            ShowDaily(i, save.GetInt(Key(Common::KEY_DAYLI_QUEST, i), 0));
        }
    }
    CompleteQuest5();
    if (!BadgeShown()) {
        for (int i = 0; i < DAILY_NUM; ++i) {
            if (m_DailyQuest[static_cast<std::size_t>(i)] && DailyShown(i)) {
                ShowBadge(true);
                break;
            }
        }
    }
    m_Exec = true;
}

void QuestWindow::PUB_DayliUpdate() {
    if (m_DailyQuest.size() < DAILY_NUM) {
        return;  // the daily list was never built (no server time)
    }
    const SaveFile& save = Platform::Save();
    // Re-reads just these two counters; the other daily quests keep what PUB_SetEventData found.
    for (int i : {EN03_ADS, EN04_RENKIN}) {
        ShowDaily(i, save.GetInt(Key(Common::KEY_DAYLI_QUEST, i), 0));
    }
    if (DailyShown(EN06_COMP)) {
        CompleteQuest5();
    }
    if (!BadgeShown() && ((m_DailyQuest[EN03_ADS] && DailyShown(EN03_ADS)) ||
                          (m_DailyQuest[EN04_RENKIN] && DailyShown(EN04_RENKIN)))) {
        ShowBadge(true);
    }
}

void QuestWindow::PUB_NormalUpdate() {
    if (m_NormalQuest.size() < NORMAL_NUM) {
        return;
    }
    // Chain 2 is the login-day count; the other chains are not measured again here.
    BuildNormal(2);
}

void QuestWindow::PUB_FirendAddQuest(int num) {
    // A step above 0 means the reward has been taken and the panel is hidden, so a late friend
    // count must not make it payable again.
    if (m_NormalQuest.size() < NORMAL_NUM || m_NormalQuestStateNum[13] > 0) {
        return;
    }
    m_NormalQuest[13] = num >= FRIEND_TARGET;
    SetText(m_NormalCntText[13], Progress(num, FRIEND_TARGET));
    SetFill(m_NormalGage[13], Ratio(num, FRIEND_TARGET));
    SetColor(m_NormalBtnColor[13], m_NormalQuest[13] ? GET_COLOR : NOT_COLOR);
    if (num >= FRIEND_TARGET) {
        ShowBadge(true);
    }
}

void QuestWindow::PUB_FirendShareQuest() {
    if (m_NormalQuest.size() < NORMAL_NUM || m_NormalQuestStateNum[12] > 0) {
        return;
    }
    // Saved at once, so that Inputs finds the share at the next start even if the reward is not
    // collected now.
    Platform::Save().SetBool(Common::KEY_NORMAL_QUEST_SHARE, true);
    m_NormalQuest[12] = true;
    SetText(m_NormalCntText[12], "1 / 1");
    SetFill(m_NormalGage[12], 1.0f);
    SetColor(m_NormalBtnColor[12], GET_COLOR);
    ShowBadge(true);
}

void QuestWindow::PUB_Open() {
    m_Open = true;
}
void QuestWindow::PUB_Close() {
    m_Open = false;
}

void QuestWindow::PayGems(int gems) {
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_UpdateJemCoin(gems);
        mng->PUB_GetItem(m_MaskeiSpr, GemPopup(gems));
    }
}

void QuestWindow::PayGold(int gold) {
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_UpdateGold(gold);
        mng->PUB_GetItem(m_GoldSpr, std::to_string(gold) + "G");
    }
}

// Pays a met quest and moves its chain on. Pressing an unmet one does nothing, except that quest
// 12 opens sharing, the very thing it asks for.
void QuestWindow::BTN_NormalQuest(int id) {
    if (id < 0 || id >= NORMAL_NUM || m_NormalQuest.size() < NORMAL_NUM) {
        return;
    }
    const auto i = static_cast<std::size_t>(id);
    RadyManager* mng = m_RadyMng.Get();
    if (!m_NormalQuest[i]) {
        if (id == 12 && mng != nullptr) {
            mng->PUB_Share();
        }
        return;
    }
    // Cleared before paying, so another press cannot collect the same step twice; BuildNormal sets
    // it again if the next goal is already met.
    m_NormalQuest[i] = false;
    SaveFile& save = Platform::Save();
    // The reward belongs to the current step, so it is worked out before the step is raised below.
    const NormalView paid = Normal(id, m_NormalQuestStateNum[i], Inputs());
    if (id == 5) {
        if (mng == nullptr) {
            return;
        }
        // Room for the weapon is checked before the step is saved, so a full box does not use up
        // the reward.
        if (mng->PUB_GetWeponNum() >= mng->m_MaxWeponNum) {
            // The flag stays cleared: the next start-up finds the kill again and offers the ring.
            mng->PUB_ShowMes("BOXが一杯です！");
            return;
        }
        SetActive(m_NormalPanel[i], false);
        m_NormalQuestStateNum[i] = 1;
        save.SetInt(Key(Common::KEY_NORMAL_QUEST_GET, id), 1);
        mng->PUB_AddWepon({AUTO_RING});
        mng->PUB_GetItem(m_AutoRing, AUTO_RING_NAME);
        BadgeRefresh();
        return;
    }
    // Normal sets gold for the kill chain alone; the others that get this far pay gems.
    if (paid.gold > 0) {
        PayGold(paid.gold);
    } else {
        PayGems(paid.gems);
    }
    int& step = m_NormalQuestStateNum[i];
    // A negative saved step counts as 0 and becomes 1, as Normal also reads it; at the largest int
    // the step stays put instead of overflowing.
    step = step < INT32_MAX ? std::max(step, 0) + 1 : step;
    save.SetInt(Key(Common::KEY_NORMAL_QUEST_GET, id), step);
    if (id == 12 || id == 13) {
        SetActive(m_NormalPanel[i], false);
    } else {
        BuildNormal(id);
    }
    BadgeRefresh();
}

// Pays a met daily quest once. Its flag stays true afterwards, as CompleteQuest5 needs it, so the
// hidden panel is what marks the reward as taken.
void QuestWindow::BTN_DayliQuest(int id) {
    if (id < 0 || id >= DAILY_NUM || m_DailyQuest.size() < DAILY_NUM ||
        !m_DailyQuest[static_cast<std::size_t>(id)]) {
        return;
    }
    if (!DailyShown(id)) {
        return;  // received already today
    }
    // Hidden before paying, so a second press stops at the check above.
    SetActive(m_DailyPanel[static_cast<std::size_t>(id)], false);
    if (id == EN05_MONSTER) {
        PayGold(DAILY_GOLD);
    } else {
        PayGems(1);
    }
    Platform::Save().SetBool(Key(Common::KEY_DAYLI_QUEST_GET, id), true);
    BadgeRefresh();
}

void QuestWindow::SetTabs(bool daily) {
    SetColor(m_DayliBtn, daily ? Color::White() : NOT_COLOR);
    SetColor(m_NormalBtn, daily ? NOT_COLOR : Color::White());
    SetActive(m_DayliList, daily);
    SetActive(m_NormalList, !daily);
}

void QuestWindow::BTN_DayliList() {
    SetTabs(true);
}
void QuestWindow::BTN_NormalList() {
    SetTabs(false);
}

// Carries the given time forward by real elapsed seconds. The label is rewritten only while the
// window is open, but the change of day is watched for either way.
void QuestWindow::Update() {
    if (!m_Exec) {
        return;
    }
    m_NowTime = m_NowTime.AddSeconds(GetEngine().GetTime().RealDeltaExact());
    if (m_Open) {
        SetText(m_LimitText, LimitText(m_NowTime));
    }
    if (m_NowTime.Day() != m_GetDay) {
        // Stops the clock so that the day-change window is turned on once, not every frame;
        // PUB_SetEventData starts it again.
        m_Exec = false;
        SetText(m_LimitText, "リセットまで残り 00:00:00");
        if (UIWindow* w = m_DayChangeWind.Get()) {
            w->TurnOn();
        }
    }
}

// Works the badge out afresh after a reward is taken: it goes off, then on again if any met quest
// in either list still has a visible panel.
void QuestWindow::BadgeRefresh() {
    ShowBadge(false);
    for (int q = 0; q < static_cast<int>(m_NormalQuest.size()); ++q) {
        if (m_NormalQuest[static_cast<std::size_t>(q)] && NormalShown(q)) {
            ShowBadge(true);
            return;
        }
    }
    for (int i = 0; i < static_cast<int>(m_DailyQuest.size()); ++i) {
        if (m_DailyQuest[static_cast<std::size_t>(i)] && DailyShown(i)) {
            ShowBadge(true);
            return;
        }
    }
}

void QuestWindow::ShowBadge(bool on) {
    SetActive(m_Alert, on);
}
bool QuestWindow::BadgeShown() const {
    return m_Alert && m_Alert->ActiveSelf();
}
// Visibility stands for a reward not yet taken; a panel that is missing counts as hidden and
// cannot light the badge.
bool QuestWindow::DailyShown(int i) const {
    const Ref<GameObject>& p = m_DailyPanel[static_cast<std::size_t>(i)];
    return p && p->ActiveSelf();
}
bool QuestWindow::NormalShown(int q) const {
    const Ref<GameObject>& p = m_NormalPanel[static_cast<std::size_t>(q)];
    return p && p->ActiveSelf();
}

}  // namespace dg
