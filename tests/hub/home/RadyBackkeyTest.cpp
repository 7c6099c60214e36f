// The home back key: one action per release, by the fixed priority list, with the close sound after
// every action but a block, and the title reached from the loading error and the day change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/home/HomeFixture.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/services/NullAudioDevice.h"

namespace dg {
namespace {

using test::HomeFixture;
using B = RadyBackkeyManager;
using WindowField = Ref<UIWindow> B::*;
using ObjectField = Ref<GameObject> B::*;

// Drives the manager's back-key handling through pointers to its members, so that a table row can
// name the windows and objects that are on before a press. The fixture starts the home, makes sure
// the listed fields hold something and turns them off. A test then turns on what it needs, presses
// through Back, and reads the outcome from the windows' own switches, m_Exec, the shared call log
// and the audio device's recorded calls. A sound is played on a later step than the press that
// asked for it, so it is counted after a Step or Run.
const std::string SE_CLOSE = "Assets/30_Audio/SE1.mp3";

// Every window of the list; the ones the home does not build yet are made by the test.
const std::vector<WindowField> ALL_WINDOWS = {&B::m_NetworkErrorWind,
                                              &B::m_LoopWind,
                                              &B::m_StaminaMaxWind,
                                              &B::m_GetItemWind,
                                              &B::m_DayChangeWind,
                                              &B::m_RenkinErrorWind,
                                              &B::m_EmptyWind,
                                              &B::m_PartyErrorWind,
                                              &B::m_LoginBonusWind,
                                              &B::m_InfoWind,
                                              &B::m_ReviewWind,
                                              &B::m_AllListCharDetailWind,
                                              &B::m_AllListMonsterDetailWind,
                                              &B::m_AllListWeponDetailWind,
                                              &B::m_AllListWind,
                                              &B::m_ItemDetailWind,
                                              &B::m_ItemCheckSellWind,
                                              &B::m_ItemSelectWind,
                                              &B::m_ItemSortWind,
                                              &B::m_ItemWind,
                                              &B::m_WeponDetailCheckSellWind,
                                              &B::m_WeponDetailCheckWind,
                                              &B::m_WeponDetailWind,
                                              &B::m_WeponSelectWind,
                                              &B::m_WeponSortWind,
                                              &B::m_WeponCheckSellWind,
                                              &B::m_WeponWind,
                                              &B::m_MenuPartyDetailEpicWind,
                                              &B::m_MenuPartyDetailLVMAXWind,
                                              &B::m_MenuPartyDetailWind,
                                              &B::m_PartySelectWind,
                                              &B::m_PartySortWind,
                                              &B::m_PartyDetailCheckSellWind,
                                              &B::m_PartyDetailLVMAXWind,
                                              &B::m_PartyDetailWind,
                                              &B::m_PartyCheckSellWind,
                                              &B::m_PartyEpicChangeWind,
                                              &B::m_PartyCheckGouseiWind,
                                              &B::m_PartyGouseiResultWind,
                                              &B::m_PartyWind,
                                              &B::m_GuildUpdateWind,
                                              &B::m_WeponFullWind,
                                              &B::m_ItemFullWind,
                                              &B::m_CharFullWind,
                                              &B::m_QuestWind,
                                              &B::m_ShopItemDetailWind,
                                              &B::m_ShopWeponDetailWind,
                                              &B::m_ShopWind,
                                              &B::m_TutorialWind1,
                                              &B::m_TutorialWind2,
                                              &B::m_TutorialWind3,
                                              &B::m_TutorialWind4,
                                              &B::m_TutorialWind5,
                                              &B::m_TutorialWind6,
                                              &B::m_TutorialWind7,
                                              &B::m_TutorialWind8,
                                              &B::m_TutorialWind,
                                              &B::m_PrezentDetailWind,
                                              &B::m_PrezentWind,
                                              &B::m_ConfigWind,
                                              &B::m_ReplayWind,
                                              &B::m_EXBigCheckWind,
                                              &B::m_EXEventCheckWind,
                                              &B::m_EventCheckWind,
                                              &B::m_MainCheckWind,
                                              &B::m_DungeonWind,
                                              &B::m_GatyaResultWind,
                                              &B::m_GatyaWariaiFWind,
                                              &B::m_GatyaWariai1Wind,
                                              &B::m_GatyaWariaiSPWind,
                                              &B::m_GatyaFullWind,
                                              &B::m_GatyaEmptyWind,
                                              &B::m_GatyaFreeWind,
                                              &B::m_GatyaMultiWind,
                                              &B::m_GatyaSingleWind,
                                              &B::m_GatyaWind,
                                              &B::m_RenkinDetailWind,
                                              &B::m_RenkinCheckWind,
                                              &B::m_RenkinWind,
                                              &B::m_BoxWind,
                                              &B::m_EndWind};
// Plain objects whose active state steers the key beside the windows. The first four pick between
// outcomes while a window is on, as rows 14 and 24 of the table show; m_FirstObj holds the key
// with no window on at all, as in row 31.
const std::vector<ObjectField> BUTTONS = {&B::m_BoxFullAllReleaseBtn, &B::m_DetailCloseBtn,
                                          &B::m_GouseiCloseBtn, &B::m_GatyaResultOKBtn, &B::m_FirstObj};

// Gives each press the same starting point: the fields in ALL_WINDOWS and BUTTONS are set and off,
// and the log is empty. The tests dereference these fields without a null check, and OpenWindows
// looks at ALL_WINDOWS alone, so a window used in a new row must be in that list first.
class RadyBackkey : public HomeFixture {
protected:
    // The order matters: the start-up runs first and fills the manager's fields, then the null
    // ones are given a window, and last everything is turned off. Filling the gaps before the
    // start-up would leave nothing to tell which windows the home really builds.
    void SetUp() override {
        HomeFixture::SetUp();
        LogIn();
        Returning();
        // Registered under the same key that CloseSounds looks for, and before the home starts.
        platform->Svc().NullAudio().RegisterClip(SE_CLOSE, 1.0f);
        StartHomeAndSettle();
        // The home as the player meets it: uncovered, nothing open.
        for (WindowField w : ALL_WINDOWS) {
            // A window the start-up built is kept, so the press meets the real one. A null field
            // gets a small window under a holder of its own.
            if (!(backKey->*w)) {
                GameObject* holder = engine.CreateObject("TestWindow");
                backKey->*w = UIBuilder::AddWindow(*holder, "Window", {0.0f, 0.0f, 10.0f, 10.0f});
            }
            (backKey->*w)->TurnOff();
        }
        // Unlike the windows, these are replaced even when the start-up has set them, so a row
        // switches a bare object on and off instead of a real button.
        for (ObjectField o : BUTTONS) {
            backKey->*o = engine.CreateObject("TestObject");
            (backKey->*o)->SetActive(false);
        }
        // Cleared after the start-up, because the table test takes the last log entry as the
        // operation the press called; a leftover start-up call would be mistaken for it.
        log->clear();
    }
    // Counts over the device's whole record and not since the last call, so a caller compares with
    // an earlier count or knows that none was played before.
    int CloseSounds() {
        int n = 0;
        for (const auto& call : platform->Svc().NullAudio().Calls()) {
            // Both the operation and the clip key must match, so other sounds and other operations
            // on the close clip add nothing.
            n += call.op == NullAudioDevice::Op::Play && call.clipKey == SE_CLOSE ? 1 : 0;
        }
        return n;
    }
    // Asks each window for its own switch and not for its visibility: a window that is on under an
    // inactive parent is reported too.
    std::vector<WindowField> OpenWindows() {
        std::vector<WindowField> open;
        for (WindowField w : ALL_WINDOWS) {
            if ((backKey->*w)->IsOn()) {
                open.push_back(w);
            }
        }
        return open;
    }
};

// Most rows turn on a second entry further down the list as well, so that a pass shows the order
// and not just the reaction. The number in a row's name is the entry's place in the list; rows
// sharing a number are variants of one entry.
TEST_F(RadyBackkey, OneReleaseActsOnTheTopmostEntryOfTheList) {
    // The fields open and shown are the state before the press, the rest is the outcome. A
    // blocking row has nothing closed, no call and both flags false. A row with a call may have
    // nothing in closed, since there the logged call is what is expected and the window stays on.
    struct Case {
        const char* name;
        std::vector<WindowField> open;
        std::vector<ObjectField> shown;
        std::vector<WindowField> closed;  // turned off by the press; every other open window stays
        std::string call;                 // the window operation it pressed, if any
        bool sound;
        // True means the press starts the way to the title: m_Exec goes false, the cover shows,
        // and the windows in open stay on.
        bool title;
    };
    // Row 14 shows how objects rank under one window: m_BoxFullAllReleaseBtn with m_GouseiCloseBtn
    // gives BTN_Sell, m_DetailCloseBtn with m_GouseiCloseBtn gives a sound but no call,
    // m_GouseiCloseBtn alone gives BTN_GouseiClose, and none gives BTN_Close. In row 24 a result
    // window without m_GatyaResultOKBtn blocks the key, and the gacha window under it gets no
    // call.
    const std::vector<Case> cases = {
        {"1 loading error, over a loading indicator",
         {&B::m_NetworkErrorWind, &B::m_LoopWind},
         {},
         {},
         "",
         true,
         true},
        {"2 loading indicator", {&B::m_LoopWind, &B::m_StaminaMaxWind}, {}, {}, "", false, false},
        {"3 stamina refilled over the popup",
         {&B::m_StaminaMaxWind, &B::m_GetItemWind},
         {},
         {&B::m_StaminaMaxWind},
         "",
         true,
         false},
        {"3 the popup over the quests",
         {&B::m_GetItemWind, &B::m_QuestWind},
         {},
         {&B::m_GetItemWind},
         "",
         true,
         false},
        {"4 day change", {&B::m_DayChangeWind, &B::m_EmptyWind}, {}, {}, "", true, true},
        {"5 notices", {&B::m_EmptyWind, &B::m_PartyErrorWind}, {}, {&B::m_EmptyWind}, "", true, false},
        {"6 login bonus",
         {&B::m_LoginBonusWind},
         {},
         {&B::m_LoginBonusWind},
         "LoginBounusWindow.BTN_GetItemView",
         true,
         false},
        {"7 information", {&B::m_InfoWind, &B::m_ReviewWind}, {}, {&B::m_InfoWind}, "", true, false},
        {"8 encyclopedia",
         {&B::m_AllListWeponDetailWind, &B::m_AllListWind},
         {},
         {&B::m_AllListWeponDetailWind},
         "",
         true,
         false},
        {"9 item box", {&B::m_ItemSortWind, &B::m_ItemWind}, {}, {&B::m_ItemSortWind}, "", true, false},
        {"10 weapon box", {&B::m_WeponWind}, {}, {&B::m_WeponWind}, "", true, false},
        {"11 party detail",
         {&B::m_MenuPartyDetailLVMAXWind, &B::m_MenuPartyDetailWind},
         {},
         {&B::m_MenuPartyDetailLVMAXWind},
         "",
         true,
         false},
        {"12 character box windows",
         {&B::m_PartyCheckGouseiWind, &B::m_PartyWind},
         {},
         {&B::m_PartyCheckGouseiWind},
         "",
         true,
         false},
        {"13 fusion result",
         {&B::m_PartyGouseiResultWind, &B::m_PartyWind},
         {},
         {&B::m_PartyGouseiResultWind},
         "CharcterListWindow.BTN_GouseiEnd",
         true,
         false},
        {"14 box-full sale",
         {&B::m_PartyWind},
         {&B::m_BoxFullAllReleaseBtn, &B::m_GouseiCloseBtn},
         {},
         "CharcterListWindow.BTN_Sell",
         true,
         false},
        {"14 detail shown",
         {&B::m_PartyWind},
         {&B::m_DetailCloseBtn, &B::m_GouseiCloseBtn},
         {},
         "",
         true,
         false},
        {"14 fusion mode",
         {&B::m_PartyWind},
         {&B::m_GouseiCloseBtn},
         {},
         "CharcterListWindow.BTN_GouseiClose",
         true,
         false},
        {"14 the box",
         {&B::m_PartyWind, &B::m_QuestWind},
         {},
         {},
         "CharcterListWindow.BTN_Close",
         true,
         false},
        {"15 guild upgrade",
         {&B::m_GuildUpdateWind, &B::m_QuestWind},
         {},
         {&B::m_GuildUpdateWind},
         "",
         true,
         false},
        {"16 box full, over lower windows",
         {&B::m_ItemFullWind, &B::m_QuestWind, &B::m_GatyaWind},
         {},
         {},
         "",
         false,
         false},
        {"17 quests", {&B::m_QuestWind, &B::m_ShopWind}, {}, {&B::m_QuestWind}, "", true, false},
        {"18 shop detail",
         {&B::m_ShopWeponDetailWind, &B::m_ShopWind},
         {},
         {&B::m_ShopWeponDetailWind},
         "",
         true,
         false},
        {"18 shop", {&B::m_ShopWind}, {}, {}, "ShopWindow.BTN_Close", true, false},
        {"19 tutorial page",
         {&B::m_TutorialWind7, &B::m_TutorialWind},
         {},
         {&B::m_TutorialWind7},
         "",
         true,
         false},
        {"20 present detail", {&B::m_PrezentDetailWind, &B::m_PrezentWind}, {}, {}, "", false, false},
        {"21 settings", {&B::m_ConfigWind, &B::m_ReplayWind}, {}, {&B::m_ConfigWind}, "", true, false},
        {"22 launch confirmation",
         {&B::m_EventCheckWind, &B::m_DungeonWind},
         {},
         {&B::m_EventCheckWind},
         "",
         true,
         false},
        {"23 dungeon selection",
         {&B::m_DungeonWind, &B::m_GatyaWind},
         {},
         {},
         "DungeonWindow.BTN_Close",
         true,
         false},
        {"24 draw result ready",
         {&B::m_GatyaResultWind, &B::m_GatyaWind},
         {&B::m_GatyaResultOKBtn},
         {},
         "GatyaWindow.BTN_ResultOk",
         true,
         false},
        {"24 draw result revealing", {&B::m_GatyaResultWind, &B::m_GatyaWind}, {}, {}, "", false, false},
        {"25 gacha rates",
         {&B::m_GatyaWariaiSPWind, &B::m_GatyaWind},
         {},
         {&B::m_GatyaWariaiSPWind},
         "",
         true,
         false},
        {"26 gacha", {&B::m_GatyaWind}, {}, {}, "GatyaWindow.BTN_Close", true, false},
        {"27 alchemy result",
         {&B::m_RenkinDetailWind, &B::m_RenkinWind},
         {},
         {&B::m_RenkinDetailWind},
         "RenkinWindow.BTN_Recive",
         true,
         false},
        {"28 alchemy",
         {&B::m_RenkinCheckWind, &B::m_RenkinWind},
         {},
         {&B::m_RenkinCheckWind},
         "",
         true,
         false},
        {"29 box menu", {&B::m_BoxWind}, {}, {&B::m_BoxWind}, "", true, false},
        {"30 quit window", {&B::m_EndWind}, {}, {&B::m_EndWind}, "", true, false},
        {"31 tutorial layer", {}, {&B::m_FirstObj}, {}, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a fresh home: rows 1 and 4 leave m_Exec false, after which further
        // presses are ignored, and the other rows would leave windows on.
        Restart();
        for (WindowField w : c.open) {
            (backKey->*w)->TurnOn();
        }
        for (ObjectField o : c.shown) {
            (backKey->*o)->SetActive(true);
        }
        // Taken just before the press, so that the check at the end measures this press alone.
        const int soundsBefore = CloseSounds();
        Back();
        Step();  // the sound player sounds what was asked
        // What should stay on is open without closed. For the first row 3, m_StaminaMaxWind and
        // m_GetItemWind are open and the former is closed, which leaves m_GetItemWind.
        std::vector<WindowField> expected;
        for (WindowField w : c.open) {
            if (std::find(c.closed.begin(), c.closed.end(), w) == c.closed.end()) {
                expected.push_back(w);
            }
        }
        for (WindowField w : c.closed) {
            EXPECT_FALSE((backKey->*w)->IsOn());
        }
        for (WindowField w : expected) {
            EXPECT_TRUE((backKey->*w)->IsOn());
        }
        // Comparing the counts catches a window that the row does not name. In row 31 nothing may
        // be on, so a press that opened the quit window would give 1 instead of 0.
        EXPECT_EQ(OpenWindows().size(), expected.size());
        // A blocked press must leave m_Exec true, or the key would stay dead after the block is
        // gone.
        EXPECT_EQ(backKey->m_Exec, !c.title);
        // The way to the title starts with the cover fading in.
        EXPECT_EQ(Shown("Canvas/LoadCover"), c.title);
        // An empty log reads as an empty string, so a row without a call fails as soon as the
        // press logs anything. With a call, just the last entry is compared.
        EXPECT_EQ(log->empty() ? "" : log->back(), c.call);
        EXPECT_EQ(CloseSounds() - soundsBefore, c.sound ? 1 : 0);
    }
}

// The quit window opened by the first press becomes the entry the second one acts on, as in row
// 30. The counts are totals, so 0 and then 1 shows that the sound belongs to the closing press.
TEST_F(RadyBackkey, WithNothingOpenTheFirstPressOffersToQuitSilentlyAndTheSecondClosesIt) {
    Back();
    Step();
    EXPECT_TRUE(IsOn(backKey->m_EndWind));
    EXPECT_EQ(CloseSounds(), 0);
    Back();
    Step();
    EXPECT_FALSE(IsOn(backKey->m_EndWind));
    EXPECT_EQ(CloseSounds(), 1);
}

// The key must go by what is visible. m_InfoWind ranks above m_ReviewWind, as row 7 shows, so if
// the parent were ignored this press would close the information window.
TEST_F(RadyBackkey, AWindowTurnedOnUnderAHiddenParentIsPassedOver) {
    GameObject* hidden = engine.CreateObject("Hidden");
    hidden->SetActive(false);
    // Takes the place of the window in the manager's field; its own switch works as usual, and
    // just the inactive parent keeps it off the screen.
    backKey->m_InfoWind = UIBuilder::AddWindow(*hidden, "Info", {0.0f, 0.0f, 10.0f, 10.0f});
    backKey->m_InfoWind->TurnOn();
    backKey->m_ReviewWind->TurnOn();
    Back();
    // Still on by its own switch, which shows that the press skipped it and closed the next entry
    // instead.
    EXPECT_TRUE(backKey->m_InfoWind->IsOn());
    EXPECT_FALSE(backKey->m_ReviewWind->IsOn());
}

// Once the way to the title has begun, m_Exec is false and a press must neither act on a window
// nor sound.
TEST_F(RadyBackkey, APressDuringTheTitleFadeDoesNothing) {
    backKey->m_NetworkErrorWind->TurnOn();
    Back();
    // The rest means nothing unless the first press has started the fade, so the test stops here
    // if it has not.
    ASSERT_FALSE(backKey->m_Exec);
    // A window that a press would normally close, as in row 17. The error window is still on too,
    // because going to the title does not turn it off.
    backKey->m_QuestWind->TurnOn();
    Back();
    Run(0.2);
    EXPECT_TRUE(backKey->m_QuestWind->IsOn());
    // The single sound is the first press's. A second press that got through would land on the
    // error window again and bring the total to 2, even though the quest window stayed on.
    EXPECT_EQ(CloseSounds(), 1);
}

}  // namespace
}  // namespace dg
