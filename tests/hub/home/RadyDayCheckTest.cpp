// The day check: the day decision on the server's clock, the seasonal and information windows, the
// backend chain behind it with every way it can fail, the storage warning, the cover and the ranking
// reward.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DungeonData.h"
#include "hub/home/HomeFixture.h"
#include "platform/backend/BackendFault.h"
#include "platform/backend/BackendOp.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/services/LinkRecorder.h"
#include "platform/services/Links.h"
#include "platform/services/NullAudioDevice.h"

namespace dg {
namespace {

using test::HomeFixture;

// Checks what the home does from its start to the uncovered hub, by preparing saves, clock and
// backend answers and then letting the start-up run. Control passes through a chain: the server's
// time, the day check that tells the windows the date, the player's data with the penalty flag,
// the title data, then the cover's fade and the ranking reward. SetUp just logs in, so a test puts
// its saves, faults and clock in place before StartHome. Outcomes are read from the call log,
// saved keys, window switches and backend call counts.
class RadyDayCheck : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        LogIn();
    }
    // A returning player whose last reset was at `last`, the tutorial behind them.
    void LastReset(DateTime last) {
        // Both first-time flags are cleared, so that the home takes the player for a returning
        // one. The login count of 7 is a known start: a reset makes it 8, and no reset leaves it
        // at 7.
        Save().SetBool("KeyFirstParty", false);
        Save().SetBool("KeyFirstTutorial", false);
        Save().SetString("KeyTime", last.ToTicksText());
        Save().SetInt("KeyLogin", 7);
    }
    // Needs a session, so it may be called only after LogIn.
    std::string PlayerId() { return Backend().Session()->playerId; }
};

// Two rules are tested together. A reset needs a day or month that differs from the last one and a
// clock later than it; with no last reset saved it happens anyway. The stamina check needs just a
// saved reset that lies before now.
TEST_F(RadyDayCheck, TheDayDecisionComparesDayAndMonthButNeverTheYear) {
    struct Case {
        const char* name;
        std::optional<DateTime> last;
        DateTime now;
        bool reset;
        bool staminaChecked;
    };
    // From 31 January to 29 February the day number falls, and from 15 January to 15 February it
    // is equal, yet both reset because the month differs. From 10 March 2024 to 10 March 2025 both
    // match, so there is no reset although a year has passed.
    const std::vector<Case> cases = {
        {"first run", std::nullopt, DateTime(2024, 6, 1, 12), true, false},
        {"same day", DateTime(2024, 6, 1, 8), DateTime(2024, 6, 1, 12), false, true},
        {"a year later, same day and month", DateTime(2024, 3, 10, 8), DateTime(2025, 3, 10, 12), false,
         true},
        {"31st to 29th", DateTime(2024, 1, 31, 8), DateTime(2024, 2, 29, 12), true, true},
        {"15th to 15th of the next month", DateTime(2024, 1, 15, 8), DateTime(2024, 2, 15, 12), true, true},
        {"now equal to the last reset", DateTime(2024, 6, 1, 12), DateTime(2024, 6, 1, 12), false, false},
        {"now before the last reset", DateTime(2024, 6, 2, 12), DateTime(2024, 6, 1, 12), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The first run leaves KeyTime unwritten, which is what makes it a first run.
        if (c.last) {
            LastReset(*c.last);
        }
        // A stamina spend 100 s before now: a check shows 42 of 50, no check leaves it full.
        Save().SetInt("KeyStamina", 40);
        // Counted back from the case's own now and not from its last reset, so the 100 seconds and
        // the expected 42 are the same in each row.
        Save().SetString("KeyStTime", c.now.AddSeconds(-100).ToTicksText());
        SetNow(c.now);
        StartHomeAndSettle();

        // The shop is set up once either way, with a new stock on a reset and the saved one
        // otherwise; the two counts together rule out both a missing and a double call.
        EXPECT_EQ(Count("ShopWindow.PUB_Init new"), c.reset ? 1 : 0);
        EXPECT_EQ(Count("ShopWindow.PUB_Init saved"), c.reset ? 0 : 1);
        EXPECT_EQ(Logged("QuestWindow.PUB_NormalUpdate"), c.reset);
        EXPECT_EQ(Logged("LoginBounusWindow.PUB_GetLoginBounus"), c.reset);
        // Without LastReset there is no saved count, so the first run goes from 0 to 1 where the
        // others go from 7 to 8.
        const int loginBefore = c.last ? 7 : 0;
        EXPECT_EQ(Save().GetInt("KeyLogin", -1), loginBefore + (c.reset ? 1 : 0));
        EXPECT_EQ(Mng().PUB_GetLoginCnt(), loginBefore + (c.reset ? 1 : 0));
        // A reset stores the present moment as the new mark. Without one the old mark must stay as
        // it was, or the next comparison would start from the wrong day.
        EXPECT_EQ(Save().GetString("KeyTime", "null"),
                  c.reset ? c.now.ToTicksText() : (c.last ? c.last->ToTicksText() : "null"));
        // The defaults of -1 and true differ from the expected values, so a key that the reset
        // failed to write fails the check. Entry 2 stands at 3 because the day check fills it
        // right after the reset.
        if (c.reset) {
            for (int i = 0; i < 6; ++i) {
                EXPECT_EQ(Save().GetInt("KeyDayliQuest" + std::to_string(i), -1), i == 2 ? 3 : 0) << i;
                EXPECT_FALSE(Save().GetBool("KeyDayliQuestGet" + std::to_string(i), true)) << i;
            }
            EXPECT_EQ(Save().GetInt("KeyDayliGatya", -1), 3);
        }
        // The advertisement quest counts as reached at every day check.
        EXPECT_EQ(Save().GetInt("KeyDayliQuest2", -1), 3);
        // The value in memory is 42 after a check and 50 without one. The saved 40 is not
        // rewritten in either case, as the last check of the loop shows.
        EXPECT_EQ(Mng().PUB_GetStamina(), c.staminaChecked ? 42 : 50);
        // With a clock at or before the last reset neither branch runs, so nothing is claimed
        // about the label there.
        if (c.staminaChecked || c.reset) {
            EXPECT_EQ(TextAt("Canvas/Header/StaminaArea/Stamina/Text"),
                      c.staminaChecked ? "42 / 50" : "50 / 50");
        }
        // The first run fills stamina in memory only.
        EXPECT_EQ(Save().GetInt("KeyStamina", -1), 40);
    }
}

// Both ends of a window count. The New Year one runs from 20 January 00:00 to 21 January 00:00,
// the Xmas one from 21 January 00:00 to 22 January 00:00, so at midnight on the 21st both are set
// up. One second past the last midnight neither is, and the same day in 2025 gives nothing, so
// here the year counts.
TEST_F(RadyDayCheck, EverySeasonalWindowIsSetUpOnItsDayAndTheFirstInstantOfTheNext) {
    struct Case {
        DateTime now;
        bool xmas;
        bool newYear;
    };
    for (const Case& c :
         {Case{DateTime(2024, 1, 19, 23, 59, 59), false, false}, Case{DateTime(2024, 1, 20), false, true},
          Case{DateTime(2024, 1, 20, 18), false, true}, Case{DateTime(2024, 1, 21), true, true},
          Case{DateTime(2024, 1, 21, 18), true, false}, Case{DateTime(2024, 1, 22), true, false},
          Case{DateTime(2024, 1, 22, 0, 0, 1), false, false},
          Case{DateTime(2025, 1, 21, 12), false, false}}) {
        SCOPED_TRACE(c.now.ToTicksText());
        Restart();
        SetNow(c.now);
        StartHome();
        Run(0.1);
        EXPECT_EQ(Logged("XmasCardWindow.PUB_Init"), c.xmas);
        EXPECT_EQ(Logged("NewYearBounusWindow.PUB_Init"), c.newYear);
    }
}

// Opening a window stores its flag as false, and this is what keeps it from opening again. The end
// of the second one is exact: it shows at 23:59:59 on 1 January 2024 and no longer at 00:00 on the
// 2nd.
TEST_F(RadyDayCheck, TheInformationWindowsOpenOnceAndTheSecondIsOverFromItsLastDay) {
    struct Case {
        DateTime now;
        bool secondShown;
    };
    for (const Case& c : {Case{DateTime(2024, 1, 1, 23, 59, 59), true}, Case{DateTime(2024, 1, 2), false}}) {
        SCOPED_TRACE(c.now.ToTicksText());
        Restart();
        // Without this the first-play tutorial would start in place of the information windows.
        Save().SetBool("KeyFirstTutorial", false);
        SetNow(c.now);
        StartHomeAndSettle();
        EXPECT_TRUE(IsOn(Mng().m_InformationWind));
        // Read with a default of true, so the check passes only if false was really stored.
        EXPECT_FALSE(Prefs().GetBool("INFO4", true));
        EXPECT_FALSE(Prefs().GetBool("2INFO2", true));
        // The second window was turned on either way; only its day decides whether it shows.
        EXPECT_TRUE(IsOn(Mng().m_InformationWind2));
        // Looks at the body and not the switch, because a window that is over stays on but shows
        // nothing.
        EXPECT_EQ(Shown("Canvas/HomeWindows/InformationWind2/Body"), c.secondShown);
    }
}

// Starts from a save without the tutorial flag. The call must be absent after 0.9 seconds and
// present after 1.1, which brackets the one-second delay.
TEST_F(RadyDayCheck, TheFirstPlayTutorialStartsASecondLaterInsteadOfTheInformation) {
    StartHome();
    Run(0.9);
    EXPECT_FALSE(Logged("FirstTutorialManager.PUB_TutoStart"));
    Run(0.2);
    EXPECT_TRUE(Logged("FirstTutorialManager.PUB_TutoStart"));
    EXPECT_TRUE(Mng().m_FirstTutorialMode);
    for (const char* flag : {"LVBUG", "INFO3", "2INFO2"}) {
        EXPECT_FALSE(Prefs().GetBool(flag, true)) << flag;
    }
    // INFO4 is the flag that opening the first information window stores. It must not even exist
    // here, while the three flags above are stored as false without their windows having been
    // seen.
    EXPECT_FALSE(Prefs().HasKey("INFO4"));
    EXPECT_FALSE(IsOn(Mng().m_InformationWind));
}

// The stage keys count from 0, so KeyMainDgn11 is the twelfth. The run of 1.2 seconds gives a
// delayed start time to happen, and the uncleared case must stay silent for just as long.
TEST_F(RadyDayCheck, TheWorldTutorialFollowsTheTwelfthMainStage) {
    for (bool cleared : {false, true}) {
        Restart();
        Save().SetBool("KeyFirstTutorial", false);
        Save().SetBool("KeyMainDgn11", cleared);
        StartHome();
        Run(1.2);
        EXPECT_EQ(Logged("FirstTutorialManager.PUB_WorldEventStart"), cleared);
    }
}

// With the last reset on 31 May and the clock at 1 June the day changes, so the list holds the
// reset's own calls as well: the new shop stock, the quest update and the login bonus. The whole
// sequence is compared, so an added, missing or moved call to one of these windows fails.
TEST_F(RadyDayCheck, TheWindowsThatKeepDatesAreToldTheDayInOrderBeforeThePenaltyCheck) {
    LastReset(DateTime(2024, 5, 31));
    StartHomeAndSettle();
    const std::vector<std::string> expected = {"QuestWindow.PUB_Init",
                                               "PrezentWindow.PUB_Init",
                                               "DungeonWindow.PUB_SetEventData",
                                               "LoginBounusWindow.PUB_Init",
                                               "AllCharListWindow.PUB_Init",
                                               "FriendWindow.PUB_init",
                                               "ShopWindow.PUB_Init new",
                                               "QuestWindow.PUB_NormalUpdate",
                                               "LoginBounusWindow.PUB_GetLoginBounus",
                                               "QuestWindow.PUB_SetEventData",
                                               "RenkinWindow.PUB_Init"};
    EXPECT_EQ(CallsTo({"PrezentWindow", "DungeonWindow", "LoginBounusWindow", "AllCharListWindow",
                       "FriendWindow", "ShopWindow", "QuestWindow", "RenkinWindow"}),
              expected);
    EXPECT_EQ(Mng().m_Today, DateTime(2024, 6, 1, 12));
}

// Each backend step of the start-up can fail, answer without its payload or answer late; what opens,
// what never ran and whether the hub stays covered.
TEST_F(RadyDayCheck, EveryFailureOfTheStartUpChainStopsItWhereItHappens) {
    using K = BackendFault;
    // The loading loop and the cover are separate outcomes. A failure up to the server's time
    // leaves both in place; a later error stops the loop but keeps the cover; an answer that is
    // just late or empty in the last two steps lets the hub open.
    struct Case {
        const char* name;
        bool loggedIn;
        std::optional<BackendOp> op;
        BackendFault fault;
        bool errorWindow;
        bool dayCheckRan;  // the windows were told the day
        bool titleDataRequested;
        bool uncovered;
        bool loopRunning;
    };
    // One error shared by the three steps, so rows differ in where the chain breaks and not in
    // how.
    const auto fail = K::Fail(BackendErrorCode::ConnectionError);
    // An empty answer is fatal for the server's time, as there is no day to go by, but harmless
    // for user data and title data. The last row gets no answer at all: no error window opens, and
    // loop and cover both stay.
    const std::vector<Case> cases = {
        {"H0 not logged in", false, std::nullopt, {}, true, false, false, false, true},
        {"H1 error", true, BackendOp::GetServerTime, fail, true, false, false, false, true},
        {"H1 no time", true, BackendOp::GetServerTime, K::EmptyAnswer(), true, false, false, false, true},
        {"H1 late", true, BackendOp::GetServerTime, K::Late(30), false, true, true, true, false},
        {"H2 error", true, BackendOp::GetUserData, fail, true, true, false, false, false},
        {"H2 empty", true, BackendOp::GetUserData, K::EmptyAnswer(), false, true, true, true, false},
        {"H2 late", true, BackendOp::GetUserData, K::Late(30), false, true, true, true, false},
        {"H3 error", true, BackendOp::GetTitleData, fail, true, true, true, false, false},
        {"H3 empty", true, BackendOp::GetTitleData, K::EmptyAnswer(), false, true, true, true, false},
        {"H3 late", true, BackendOp::GetTitleData, K::Late(30), false, true, true, true, false},
        {"H3 never", true, BackendOp::GetTitleData, K::Never(), false, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Done by hand and not through Restart, because this class's SetUp logs in and the first
        // row must start without a session. The base SetUp is called by name to leave that login
        // out.
        TearDown();
        HomeFixture::SetUp();
        if (c.loggedIn) {
            LogIn();
        }
        if (c.op) {
            // Queued before the home starts, so that the start-up's own request meets the fault.
            Backend().Faults().Push(*c.op, c.fault);
        }
        StartHome();
        // A fixed time is long enough for the late answers and still ends in the row where the
        // answer does not come.
        Run(4.0);
        EXPECT_EQ(IsOn(Mng().m_LoadingLoopErrorWind), c.errorWindow);
        // One call from early in the day check and its last one: both present means that it ran
        // through, both absent that it did not begin.
        EXPECT_EQ(Logged("PrezentWindow.PUB_Init"), c.dayCheckRan);
        EXPECT_EQ(Logged("RenkinWindow.PUB_Init"), c.dayCheckRan);
        // Counts requests and not successes, so the rows where the title data fails or stays away
        // still expect 1, and a second try would show as 2.
        EXPECT_EQ(Backend().CallCount(BackendOp::GetTitleData), c.titleDataRequested ? 1 : 0);
        EXPECT_EQ(!CoverUp(), c.uncovered);
        EXPECT_EQ(Shown("Canvas/LoadingLoop"), c.loopRunning);
        // No reset either, when the chain stopped before the day was known.
        EXPECT_EQ(Save().HasKey("KeyTime"), c.dayCheckRan);
    }
}

// Only the exact text "true" suspends; "True" lets the player in just as "false" does. A suspended
// account must not go on to the title data, and the loading loop ends even though the cover stays.
TEST_F(RadyDayCheck, ASuspendedAccountStopsAtThePenaltyWindowWithTheHubCovered) {
    for (const char* pena : {"true", "True", "false"}) {
        SCOPED_TRACE(pena);
        Restart();
        ASSERT_TRUE(
            Backend().Store().WriteUserData(PlayerId(), {{"Pena", pena}}, UserDataPermission::Private, 0));
        StartHome();
        Run(4.0);
        const bool suspended = std::string(pena) == "true";
        EXPECT_EQ(IsOn(Mng().m_PenaltyWind), suspended);
        EXPECT_EQ(CoverUp(), suspended);
        EXPECT_FALSE(Shown("Canvas/LoadingLoop"));
        EXPECT_EQ(Backend().CallCount(BackendOp::GetTitleData), suspended ? 0 : 1);
    }
}

// Each key is handled by itself, and the flags are true only for the exact text "true". A missing
// banner key just leaves the gacha alone, while a list that is empty, malformed or of the wrong
// type is also logged.
TEST_F(RadyDayCheck, TheTitleDataSetTheEndlessRankingAndTheGachaBanners) {
    // Here banners tells two outcomes apart: -1 means that the gacha's PUB_Init is not called, and
    // then sp is not looked at.
    struct Case {
        const char* name;
        std::map<std::string, std::string> data;
        bool mente;
        std::string mugenVer;
        int banners;  // -1: the gacha is not set up
        bool sp;
        bool logged;
    };
    const std::string banner = R"({"Name":"A","SubName":"B","Pick":[1],"ID":[1,2],"Per":[5,5]})";
    const std::vector<Case> cases = {
        {"full",
         {{"RankMente", "true"},
          {"RankVer", "MugenRanking12"},
          {"GatyaMaster", "[" + banner + "," + banner + "]"},
          {"SPGatya", "true"}},
         true,
         "MugenRanking12",
         2,
         true,
         false},
        {"exact true only",
         {{"RankMente", "True"}, {"GatyaMaster", "[" + banner + "]"}, {"SPGatya", "TRUE"}},
         false,
         "",
         1,
         false,
         false},
        {"no banner key", {{"RankVer", "V"}}, false, "V", -1, false, false},
        {"an empty list", {{"GatyaMaster", "[]"}}, false, "", -1, false, true},
        {"not a list", {{"GatyaMaster", "{\"Name\":1"}}, false, "", -1, false, true},
        {"wrong field type", {{"GatyaMaster", R"([{"Name":5}])"}}, false, "", -1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // A copy of the seeded entries, so that removing them from the store does not disturb the
        // loop. They have to go, because a seeded key would otherwise answer for one that the row
        // leaves out.
        const std::map<std::string, std::string> seeded =
            Backend().Store().TitleData().value_or(std::map<std::string, std::string>{});
        for (const auto& [key, value] : seeded) {
            Backend().Store().RemoveTitleData(key);
        }
        for (const auto& [key, value] : c.data) {
            Backend().Store().SetTitleData(key, value);
        }
        // Created before the start-up, so that it catches what is logged while the title data is
        // read, and renewed in each round so that one row's text cannot count for the next.
        test::ClogCapture clog;
        StartHomeAndSettle();
        EXPECT_EQ(Logged("DungeonWindow.PUB_MugenMente"), c.mente);
        EXPECT_EQ(Mng().m_MugenVer, c.mugenVer);
        // The version is kept in two places, the home's manager and the static in DungeonData, and
        // both must agree, also when it is empty.
        EXPECT_EQ(DungeonData::m_MugenVer, c.mugenVer);
        EXPECT_EQ(Logged("GatyaWindow.PUB_Init"), c.banners >= 0);
        if (c.banners >= 0) {
            EXPECT_EQ(static_cast<int>(gatya->banners.size()), c.banners);
            EXPECT_EQ(gatya->sp, c.sp);
        }
        EXPECT_EQ(clog.Text().find("GatyaMaster") != std::string::npos, c.logged) << clog.Text();
        // A banner list the gacha cannot take never keeps the hub covered.
        EXPECT_FALSE(CoverUp());
    }
}

// The limit itself is still enough: 3072 MB gives no warning, 3071 does.
TEST_F(RadyDayCheck, LowStorageWarnsOnceUntilSwitchedOff) {
    struct Case {
        std::int64_t freeMB;
        bool warned;
    };
    for (const Case& c : {Case{3072, false}, Case{3071, true}}) {
        Restart();
        platform->Svc().Device().SetFreeStorageMB(c.freeMB);
        StartHomeAndSettle();
        EXPECT_EQ(IsOn(Mng().m_StorageErrorWind), c.warned) << c.freeMB;
    }
    // The warning's own button switches it off for good.
    Mng().BTN_StorageNone();
    EXPECT_FALSE(Save().GetBool("KeyStorage", true));
    Restart();
    platform->Svc().Device().SetFreeStorageMB(10);
    // Set by hand after the restart, so this part does not depend on the button's stored value
    // being carried over. With 10 MB free, the switch is the one thing that can hold the warning
    // back.
    Save().SetBool("KeyStorage", false);
    StartHomeAndSettle();
    EXPECT_FALSE(IsOn(Mng().m_StorageErrorWind));
}

// Time is measured from the title data's answer. The cover is still up 1.3 seconds later and gone
// by 1.6, which leaves room for the one-second wait and the fade.
TEST_F(RadyDayCheck, TheCoverFadesASecondAfterTheTitleDataAndTheMusicStarts) {
    NullAudioDevice& audio = platform->Svc().NullAudio();
    audio.RegisterClip(RadySceneBuilder::MUSIC_KEY, 60.0f);
    Save().SetBool("KeyFirstParty", false);
    StartHome();
    // Stops at the moment the request goes out, so that the times below do not depend on how long
    // the earlier steps took.
    ASSERT_TRUE(RunUntil([&] { return Backend().CallCount(BackendOp::GetTitleData) == 1; }, 1.0));
    Step();  // the answer
    EXPECT_FALSE(Shown("Canvas/LoadingLoop"));
    EXPECT_TRUE(CoverUp());
    Run(1.3);
    EXPECT_TRUE(CoverUp());
    // The reward must not be asked for while the cover is up, so the count stays at 0 until the
    // fade has ended.
    EXPECT_EQ(leaderboard->aroundRequests, 0);
    Run(0.3);
    EXPECT_FALSE(Shown("Canvas/LoadCover"));
    // Only then the ranking reward is looked up.
    EXPECT_EQ(leaderboard->aroundRequests, 1);
    GameObject* music = Find("Audio/BGM");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->GetComponent<AudioSource>()->IsPlaying());
}

// Positions count from 0 and ranks from 1, so position 9 is rank 10. The cases sit on both sides
// of each limit: up to rank 10 gives 50 gems, up to 100 gives 25, up to 1000 gives 10, and beyond
// that 5.
TEST_F(RadyDayCheck, TheRankingRewardGoesByRank) {
    struct Case {
        int position;
        std::string rank;
        int gems;
    };
    for (const Case& c : {Case{9, "10", 50}, Case{10, "11", 25}, Case{99, "100", 25}, Case{100, "101", 10},
                          Case{999, "1000", 10}, Case{1000, "1001", 5}}) {
        SCOPED_TRACE(c.position);
        Restart();
        Save().SetBool("KeyFirstParty", false);
        // The flag says that a reward is still to be looked up; paying it out clears the flag.
        Prefs().SetBool("KeyEien10", true);
        // The distance of 120 only has to differ from 0, which would give no reward.
        leaderboard->around = std::vector<LeaderboardEntry>{{c.position, "p", "P", 120}};
        NullAudioDevice& audio = platform->Svc().NullAudio();
        audio.RegisterClip("Assets/30_Audio/SE16.mp3", 1.0f);
        StartHomeAndSettle();
        EXPECT_TRUE(IsOn(Mng().m_RankingRewardWind));
        EXPECT_FALSE(IsOn(Mng().m_LoadingLoopEasyWind));
        EXPECT_EQ(TextAt("Canvas/HomeWindows/RankingRewardWind/RankText"), c.rank + " <size=50>位</size>");
        EXPECT_EQ(TextAt("Canvas/HomeWindows/RankingRewardWind/RewardText"), std::to_string(c.gems));
        // The player starts with 5 gems, so rank 10 ends at 55. The sum must be right in memory
        // and in the save, or the gems would be lost at the next start.
        EXPECT_EQ(Mng().PUB_GetJemCoin(), 5 + c.gems);
        EXPECT_EQ(Save().GetInt("KeyJemCoin", -1), 5 + c.gems);
        EXPECT_FALSE(Prefs().GetBool("KeyEien10", true));
        // Counts plays instead of looking for one, so that a sound played twice fails as well.
        int plays = 0;
        for (const auto& call : audio.Calls()) {
            plays +=
                call.op == NullAudioDevice::Op::Play && call.clipKey == "Assets/30_Audio/SE16.mp3" ? 1 : 0;
        }
        EXPECT_EQ(plays, 1);

        // The gems are already added by now; closing the window leads on to the item window that
        // names them.
        Mng().BTN_RewardClose();
        EXPECT_FALSE(IsOn(Mng().m_RankingRewardWind));
        EXPECT_TRUE(
            Logged("GetItemWindow.PUB_GetItemOpen ui/jem ジェムコイン " + std::to_string(c.gems) + "枚"));
    }
}

// An answer without a distance settles the matter and clears the flag. An error does not, so the
// flag stays and a later start can ask again.
TEST_F(RadyDayCheck, NoRankingRewardWithoutADistanceAndNoneTwice) {
    struct Case {
        const char* name;
        std::optional<std::vector<LeaderboardEntry>> around;
        bool fails;
        bool flagAfter;
    };
    // The first row has position 0, which by rank alone would earn 50 gems, so it shows that the
    // distance of 0 decides.
    const std::vector<Case> cases = {
        {"value 0", std::vector<LeaderboardEntry>{{0, "p", "P", 0}}, false, false},
        {"no entry", std::vector<LeaderboardEntry>{}, false, false},
        {"error", std::nullopt, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Save().SetBool("KeyFirstParty", false);
        Prefs().SetBool("KeyEien10", true);
        leaderboard->around = c.around;
        if (c.fails) {
            Backend().Faults().Push(BackendOp::GetLeaderboardAroundPlayer,
                                    BackendFault::Fail(BackendErrorCode::ConnectionError));
        }
        StartHomeAndSettle();
        EXPECT_EQ(leaderboard->aroundRequests, 1);
        EXPECT_FALSE(IsOn(Mng().m_RankingRewardWind));
        // The waiting window never stays up, and so never holds the back key.
        EXPECT_FALSE(IsOn(Mng().m_LoadingLoopEasyWind));
        // The default here is false, so the error row passes only if the flag is still stored as
        // true.
        EXPECT_EQ(Prefs().GetBool("KeyEien10", false), c.flagAfter);
        EXPECT_EQ(Mng().PUB_GetJemCoin(), 5);
    }
    // Flag cleared: the next start-up asks nothing.
    Restart();
    Save().SetBool("KeyFirstParty", false);
    Prefs().SetBool("KeyEien10", false);
    StartHomeAndSettle();
    // With the flag off the request itself is left out, not just its result ignored.
    EXPECT_EQ(leaderboard->aroundRequests, 0);
}

// Both mails share one body and differ in their subject. The login identifier is set to a known
// text first, so that its absence from the link can be checked.
TEST_F(RadyDayCheck, TheSupportMailNamesThePlayerIdAndNeverTheLoginIdentifier) {
    Prefs().SetLoginId("homefixture00001");
    DeviceInfo& device = platform->Svc().Device();
    device.SetAppVersion("1.2.3");
    device.SetBuildNumber("45");
    device.SetOperatingSystem("Linux 6.1");
    device.SetDeviceName("box");
    StartHome();
    Mng().m_SupportAddress = "support@example.com";
    Mng().BTN_Mail();
    Mng().BTN_Mail2();
    const std::vector<std::string>& links = platform->Svc().OpenedLinks().Opened();
    // Stops the test on a wrong count, because the lines below index both links.
    ASSERT_EQ(links.size(), 2u);
    const std::string body = "Ver：1.2.3(build:45)\nID：" + PlayerId() + "\nOS情報：Linux 6.1\n端末名：box";
    EXPECT_EQ(links[0], BuildMailLink("support@example.com",
                                      "「ヴェルノアヴァルナーズ」アカウント停止に関するお問い合わせ", body));
    EXPECT_EQ(links[1], BuildMailLink("support@example.com",
                                      "「ヴェルノアヴァルナーズ」ピックアップ補償に関するお問合せ", body));
    // States the rule by itself, apart from the full comparison above, so that it still holds if
    // the body's layout and its expected text are changed together.
    EXPECT_EQ(links[0].find("homefixture00001"), std::string::npos);
    EXPECT_NE(links[0].find(PlayerId()), std::string::npos);
}

}  // namespace
}  // namespace dg
