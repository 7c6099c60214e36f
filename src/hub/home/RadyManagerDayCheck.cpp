// The day check and what follows it: the server's clock, the daily reset, the penalty flag, the title
// data and, once the hub is uncovered, the ranking reward.

#include <string>

#include "core/Common.h"
#include "core/DungeonData.h"
#include "core/audio/AudioManager.h"
#include "core/records/GachaMaster.h"
#include "hub/SupportMail.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/backend/IBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/ILinkOpener.h"
#include "platform/services/Services.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/Json.h"

namespace dg {
namespace {

using CommonLib::Common;

constexpr double TUTORIAL_DELAY_SECONDS = 1.0;
// The cover stays opaque for 1.0 s and then fades for 0.5 s, so the ranking lookup that follows
// the fade starts about 1.5 s after UncoverHub.
constexpr double COVER_FADE_DELAY_SECONDS = 1.0;
constexpr double COVER_FADE_SECONDS = 0.5;
// Quest numbers run from 0 to 5 and are appended to the save keys. The advertisement quest, number
// 2, lies inside this range, so the daily reset clears it like the others.
constexpr int DAILY_QUESTS = 6;
// The advertisement quest counts as reached at every day check.
constexpr int DAILY_ADS_QUEST = 2;
constexpr int DAILY_ADS_REACHED = 3;

// Every comparison with "true" is exact: "True" is not true.
bool IsTrue(const std::map<std::string, std::string>& data, const std::string& key) {
    // A missing key reads the same as any text other than "true".
    auto it = data.find(key);
    return it != data.end() && it->second == "true";
}

// The ranking reward in gems for a rank counted from 1.
int RankingReward(std::int64_t rank) {
    // The limits are inclusive and tested from the best rank down: rank 10 gives 50, rank 11 gives
    // 25, rank 101 gives 10 and rank 1001 gives 5.
    if (rank <= 10) {
        return 50;
    }
    if (rank <= 100) {
        return 25;
    }
    if (rank <= 1000) {
        return 10;
    }
    return 5;
}

}  // namespace

// Turns on the error window and nothing else. The waiting animation is a separate switch, which
// the penalty and title-data failures turn off first.
void RadyManager::ShowLoadingError() {
    if (UIWindow* error = m_LoadingLoopErrorWind.Get()) {
        error->TurnOn();
    }
}

void RadyManager::StopWaitingAnimation() {
    if (GameObject* loop = m_LoadingLoopWind.Get()) {
        loop->SetActive(false);
    }
}

// Starts a chain in which each backend request is sent from the answer before it: server time,
// penalty flag, title data, then the uncovering of the hub. A failure at any of these stages ends
// the chain with the cover still up. InitData must have set m_isLoginOk before the call.
void RadyManager::DayChack() {
    // 1. Without a session nothing below can be asked; the cover stays behind the loading error.
    if (!m_isLoginOk) {
        ShowLoadingError();
        return;
    }
    // 2. The last reset. An instant that no longer reads back counts as never having reset.
    const std::string saved = Platform::Save().GetString(Common::KEY_TIME, Common::STR_NULL);
    // The default given to GetString is the very text tested here, so a missing key and a stored
    // null text both mean that no reset has happened yet.
    bool isFirst = saved == Common::STR_NULL;
    // Keeps its default value when isFirst is true; OnServerTime reads it only in the branches
    // where isFirst is false.
    DateTime past;
    if (!isFirst) {
        if (std::optional<DateTime> instant = DateTime::ParseTicksText(saved)) {
            past = *instant;
        } else {
            Log("KeyTime does not hold a saved instant; taken as never reset");
            isFirst = true;
        }
    }
    // 3. The server's clock; the rest runs when it answers.
    Platform::Backend().GetServerTime(
        this,
        [this, isFirst, past](const ServerTimeResult& result) {
            if (!result.utcMs) {
                ShowLoadingError();
                return;
            }
            // Nine hours turn UTC into Japanese time, so the day changes at 15:00 UTC: 15:30 UTC
            // on 20 January becomes 00:30 on 21 January. ResetDailyData saves this shifted time,
            // so the saved and the new instant are compared on the same clock.
            OnServerTime(DateTime::FromUnixMilliseconds(*result.utcMs).AddHours(9), isFirst, past);
        },
        [this](const BackendError&) { ShowLoadingError(); });
}

void RadyManager::OnServerTime(DateTime now, bool isFirst, DateTime past) {
    SaveFile& save = Platform::Save();
    Preferences& prefs = Platform::Prefs();
    m_FirstTutorialMode = save.GetBool(Common::KEY_FIRST_TT, true);

    if (IPrezentWindow* w = m_PrezentWind.Get()) {
        w->PUB_Init(now);
    }
    if (IDungeonWindow* w = m_DungeonWind.Get()) {
        w->PUB_SetEventData(now);
    }
    // The login bonus window is set up before the day decision, because ResetDailyData may ask the
    // same window for the bonus further down.
    if (ILoginBounusWindow* w = m_LoginBounusWind.Get()) {
        w->PUB_Init();
    }
    // Each seasonal window on its one calendar day and the first instant of the next.
    if (now >= DateTime(2024, 1, 21) && now <= DateTime(2024, 1, 22)) {
        if (IXmasCardWindow* w = m_XmasWind.Get()) {
            w->PUB_Init();
        }
    }
    // Both bounds are inclusive, so at exactly 00:00 on 21 January 2024 this test and the one
    // above both pass.
    if (now >= DateTime(2024, 1, 20) && now <= DateTime(2024, 1, 21)) {
        if (INewYearBounusWindow* w = m_NYearWind.Get()) {
            w->PUB_Init();
        }
    }
    // The second information window is over for good from this day on.
    if (now >= DateTime(2024, 1, 2)) {
        if (UIWindow* info = m_InformationWind2.Get()) {
            info->GetGameObject().SetActive(false);
        }
    }
    if (IAllCharListWindow* w = m_AllCharWind.Get()) {
        w->PUB_Init(now);
    }
    if (IFriendWindow* w = m_FriendWind.Get()) {
        w->PUB_init(now);
    }

    // The day decision. Day and month are compared, never the year.
    if (isFirst) {
        // With no earlier instant there is no elapsed time to credit, so StaminaCheck is skipped
        // and the countdown in Update stays off.
        ResetDailyData(now);
        m_StaminaCntExec = false;
        ShowStaminaFull();
    } else if (now > past) {
        StaminaCheck(now);
        // Both comparisons are needed: from 5 to 6 March only the day differs, from 5 March to 5
        // April only the month.
        if (!now.SameDayOfMonth(past) || !now.SameMonthOfYear(past)) {
            ResetDailyData(now);
        } else if (IShopWindow* w = m_ShopWind.Get()) {
            w->PUB_Init(false);
        }
    } else if (IShopWindow* w = m_ShopWind.Get()) {
        // A server time equal to or earlier than the saved one neither resets the day nor credits
        // stamina. The shop still gets its one PUB_Init, with false here and with true from
        // ResetDailyData.
        w->PUB_Init(false);
    }

    // Has to come after the day decision, since ResetDailyData writes 0 to this same key and would
    // wipe the value.
    save.SetInt(std::string(Common::KEY_DAYLI_QUEST) + std::to_string(DAILY_ADS_QUEST), DAILY_ADS_REACHED);
    if (IQuestWindow* w = m_QuestWind.Get()) {
        w->PUB_SetEventData(now);
    }

    // The tutorial run switches "2INFO2" off without showing that window, but leaves "INFO4"
    // alone, so the first information window can still open at a later start without the tutorial.
    if (m_FirstTutorialMode) {
        prefs.SetBool("LVBUG", false);
        prefs.SetBool("INFO3", false);
        prefs.SetBool("2INFO2", false);
        // Scheduling does not hold up the chain: the lines below and the penalty request run at
        // once, and the port is looked up only when the delay ends.
        GetEngine().GetScheduler().Schedule(this, TUTORIAL_DELAY_SECONDS, Clock::Real, [this] {
            if (IFirstTutorialManager* tutorial = m_FirstTutoMng.Get()) {
                tutorial->PUB_TutoStart();
            }
        });
    } else {
        // Each notice clears its flag as it is shown, so it opens once and not at every start.
        if (prefs.GetBool("INFO4", true)) {
            prefs.SetBool("INFO4", false);
            PUB_InfomationView();
        }
        if (prefs.GetBool("2INFO2", true)) {
            prefs.SetBool("2INFO2", false);
            if (UIWindow* info = m_InformationWind2.Get()) {
                info->TurnOn();
            }
        }
        // This flag is only read here, so the world event is scheduled again at each start until
        // something else clears it.
        if (save.GetBool(Common::KEY_WORLD_TT, true) &&
            save.GetBool(std::string(Common::KEY_MAIN_DGN) + "11", false)) {
            GetEngine().GetScheduler().Schedule(this, TUTORIAL_DELAY_SECONDS, Clock::Real, [this] {
                if (IFirstTutorialManager* tutorial = m_FirstTutoMng.Get()) {
                    tutorial->PUB_WorldEventStart();
                }
            });
        }
    }

    if (IRenkinWindow* w = m_RenkinWind.Get()) {
        w->PUB_Init(now);
    }
    // Must be set before the request below: its chain ends in InitGatya, which hands m_Today to
    // the gacha and would otherwise pass the initial 1 January 2050.
    m_Today = now;
    GetPenaltyData();
}

void RadyManager::ResetDailyData(DateTime now) {
    SaveFile& save = Platform::Save();
    // The count stops at INT32_MAX, because adding one more would overflow a signed int. It relies
    // on LoadSavedState having loaded the stored count first.
    m_LoginCnt = m_LoginCnt < INT32_MAX ? m_LoginCnt + 1 : m_LoginCnt;
    save.SetInt(Common::KEY_LOGIN, m_LoginCnt);
    // This instant is what the next day check reads as the last reset, so a second start on the
    // same day does not reset again.
    save.SetString(Common::KEY_TIME, now.ToTicksText());
    for (int i = 0; i < DAILY_QUESTS; ++i) {
        save.SetInt(std::string(Common::KEY_DAYLI_QUEST) + std::to_string(i), 0);
        save.SetBool(std::string(Common::KEY_DAYLI_QUEST_GET) + std::to_string(i), false);
    }
    // LoadSavedState has already copied the old number into the member, so the save and the member
    // are both refilled.
    save.SetInt(Common::KEY_DAYLI_GATYA, DAILY_FREE_GATYA);
    m_DayFreeGatya = DAILY_FREE_GATYA;
    if (IShopWindow* w = m_ShopWind.Get()) {
        w->PUB_Init(true);
    }
    if (IQuestWindow* w = m_QuestWind.Get()) {
        w->PUB_NormalUpdate();
    }
    // Asked after the login count was raised, so a window that calls PUB_GetLoginCnt gets today's
    // count.
    if (ILoginBounusWindow* w = m_LoginBounusWind.Get()) {
        w->PUB_GetLoginBounus();
    }
}

void RadyManager::GetPenaltyData() {
    Platform::Backend().GetUserData(
        this, std::nullopt, {"Pena"},
        [this](const UserDataResult& result) {
            // An account without the entry counts as not penalised; only a failed request is
            // treated as a loading error.
            auto it = result.data.find("Pena");
            OnPenaltyAnswer(it != result.data.end() && it->second.value == "true");
        },
        [this](const BackendError&) {
            StopWaitingAnimation();
            ShowLoadingError();
        });
}

void RadyManager::OnPenaltyAnswer(bool penalised) {
    if (penalised) {
        // The hub stays covered behind the penalty window: a suspended account cannot use it.
        StopWaitingAnimation();
        if (UIWindow* penalty = m_PenaltyWind.Get()) {
            penalty->TurnOn();
        }
        return;
    }
    GetMentenans();
}

void RadyManager::GetMentenans() {
    Platform::Backend().GetTitleData(
        this, {}, [this](const TitleDataResult& result) { OnTitleData(result.data); },
        [this](const BackendError&) {
            StopWaitingAnimation();
            ShowLoadingError();
        });
}

// No key is required. Whatever is missing skips its own step, and the hub is uncovered at the end
// in every case.
void RadyManager::OnTitleData(const std::map<std::string, std::string>& data) {
    if (IsTrue(data, "RankMente")) {
        if (IDungeonWindow* w = m_DungeonWind.Get()) {
            w->PUB_MugenMente();
        }
    }
    if (auto it = data.find("RankVer"); it != data.end()) {
        m_MugenVer = it->second;
        DungeonData::m_MugenVer = it->second;
    }
    if (auto it = data.find("GatyaMaster"); it != data.end()) {
        InitGatya(it->second, IsTrue(data, "SPGatya"));
    }
    SaveFile& save = Platform::Save();
    const std::optional<std::int64_t> freeMB = Platform::Svc().Device().FreeStorageMB();
    // A device that reports no figure gives no warning. The limit itself is enough: 3072 MB free
    // stays silent, 3071 MB warns.
    if (save.GetBool(Common::KEY_STORAGE, true) && freeMB && *freeMB < STORAGE_WARNING_MB) {
        if (UIWindow* warning = m_StorageErrorWind.Get()) {
            warning->TurnOn();
        }
    }
    if (AudioManager* audio = m_AudioMng.Get()) {
        audio->PUB_FadePlayBGM();
    }
    UncoverHub();
}

void RadyManager::InitGatya(const std::string& json, bool sp) {
    // The gacha makes its pick-up banner of the first entry, so a list it cannot read, or an empty one,
    // leaves the gacha unset as a missing key would.
    Json::Result<std::vector<GachaMaster>> banners = Json::ParseRecords<GachaMaster>(json);
    if (!banners) {
        Log("GatyaMaster is not a banner list (" + banners.error + "); the gacha is not set up");
        return;
    }
    if (banners.value->empty()) {
        Log("GatyaMaster holds no banner; the gacha is not set up");
        return;
    }
    if (IGatyaWindow* w = m_GatyaWind.Get()) {
        w->PUB_Init(*banners.value, m_Today, sp);
    }
}

void RadyManager::UncoverHub() {
    StopWaitingAnimation();
    CanvasGroup* cover = m_LoadImage.Get();
    // Without a cover there is no fade whose completion would continue the start-up, so the
    // ranking check is called directly.
    if (cover == nullptr) {
        PUB_RankingReward();
        return;
    }
    UITweens::Fade(*cover, 0.0f, COVER_FADE_SECONDS, Clock::Real)
        .SetDelay(COVER_FADE_DELAY_SECONDS)
        .BindTo(this)
        .OnComplete([this, c = Ref<CanvasGroup>(cover)] {
            // The cover is looked up again because it may be gone once the fade ends; the ranking
            // check runs either way.
            if (CanvasGroup* group = c.Get()) {
                group->GetGameObject().SetActive(false);
            }
            PUB_RankingReward();
        });
}

void RadyManager::PUB_RankingReward() {
    Preferences& prefs = Platform::Prefs();
    // The flag means the reward is still to be looked up. FirstRunParty clears it, so a player
    // whose starters were just made skips the request.
    if (!prefs.GetBool(Common::KEY_EIEN10, true)) {
        return;
    }
    if (UIWindow* wait = m_LoadingLoopEasyWind.Get()) {
        wait->TurnOn();
    }
    auto closeWait = [this] {
        if (UIWindow* wait = m_LoadingLoopEasyWind.Get()) {
            wait->TurnOff();
        }
    };
    Platform::Backend().GetLeaderboardAroundPlayer(
        this, RANKING_REWARD_STATISTIC, 1,
        [this, closeWait](const LeaderboardResult& result) {
            // No entry at all is no reward, as a value of 0 is: the check is done with.
            if (result.entries.empty()) {
                Platform::Prefs().SetBool(Common::KEY_EIEN10, false);
                closeWait();
                return;
            }
            OnRankingEntry(result.entries.front().position, result.entries.front().statValue);
        },
        // The flag stays, so the reward is looked up again at the next start-up.
        [closeWait](const BackendError&) { closeWait(); });
}

void RadyManager::OnRankingEntry(int position, int value) {
    Preferences& prefs = Platform::Prefs();
    if (value <= 0) {
        prefs.SetBool(Common::KEY_EIEN10, false);
        if (UIWindow* wait = m_LoadingLoopEasyWind.Get()) {
            wait->TurnOff();
        }
        return;
    }
    // Positions count from 0, so position 10 is rank 11 and earns 25. Widening before the addition
    // keeps the largest int from overflowing.
    const std::int64_t rank = static_cast<std::int64_t>(position) + 1;
    // Kept in a member because BTN_RewardClose needs the amount after this call has returned.
    m_rankingReward = RankingReward(rank);
    if (Text* text = m_RankingNumText.Get()) {
        text->SetText(std::to_string(rank) + " <size=50>位</size>");
    }
    if (Text* text = m_RankingRewardNumText.Get()) {
        text->SetText(std::to_string(m_rankingReward));
    }
    // Cleared before the gems are handed over, so a process ended between the two steps does not
    // pay the reward again at the next start.
    prefs.SetBool(Common::KEY_EIEN10, false);
    PUB_UpdateJemCoin(m_rankingReward);
    if (UIWindow* wait = m_LoadingLoopEasyWind.Get()) {
        wait->TurnOff();
    }
    if (UIWindow* reward = m_RankingRewardWind.Get()) {
        reward->TurnOn();
    }
    PUB_PlaySE(EN_SE::RANKING);
}

void RadyManager::BTN_RewardClose() {
    if (UIWindow* reward = m_RankingRewardWind.Get()) {
        reward->TurnOff();
    }
    // The gems were already handed over in OnRankingEntry; this passes on only the picture and a
    // text such as "ジェムコイン 25枚".
    PUB_GetItem(m_MaskeiSpr, "ジェムコイン " + std::to_string(m_rankingReward) + "枚");
}

void RadyManager::BTN_StorageNone() {
    // Takes effect from the next start-up, when OnTitleData finds the flag false and skips the
    // storage warning.
    Platform::Save().SetBool(Common::KEY_STORAGE, false);
}

void RadyManager::BTN_Mail() {
    SendMail("「ヴェルノアヴァルナーズ」アカウント停止に関するお問い合わせ");
}

void RadyManager::BTN_Mail2() {
    SendMail("「ヴェルノアヴァルナーズ」ピックアップ補償に関するお問合せ");
}

void RadyManager::SendMail(std::string_view subject) {
    // Without a session the player id is left empty and the mail link is still opened, so support
    // can be reached when login failed.
    const std::optional<LoginResult> session = Platform::Backend().Session();
    Platform::Svc().Links().OpenUrl(SupportMail::Link(m_SupportAddress, subject, Platform::Svc().Device(),
                                                      session ? session->playerId : std::string()));
}

}  // namespace dg
