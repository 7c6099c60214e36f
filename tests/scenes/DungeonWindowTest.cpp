// The dungeon selection in the home scene: what is cleared, visible and playable, the day's events on
// the game clock, the seasonal objects, the tabs and the sorting.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/DungeonData.h"
#include "core/ParameterManager.h"
#include "hub/ports/IAllMonsterListWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/HitTest.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "scenes/DungeonWindowFixture.h"

namespace dg {
namespace {

using DungeonWindowTest = test::DungeonWindowFixture;

// Writes the save, starts the home scene and compares the dungeon window's panels, locks, texts
// and order with what that save should give. PUB_SetEventData takes the moment as an argument, so
// the date tests walk through days by calling it again and put the event panels away themselves
// between calls. Two small components replace the event shop and the kill counts, and have to be
// set before the call that uses them. Presses go straight to the window's handlers, except in the
// scrolling test, which looks up on the draw list what a press would reach.
bool Shown(const Ref<GameObject>& o) {
    return o->ActiveSelf();
}

// Stands in for the event shop, which the undersea event sets up.
class CountingShop : public Component, public ISuikaShopWindow {
public:
    // Counting the calls lets the test tell one set-up from none or from two.
    void PUB_Init() override { ++inits; }
    int inits = 0;
};

// Stands in for the monster encyclopedia's kill counts.
class ScriptedKills : public Component, public IAllMonsterListWindow {
public:
    void PUB_Init() override {}
    // Gives 1 for a listed id and 0 for the rest, which is enough as the window only tells killed
    // from not killed.
    [[nodiscard]] int PUB_KillData(int id) const override { return killed.count(id) > 0 ? 1 : 0; }
    std::set<int> killed;
};

TEST_F(DungeonWindowTest, AFreshSaveShowsTheFirstTwoDungeonsOfAWorldAndUnlocksInTurn) {
    // Written before StartHome, where the window takes the cleared dungeons from the save.
    platform->Save().SetBool("KeyMainDgn5", true);
    StartHome();
    DungeonWindow& dw = Dw();
    // Each world starts with its first dungeon playable and its second visible but locked, whether
    // or not the world itself can be reached yet.
    for (int first : DungeonWindow::WORLD_FIRST) {
        EXPECT_TRUE(dw.m_MainPanel[static_cast<std::size_t>(first)]->ActiveSelf()) << first;
        EXPECT_TRUE(dw.m_MainPanel[static_cast<std::size_t>(first + 1)]->ActiveSelf()) << first;
        EXPECT_TRUE(dw.m_MainBtn[static_cast<std::size_t>(first)]->Interactable()) << first;
        EXPECT_FALSE(dw.m_MainBtn[static_cast<std::size_t>(first + 1)]->Interactable()) << first;
    }
    // Neither dungeon 0 nor dungeon 1 is cleared, so the third one is not even visible.
    EXPECT_FALSE(dw.m_MainPanel[2]->ActiveSelf());
    // 5 cleared: 6 is playable, 7 visible but locked.
    EXPECT_TRUE(dw.m_MainBtn[6]->Interactable());
    EXPECT_FALSE(Shown(dw.m_MainLock[6]));
    EXPECT_TRUE(dw.m_MainPanel[7]->ActiveSelf());
    EXPECT_FALSE(dw.m_MainBtn[7]->Interactable());
    EXPECT_TRUE(Shown(dw.m_MainLock[7]));
    EXPECT_TRUE(dw.m_MainClear[5]->ActiveSelf());

    // Before dungeon 11 the main button opens world 0's list; the world map and world 6 stay shut.
    dw.BTN_MainWorldOpen();
    EXPECT_EQ(DungeonData::m_World, 0);
    EXPECT_TRUE(dw.m_MainStageWind->IsOn());
    EXPECT_FALSE(dw.m_MainWorldWind->IsOn());
    dw.BTN_MainMapOpen(6);
    // The refused press must not move the chosen world: it stays 0.
    EXPECT_EQ(DungeonData::m_World, 0);
    EXPECT_EQ(TakeToast(), "全大地をクリアすることで解放されます");
    // The endless entry waits for dungeon 11.
    EXPECT_TRUE(Shown(dw.m_MugenLock));
    EXPECT_FLOAT_EQ(dw.m_MugenLockAlp->Alpha(), 0.5f);
    // The entry is not just dimmed; pressing it is refused as well and names the dungeon to clear.
    dw.BTN_MugenOpen();
    EXPECT_EQ(TakeToast(),
              "<size=50>「メインダンジョン：アカシックレコード」\nをクリアする必要があります </size>");
    EXPECT_FALSE(dw.m_MugenWind->IsOn());
}

TEST_F(DungeonWindowTest, TheSealedLandOpensWithTheFiveLastDungeonsOfTheMiddleWorlds) {
    // World 0 ends at dungeon 11, and each of the next five ends nine further on, from 20 to 56.
    for (int d : {11, 20, 29, 38, 47, 56}) {
        platform->Save().SetBool("KeyMainDgn" + std::to_string(d), true);
    }
    StartHome();
    DungeonWindow& dw = Dw();
    EXPECT_EQ(dw.m_FuinText->GetText(), "封印の大地");
    EXPECT_FLOAT_EQ(dw.m_FuinAlpa->Alpha(), 1.0f);
    EXPECT_EQ(dw.m_FuinMat->MaterialKey(), "");
    for (int w = 0; w < 6; ++w) {
        EXPECT_TRUE(Shown(dw.m_MainWorldClear[static_cast<std::size_t>(w)])) << w;
    }
    // World 6 is open now, but being open does not mark it as cleared.
    EXPECT_FALSE(Shown(dw.m_MainWorldClear[6]));
    dw.BTN_MainWorldOpen();
    EXPECT_TRUE(dw.m_MainWorldWind->IsOn());
    dw.BTN_MainMapOpen(6);
    EXPECT_EQ(DungeonData::m_World, 6);
    // Just the list of the chosen world is shown, so the list of world 0 has to be off.
    EXPECT_TRUE(Shown(dw.m_MainTgtList[6]));
    EXPECT_FALSE(Shown(dw.m_MainTgtList[0]));
    // Close: first the list (back to the map), then the map.
    dw.m_OpenMode = 1;
    // The first close goes one step back and keeps m_OpenMode at 1; only the second, from the map,
    // ends the mode with 0.
    dw.BTN_Close();
    EXPECT_FALSE(dw.m_MainStageWind->IsOn());
    EXPECT_TRUE(dw.m_MainWorldWind->IsOn());
    EXPECT_EQ(dw.m_OpenMode, 1);
    dw.BTN_Close();
    EXPECT_FALSE(dw.m_MainWorldWind->IsOn());
    EXPECT_EQ(dw.m_OpenMode, 0);
}

// The three rows separate the gates. Event 2 follows dungeon 9 and not the rank, as rank 100
// without it stays locked. Event 21 opens between rank 99 and 100, and the big dungeons open by
// rank 99 but not at 69.
TEST_F(DungeonWindowTest, EventLevelsBigDungeonsAndTheRankGates) {
    struct Case {
        int rank;
        bool main9;
        bool level3Open;  // event 2
        bool level6Open;  // event 21
        bool bigOpen;
    };
    for (const Case c : {Case{69, false, false, false, false}, Case{99, true, true, false, true},
                         Case{100, false, false, true, true}}) {
        platform->Save().SetInt("KeyRank", c.rank);
        // Written in every round, false included, or the true of the second round would carry over
        // into the third.
        platform->Save().SetBool("KeyMainDgn9", c.main9);
        // With only 4 cleared, panels 4 and 5 show, while 1 and 6 stay hidden.
        platform->Save().SetBool("KeyBigDgn4", true);
        StartHome();
        DungeonWindow& dw = Dw();
        const std::string label = "rank " + std::to_string(c.rank);
        EXPECT_EQ(dw.m_EventBtn[2]->Interactable(), c.level3Open) << label;
        EXPECT_EQ(Shown(dw.m_EventLock[2]), !c.level3Open) << label;
        EXPECT_EQ(dw.m_EventBtn[21]->Interactable(), c.level6Open) << label;
        EXPECT_TRUE(dw.m_EventBtn[0]->Interactable()) << label;  // level 2 is never locked
        EXPECT_EQ(Shown(dw.m_BigLock), !c.bigOpen) << label;
        EXPECT_FLOAT_EQ(dw.m_BigLockAlp->Alpha(), c.bigOpen ? 1.0f : 0.5f) << label;
        dw.BTN_BigOpen();
        EXPECT_EQ(dw.m_BigWind->IsOn(), c.bigOpen) << label;
        EXPECT_EQ(TakeToast(), c.bigOpen ? "" : "<size=50>ギルドランクが70以上必要です！</size>") << label;
        // Big dungeon k shows when k or k - 1 is cleared; 0 always.
        EXPECT_TRUE(Shown(dw.m_BigPanel[0])) << label;
        EXPECT_FALSE(Shown(dw.m_BigPanel[1])) << label;
        EXPECT_TRUE(Shown(dw.m_BigPanel[4])) << label;
        EXPECT_TRUE(Shown(dw.m_BigPanel[5])) << label;
        EXPECT_FALSE(Shown(dw.m_BigPanel[6])) << label;
        EXPECT_TRUE(Shown(dw.m_BigClear[4])) << label;
    }
}

TEST_F(DungeonWindowTest, DatedEventsShowWithTheirRemainingTime) {
    StartHome();
    DungeonWindow& dw = Dw();
    const DateTime limit(2023, 8, 1);  // event 18's last instant
    struct Case {
        // The time left until the limit; a negative span is a moment after it.
        TimeSpan before;
        bool shown;
        std::string text;
    };
    // Units are cut down, not rounded: 27 hours give 1 day, and 5 hours 10 minutes give 5 hours.
    // The limit itself still counts as open and one minute later does not. 32 days before it is
    // 2023-06-30, the day before the event starts.
    const Case cases[] = {
        {TimeSpan::FromHours(27), true, "期間限定：残り 1 日"},
        {TimeSpan::FromMinutes(5 * 60 + 10), true, "期間限定：残り 5 時間"},
        {TimeSpan::FromMinutes(90), true, "期間限定：残り 30 分"},
        {TimeSpan::FromHours(1), true, "期間限定：残り 0 分"},
        {TimeSpan::FromHours(0), true, "期間限定：残り 0 分"},
        {TimeSpan::FromMinutes(-1), false, ""},
        {TimeSpan::FromDays(32), false, ""},  // before its start on 2023-07-01
    };
    for (const Case& c : cases) {
        // Panel and text are put back first, so that what is read comes from this moment alone and
        // not from the row before.
        dw.m_EventPanel[18]->SetActive(false);
        dw.m_LimitText[18]->SetText("");
        // 27 hours before the limit, for example, is 2023-07-30 21:00.
        dw.PUB_SetEventData(limit - c.before);
        EXPECT_EQ(Shown(dw.m_EventPanel[18]), c.shown) << c.text << " " << c.before.TotalMinutes();
        EXPECT_EQ(dw.m_LimitText[18]->GetText(), c.text) << c.before.TotalMinutes();
    }
    // Once the day is known, the tabs take the place of the load failure text.
    EXPECT_TRUE(Shown(dw.m_TabRootObj));
    EXPECT_FALSE(Shown(dw.m_LoadFailText));
}

TEST_F(DungeonWindowTest, TheDayShowsItsWeekdayEventAndTheDatedRowsOfToday) {
    StartHome();
    DungeonWindow& dw = Dw();
    struct Case {
        DateTime day;
        // The one panel of 0 to 2 that shows on that weekday: Monday and Friday give 0, Tuesday
        // and Saturday 1, Sunday 2.
        int weekdayPanel;
    };
    // 2023-07-30 is a Sunday.
    for (const Case c : {Case{DateTime(2023, 7, 30, 12), 2}, Case{DateTime(2023, 7, 31, 12), 0},
                         Case{DateTime(2023, 8, 1, 12), 1}, Case{DateTime(2023, 8, 5, 23, 59), 1},
                         Case{DateTime(2023, 8, 4), 0}}) {
        // All three go off first, or the panel of the day before would still count as shown.
        for (int i = 0; i < 3; ++i) {
            dw.m_EventPanel[static_cast<std::size_t>(i)]->SetActive(false);
        }
        dw.PUB_SetEventData(c.day);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Shown(dw.m_EventPanel[static_cast<std::size_t>(i)]), i == c.weekdayPanel)
                << c.day.Day() << " panel " << i;
        }
    }
    // Today: every dated row of the tables is over, the rows with only a start are open.
    HideEvents();
    // A date after every dated row has ended, which leaves the open-ended rows.
    dw.PUB_SetEventData(DateTime(2026, 12, 27, 10));
    // A row without an end shows its panel but gets no remaining time, so its limit text stays
    // empty.
    for (int i : {3, 11, 12, 13, 15, 16, 17, 21, 29}) {
        EXPECT_TRUE(Shown(dw.m_EventPanel[static_cast<std::size_t>(i)])) << i;
        EXPECT_EQ(dw.m_LimitText[static_cast<std::size_t>(i)]->GetText(), "") << i;
    }
    for (int i : {18, 22, 26, 27, 28, 30}) {
        EXPECT_FALSE(Shown(dw.m_EventPanel[static_cast<std::size_t>(i)])) << i;
    }
    // The shop button goes with event 22, which is over on this date.
    EXPECT_FALSE(Shown(dw.SuikaShopBtn));
}

TEST_F(DungeonWindowTest, SeasonalObjectsAndMusic) {
    StartHome();
    DungeonWindow& dw = Dw();
    struct Case {
        DateTime time;
        bool xmas;
        bool newYear;
        // The index into m_BGMs: 0 outside the seasons, 1 for Christmas, 2 for the New Year.
        int clip;
    };
    // The moments stand at the edges of the two seasons. Both include their last instant, so they
    // meet at midnight on the 21st, and Christmas still counts at midnight on the 22nd but not one
    // minute later.
    const Case cases[] = {
        {DateTime(2024, 1, 19, 23, 59), false, false, 0}, {DateTime(2024, 1, 20), false, true, 2},
        {DateTime(2024, 1, 21), true, true, 2},  // both: the New Year wins
        {DateTime(2024, 1, 21, 12), true, false, 1},      {DateTime(2024, 1, 22), true, false, 1},
        {DateTime(2024, 1, 22, 0, 1), false, false, 0},
    };
    for (const Case& c : cases) {
        // Nothing is put back between the rows, so the call also has to switch off what an earlier
        // moment switched on, such as the New Year objects at noon on the 21st.
        dw.PUB_SetEventData(c.time);
        const std::string label = std::to_string(c.time.Day()) + " " + std::to_string(c.time.Hour());
        EXPECT_EQ(Shown(dw.m_XmasObj), c.xmas) << label;
        EXPECT_EQ(Shown(dw.m_XmasBtn), c.xmas) << label;
        EXPECT_EQ(Shown(dw.m_NYearObj), c.newYear) << label;
        EXPECT_EQ(Shown(dw.m_NYearBtn), c.newYear) << label;
        EXPECT_EQ(Shown(dw.m_NYearTileExa), c.newYear) << label;
        // The two tile objects take turns: the normal one shows exactly when the New Year one does
        // not.
        EXPECT_EQ(Shown(dw.m_NYearTileNormal), !c.newYear) << label;
        EXPECT_EQ(dw.m_BGMAudio->Clip(), dw.m_BGMs[static_cast<std::size_t>(c.clip)]) << label;
    }
}

// Calls the day's set-up once after the event and once during it, to show that shop, button and
// slider are touched only while it is open.
TEST_F(DungeonWindowTest, TheUnderseaEventSetsUpItsShopAndDepthWhileOpen) {
    platform->Save().SetInt("KaiteiValKey", 400);
    StartHome();
    DungeonWindow& dw = Dw();
    auto* shop = engine.CreateObject("Shop")->AddComponent<CountingShop>();
    // Set after StartHome, so whatever the scene set up at its own start is not in the count.
    dw.m_SuikaShopWind = shop;

    dw.PUB_SetEventData(DateTime(2023, 9, 29));  // a day after it closed
    EXPECT_EQ(shop->inits, 0);
    EXPECT_FALSE(Shown(dw.SuikaShopBtn));
    EXPECT_FLOAT_EQ(dw.m_LevelSlider->Value(), dw.m_LevelSlider->MinValue()) << "the scene's value";

    // 21:00 with 3 hours left puts the limit at midnight, the start of 2023-09-28.
    dw.PUB_SetEventData(DateTime(2023, 9, 27, 21));
    EXPECT_EQ(shop->inits, 1);
    EXPECT_TRUE(Shown(dw.SuikaShopBtn));
    EXPECT_TRUE(Shown(dw.m_EventPanel[22]));
    EXPECT_EQ(dw.m_LimitText[22]->GetText(), "期間限定：残り 3 時間");
    // The saved 400 m is level 4, and the stamina shown comes from that same row of m_Monsters.
    EXPECT_EQ(dw.m_Level, 4);
    EXPECT_EQ(dw.m_LevelText->GetText(), "400m");
    EXPECT_EQ(dw.m_NanidText->GetText(), "魔王級ダンジョン");
    EXPECT_EQ(dw.m_StaminaText->GetText(), std::to_string(dw.m_Monsters[4].stamina));
    // The cave's panel opens the level window, not a check window.
    dw.BTN_SelectEventStage(22);
    EXPECT_TRUE(dw.m_LevelWind->IsOn());
    EXPECT_FALSE(dw.m_EXEventCheckWind->IsOn());
    EXPECT_EQ(dw.m_DnIdx, 22);
}

TEST_F(DungeonWindowTest, NoSavedDepthStartsAtTheShallowestLevelAndTheSliderMovesTheTexts) {
    StartHome();
    DungeonWindow& dw = Dw();
    // Called directly, so the depth is set up without the event having to be open.
    dw.LimitEventInit();
    EXPECT_FLOAT_EQ(dw.m_LevelSlider->Value(), 100.0f);
    EXPECT_EQ(dw.m_Level, 0);
    EXPECT_EQ(dw.m_NanidText->GetText(), "上級ダンジョン");
    // The level numbers do not follow the depth in order: 545 m and 561 m are level 8, while 555 m
    // between them is 7. A new depth therefore needs its level looked up, not worked out from its
    // neighbours.
    const struct {
        float depth;
        int level;
        const char* name;
    } cases[] = {{160, 0, "上級ダンジョン"},     {161, 1, "悪魔級ダンジョン"},
                 {401, 3, "魔王級ダンジョン"},   {545, 8, "超魔王級ダンジョン"},
                 {555, 7, "超魔王級ダンジョン"}, {561, 8, "超魔王級ダンジョン"}};
    for (const auto& c : cases) {
        dw.m_LevelSlider->SetValue(c.depth);  // the slider's change runs the level change
        EXPECT_EQ(dw.m_Level, c.level) << c.depth;
        // The text shows whole metres, so the float is cut to an int before it is compared.
        EXPECT_EQ(dw.m_LevelText->GetText(), std::to_string(static_cast<int>(c.depth)) + "m");
        EXPECT_EQ(dw.m_NanidText->GetText(), c.name) << c.depth;
    }
}

TEST_F(DungeonWindowTest, TheMonsterListNamesOnlyWhatWasKilled) {
    StartHome();
    DungeonWindow& dw = Dw();
    // Three ids in a row with only the middle one killed, so the list has an unknown name on each
    // side of a known one.
    const int a = 341, b = 342, c = 343;
    // The ids index m_MonsterInfo below, so the test stops here if the table is too short.
    ASSERT_GT(Mng().m_PrmMng->m_MonsterInfo.size(), static_cast<std::size_t>(c));
    auto* kills = engine.CreateObject("Kills")->AddComponent<ScriptedKills>();
    kills->killed = {b};
    // Has to be in place before LimitEventInit, which reads the kill counts.
    Mng().m_AllMonsterWind = kills;
    // No depth is saved, so level 0 is chosen and its row is the one shown.
    dw.m_Monsters[0].idx = {a, b, c};
    dw.LimitEventInit();
    EXPECT_EQ(dw.m_MonsterText->GetText(), "？？？ / " + Mng().m_PrmMng->m_MonsterInfo[b].Name + " / ？？？");
    // The kill counts are read once per home scene, at the set-up.
    kills->killed = {a, b, c};
    // A level change builds the text again from the counts already read, so the new kills do not
    // show.
    dw.PUB_LevelChange();
    EXPECT_EQ(dw.m_MonsterText->GetText(), "？？？ / " + Mng().m_PrmMng->m_MonsterInfo[b].Name + " / ？？？");
    // With both lists empty, the text has to be empty too, without a leftover separator.
    dw.m_Monsters[0].idx.clear();
    dw.m_Monsters[0].rst.clear();
    dw.PUB_LevelChange();
    EXPECT_EQ(dw.m_MonsterText->GetText(), "");
}

// Checks the layout first and the saved open state after it, as a closed tab still has its panels
// laid out.
TEST_F(DungeonWindowTest, TabsLayOutTheShownPanelsAndKeepTheirOpenState) {
    platform->Save().SetBool("KeyDgnTab1", false);
    platform->Save().SetBool("KeyDgnTab4", true);
    // The eleven events of tab 1; all of them have to be cleared for the tab to get its mark.
    for (int j : {3, 4, 5, 6, 7, 8, 9, 10, 14, 19, 20}) {
        platform->Save().SetBool("KeyEventDgn" + std::to_string(j), true);
    }
    StartHome();
    DungeonWindow& dw = Dw();
    HideEvents();
    dw.PUB_SetEventData(DateTime(2026, 12, 27, 10));  // a Sunday: the weekday tab shows panel 2 alone

    const ST_CATEGORY_DUN& weekday = dw.m_TabCate[0];
    // A hidden panel takes no room: panel 2 is the third of its tab but stands at the top, its
    // centre half of 300 below the edge.
    EXPECT_FLOAT_EQ(dw.m_EventPanel[2]->GetTransform().AnchoredPosition().y, -150.0f);
    EXPECT_FLOAT_EQ(weekday.Tra->GetTransform().SizeDelta().y, 300.0f);
    EXPECT_FALSE(Shown(weekday.Clear));
    // The always-open tab: eleven panels one under the other, every one cleared.
    const ST_CATEGORY_DUN& standing = dw.m_TabCate[1];
    // Each panel is 300 high, so the last of the eleven has its centre at -150 - 3000 = -3150, and
    // its lower edge meets the tab's height of 3300.
    for (std::size_t n = 0; n < standing.Panel.size(); ++n) {
        EXPECT_FLOAT_EQ(standing.Panel[n]->GetTransform().AnchoredPosition().y,
                        -150.0f - 300.0f * static_cast<float>(n));
    }
    EXPECT_FLOAT_EQ(standing.Tra->GetTransform().SizeDelta().y, 300.0f * 11);
    EXPECT_TRUE(Shown(standing.Clear));
    // Saved closed: the icon is off and the body hidden, the header stays.
    EXPECT_TRUE(Shown(dw.m_TabBtns[1]));
    EXPECT_FALSE(dw.m_TabBtnIcon[1]->Enabled());
    EXPECT_FALSE(Shown(dw.m_TabBodys[1]));
    // The seasonal tab has nothing today: header and body go although it is saved open.
    EXPECT_FALSE(Shown(dw.m_TabBtns[4]));
    EXPECT_FALSE(Shown(dw.m_TabBodys[4]));

    // One press flips icon, body and saved state together, and the next press flips them back.
    dw.BTN_TabOpen(1);
    EXPECT_TRUE(dw.m_TabBtnIcon[1]->Enabled());
    EXPECT_TRUE(Shown(dw.m_TabBodys[1]));
    // The default is the opposite of what is expected, so a key that was never written fails the
    // check.
    EXPECT_TRUE(platform->Save().GetBool("KeyDgnTab1", false));
    dw.BTN_TabOpen(1);
    EXPECT_FALSE(Shown(dw.m_TabBodys[1]));
    EXPECT_FALSE(platform->Save().GetBool("KeyDgnTab1", true));
}

TEST_F(DungeonWindowTest, TheEventTabsStandInAScrollingColumnAndEveryShownDungeonTakesAPressInView) {
    StartHome();
    // What stands over the hub on a first start is put away, as a player closes it first.
    for (const char* over : {"Canvas/TutoBackChar", "Canvas/Windows/FirstTutoObjs",
                             "Canvas/Windows/LoginBonusWind", "Canvas/HomeWindows/InformationWind"}) {
        // A press goes to what lies on top, so any of these left active could take it in place of
        // a dungeon button.
        engine.Find(over)->SetActive(false);
    }
    DungeonWindow& dw = Dw();
    dw.PUB_Open();
    dw.m_EventWind->TurnOn();
    HideEvents();
    dw.PUB_SetEventData(DateTime(2026, 12, 27, 10));
    auto* scroll = dw.m_EventWind->GetGameObject().GetComponent<ScrollRect>();
    // Stops here on null, as the loop below uses the pointer.
    ASSERT_NE(scroll, nullptr);
    // Every tab open, then one closed again: the column follows both, and scrolled from its top to its
    // end it shows every dungeon at its full size, each taking a press where it is drawn.
    for (const int closed : {-1, 1}) {
        SCOPED_TRACE(closed);
        // BTN_TabOpen toggles, so it closes tab 1 only because the tab is open in the first round;
        // -1 leaves all tabs as they are.
        if (closed >= 0) {
            dw.BTN_TabOpen(closed);
        }
        // Holds the dungeons drawn and unlocked at any scroll step, while pressed holds those that
        // also took a press. They are sets because one dungeon turns up in several steps.
        std::set<std::size_t> open;
        std::set<std::size_t> pressed;
        constexpr int STEPS = 24;
        for (int step = 0; step <= STEPS; ++step) {
            // 1 is the top and 0 the end: step 0 gives 1, step 12 gives 0.5 and step 24 gives 0.
            scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(step) / STEPS);
            // One frame lets the column follow the new position before the draw list is built from
            // it.
            engine.Step(1.0 / 60.0);
            const DrawList list = DrawList::Build(engine);
            std::vector<CanvasRect> headers;
            for (std::size_t t = 0; t < dw.m_TabBtns.size(); ++t) {
                // A header that is not drawn has no item and is left out, such as the seasonal
                // tab, which has nothing on this date.
                if (const DrawList::Item* drawn = list.Find(dw.m_TabBtns[t]->GetComponent<Image>())) {
                    for (const CanvasRect& other : headers) {
                        // Headers that only touch share an area without width or height, which
                        // does not count as an overlap.
                        const CanvasRect both = drawn->rect.Intersect(other);
                        EXPECT_FALSE(both.width > 0 && both.height > 0) << "tab " << t << " overlaps another";
                    }
                    headers.push_back(drawn->rect);
                }
            }
            for (std::size_t i = 0; i < dw.m_EventBtn.size(); ++i) {
                Button* play = dw.m_EventBtn[i].Get();
                const DrawList::Item* drawn =
                    play != nullptr ? list.Find(play->GetGameObject().GetComponent<Image>()) : nullptr;
                if (drawn == nullptr || Shown(dw.m_EventLock[i])) {
                    continue;  // a locked dungeon's lock lies over its button
                }
                // Entered before the test for being in view, so a dungeon that is drawn but never
                // scrolls fully into view stays out of pressed and fails the comparison at the
                // end.
                open.insert(i);
                const CanvasRect& r = drawn->rect;
                EXPECT_FLOAT_EQ(r.height, 120.0f) << "event " << i << " is drawn at its own size";
                // The whole button has to lie inside its clip, or its centre might be cut off and
                // the press would land elsewhere.
                if (r.y < drawn->clip.y || r.y + r.height > drawn->clip.y + drawn->clip.height) {
                    continue;  // scrolled out of the view, or part way
                }
                const HitTest::Result hit = HitTest::At(list, {r.x + r.width / 2, r.y + r.height / 2});
                EXPECT_EQ(hit.target, &play->GetGameObject())
                    << "event " << i << " at y " << r.y << " reaches "
                    << (hit.hit ? hit.hit->Path() : "nothing");
                pressed.insert(i);
            }
        }
        EXPECT_EQ(pressed, open) << "every open dungeon comes into view";
        // Two empty sets are equal too, so the first round also demands that at least one dungeon
        // was open.
        if (closed < 0) {
            EXPECT_GT(open.size(), 0u);  // with tab 1 closed, what is left today is locked
        }
    }
}

// Gives each handle's place among its siblings, in table order: three handles in reverse read 2,
// 1, 0.
std::vector<std::size_t> Order(const std::vector<Ref<GameObject>>& handles) {
    std::vector<std::size_t> order;
    for (const auto& h : handles) {
        order.push_back(h->SiblingIndex());
    }
    return order;
}

TEST_F(DungeonWindowTest, SortingTwiceRestoresTableOrderAndTheSaveFollowsEachPress) {
    // Saved before StartHome, so the big list is turned round at the start without any press.
    platform->Save().SetBool("KeyDgnSort4", true);  // the big list comes back reversed
    StartHome();
    DungeonWindow& dw = Dw();
    for (std::size_t k = 0; k < dw.m_BigSort.size(); ++k) {
        EXPECT_EQ(dw.m_BigSort[k]->SiblingIndex(), dw.m_BigSort.size() - 1 - k) << k;
    }
    // m_OpenMode tells the sort button which list it works on, and the number in the save key is
    // the same mode.
    const struct {
        int openMode;
        const char* key;
        std::vector<Ref<GameObject>>* handles;
    } lists[] = {{4, "KeyDgnSort4", &dw.m_BigSort},
                 {2, "KeyDgnSort2", &dw.m_EventSortUp},
                 {1, "KeyDgnSort1", &dw.m_MainSort}};
    for (const auto& list : lists) {
        // Lists may start either way round, so the checks follow the flip from the state found
        // here instead of a fixed direction.
        const bool saved = platform->Save().GetBool(list.key, false);
        const std::vector<std::size_t> before = Order(*list.handles);
        dw.m_OpenMode = list.openMode;
        dw.BTN_DungeonSort();
        // The default is the old value, so a press that saves nothing fails here; the check after
        // the second press works the same way.
        EXPECT_EQ(platform->Save().GetBool(list.key, saved), !saved) << list.key;
        const std::vector<std::size_t> flipped = Order(*list.handles);
        EXPECT_NE(flipped, before) << list.key;
        // The event list moves its five tabs, not single dungeons: tab 0 ends at place 6 and tab 4
        // at place 2, as the fixed children keep 0 and 1.
        if (list.openMode == 2) {
            // Behind the list's two fixed children, the tabs in reverse.
            EXPECT_EQ(flipped, (std::vector<std::size_t>{6, 5, 4, 3, 2}));
        }
        dw.BTN_DungeonSort();
        EXPECT_EQ(platform->Save().GetBool(list.key, !saved), saved) << list.key;
        EXPECT_EQ(Order(*list.handles), before) << list.key;
    }
    // Within a world the main list runs backwards once reversed.
    dw.BTN_DungeonSort();
    // The mode is still 1 from the table's last row, so the press above turned the main list.
    // World 0 holds 0 to 11, and 57 to 62 lie in world 6; both are turned within themselves.
    EXPECT_LT(dw.m_MainSort[11]->SiblingIndex(), dw.m_MainSort[0]->SiblingIndex());
    EXPECT_LT(dw.m_MainSort[62]->SiblingIndex(), dw.m_MainSort[57]->SiblingIndex());
    dw.m_OpenMode = 3;
    dw.BTN_DungeonSort();  // the endless window has no list to sort
    // Still true from the press in mode 1, which shows that the press in mode 3 did not flip the
    // main list's flag.
    EXPECT_TRUE(platform->Save().GetBool("KeyDgnSort1", false));
}

}  // namespace
}  // namespace dg
