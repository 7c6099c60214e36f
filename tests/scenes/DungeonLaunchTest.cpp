// Launching a run from the dungeon selection: the party and stamina tests of each launch, what it
// writes into the run holder and hands the home controller, and the replay of each mode.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/DungeonData.h"
#include "core/records/WeponData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"
#include "scenes/DungeonWindowFixture.h"

namespace dg {
namespace {

// Presses the launch buttons of the dungeon window in a running home scene and reads the outcome
// from the static fields of DungeonData, the saved KeyStamina and the toast line. A launch passes
// the party and stamina tests, fills the run holder at once and finishes its hand-over while the
// scene runs on, so the tests read the holder first and the save after Run. DungeonData is static
// and outlives a scene, so the loops that start several homes reset it before each one. The party
// has to be filled before its jobs and elements are set.
constexpr int WAR = 1, MAG = 2, MON = 3, THI = 4;
// The tables below also write these as bare numbers: an elements row of {0, 0, 0, 0} is a party
// all of FIRE.
constexpr int FIRE = 0, WATER = 2, NONE = 5;
// The refusals are compared character for character, line break included, so a new wording in the
// window has to be repeated here.
const std::string SAME_JOB = "パーティーに同一職業のキャラがいるため、\n挑戦できません！";
const std::string NOT_FIRE = "パーティーに火属性以外のキャラがいるため、\n挑戦できません！";
const std::string MAX_STAMINA = "最大スタミナ数が足りてないため、\nこのダンジョンには挑戦できません！";
const std::string THREE_JOBS = "パーティーに異なる職業のキャラが\n3体以上いない為挑戦できません！";

class DungeonLaunchTest : public test::DungeonWindowFixture {
protected:
    // A home with a full party whose member in place 0 carries weapon "w001".
    void StartWithFullParty() {
        WeponData wepon;
        wepon.m_ID = "w001";
        wepon.m_Rare = 0;
        wepon.m_Idx = 0;
        wepon.m_LV = 1;
        wepon.m_Use = true;
        // The record goes into the save before StartHome, so that it is there when the scene is
        // built.
        platform->Save().SetRecords<WeponData>("KeyWepn", {wepon});
        StartHome();
        // Works on the box and the manager of the scene, so it has to come after StartHome.
        FillParty();
        // This is slot 0, while SetParty writes to the current m_PartySlot; the weapon checks and
        // the party tests speak of the same member only while slot 0 is the current one.
        Mng().m_PartyDatas[0][0]->m_WeponId = "w001";
    }
};

// The five run holder fields in the order the loops read them. Big 39 as {3, 39, 38, 9, 3} means
// mode 3, stage 39, rule 38, monster 9 and layout 3; a -1 is a field that the launch leaves unset.
struct Launched {
    int mode, stage, rule, monster, layout;
};

// One launch with its party and its expected outcome. With a toast the row is a refusal, and
// neither cost nor noWepon is read.
struct Case {
    const char* what;
    std::function<void(DungeonWindow&)> launch;
    int jobs[4];
    int elements[4];
    int maxStamina;
    std::string toast;  // a refusal, or empty: it goes
    Launched run;
    // A negative cost tells the loop to look the cost up in the window's own level table.
    int cost;
    bool noWepon;
};

// Runs each row in a home of its own and compares the holder, the toast, the saved stamina and the
// weapon with the row.
TEST_F(DungeonLaunchTest, EachLaunchTestsThePartyAndTheStaminaThenWritesTheRunAndHandsOver) {
    const auto main = [](int i) {
        return [i](DungeonWindow& dw) {
            // Sets the index that a select button would have left, so the launch is tested without
            // its check window.
            dw.m_DnIdx = i;
            dw.BTN_MainEXPlay();
        };
    };
    const auto event = [](int i) {
        return [i](DungeonWindow& dw) {
            dw.m_DnIdx = i;
            dw.BTN_EventEXPlay();
        };
    };
    const auto big = [](int i) {
        return [i](DungeonWindow& dw) {
            dw.m_DnIdx = i;
            dw.BTN_BigEXPlay();
        };
    };
    const auto labo = [](int i) {
        return [i](DungeonWindow& dw) {
            dw.m_DnIdx = i;
            dw.BTN_LaboEXPlay();
        };
    };
    const auto mugen = [](DungeonWindow& dw) { dw.BTN_MugenDungeon(0); };
    // Sets no m_DnIdx: the depth on the slider picks the level, and stage 22 in the expected run
    // comes from the button itself.
    const auto undersea = [](float depth) {
        return [depth](DungeonWindow& dw) {
            dw.m_LevelSlider->SetValue(depth);
            dw.BTN_EventEXPlay2();
        };
    };
    // What the holder reads when nothing was launched. The rule rests at 0 and not at -1, so a
    // rule of 0 alone does not tell whether a run was written.
    const Launched none{-1, -1, 0, -1, -1};
    // Several rows stand on either side of one gate. Main 20 takes four different jobs and refuses
    // WAR twice; event 24 takes WAR, WAR, MAG, THI as three jobs and refuses two pairs. Both rows
    // with rule 6, event 18 and big 12, go without weapons.
    const std::vector<Case> cases = {
        {"main 0", main(0), {WAR, MAG, MON, THI}, {0, 0, 0, 0}, 200, "", {0, 0, 0, 0, 0}, 8, false},
        {"main 20, four jobs",
         main(20),
         {WAR, MAG, MON, THI},
         {0, 0, 0, 0},
         200,
         "",
         {0, 20, 3, 0, 2},
         56,
         false},
        {"main 20, a job twice", main(20), {WAR, MAG, MON, WAR}, {0, 0, 0, 0}, 200, SAME_JOB, none, 0, false},
        {"event 24, three jobs",
         event(24),
         {WAR, WAR, MAG, THI},
         {0, 0, 0, 0},
         200,
         "",
         {1, 24, 2, -1, -1},
         100,
         false},
        {"event 24, two pairs",
         event(24),
         {WAR, WAR, MAG, MAG},
         {0, 0, 0, 0},
         200,
         THREE_JOBS,
         none,
         0,
         false},
        {"event 18 goes without weapons",
         event(18),
         {WAR, WAR, WAR, WAR},
         {0, 0, 0, 0},
         200,
         "",
         {1, 18, 6, -1, -1},
         56,
         true},
        {"event 21 costs more than the maximum",
         event(21),
         {WAR, MAG, MON, THI},
         {0, 0, 0, 0},
         99,
         MAX_STAMINA,
         none,
         0,
         false},
        {"big 39, four jobs",
         big(39),
         {WAR, MAG, MON, THI},
         {0, 0, 0, 0},
         200,
         "",
         {3, 39, 38, 9, 3},
         100,
         false},
        {"big 12 goes without weapons",
         big(12),
         {WAR, WAR, WAR, WAR},
         {1, 1, 1, 1},
         200,
         "",
         {3, 12, 6, 2, 1},
         40,
         true},
        {"big 30 refuses non-elemental",
         big(30),
         {WAR, MAG, MON, THI},
         {FIRE, NONE, FIRE, FIRE},
         200,
         NOT_FIRE,
         none,
         0,
         false},
        {"labo 0 takes non-elemental",
         labo(0),
         {WAR, WAR, WAR, WAR},
         {FIRE, NONE, FIRE, NONE},
         200,
         "",
         {5, 0, 19, 0, 0},
         48,
         false},
        {"endless wants fire",
         mugen,
         {WAR, MAG, MON, THI},
         {FIRE, FIRE, WATER, FIRE},
         200,
         NOT_FIRE,
         none,
         0,
         false},
        {"endless, all fire, jobs repeated",
         mugen,
         {WAR, WAR, WAR, WAR},
         {0, 0, 0, 0},
         200,
         "",
         {2, 0, 3, -1, -1},
         48,
         false},
        {"undersea at 555 m",
         undersea(555),
         {WAR, WAR, WAR, WAR},
         {3, 3, 3, 3},
         200,
         "",
         {1, 22, 5, 7, -1},
         -1,
         false},
    };
    for (const Case& c : cases) {
        // Without the reset a refused row would still show the run before it: "main 20, a job
        // twice" would read stage 20 from the row above.
        DungeonData::Reset();
        StartWithFullParty();
        DungeonWindow& dw = Dw();
        SetParty(c.jobs, c.elements);
        Mng().m_MAXStamina = c.maxStamina;
        // m_AddStamina counts what is gone from the maximum, so 0 means full.
        Mng().m_AddStamina = 0;
        // Read before the launch, as the expected rest is this minus the cost: from 200, main 0
        // with its cost of 8 leaves 192.
        const int stamina = Mng().PUB_GetStamina();
        const int saved = platform->Save().GetInt("KeyStamina", -1);
        c.launch(dw);
        // Copied before Run moves the scene on, so these are the values the button press itself
        // wrote.
        const Launched run{DungeonData::m_Dungeon, DungeonData::m_StageIdx, DungeonData::m_Rule,
                           DungeonData::m_BigMonsterIdx, DungeonData::m_BigStageIdx};
        EXPECT_EQ(TakeToast(), c.toast) << c.what;
        EXPECT_EQ(run.mode, c.run.mode) << c.what;
        EXPECT_EQ(run.stage, c.run.stage) << c.what;
        EXPECT_EQ(run.rule, c.run.rule) << c.what;
        EXPECT_EQ(run.monster, c.run.monster) << c.what;
        EXPECT_EQ(run.layout, c.run.layout) << c.what;
        // Gives the hand-over time to finish before its effects are read, and gives a refused
        // launch time to show that it spends nothing later either.
        Run(0.3);
        if (!c.toast.empty()) {
            EXPECT_EQ(platform->Save().GetInt("KeyStamina", -1), saved) << "nothing spent: " << c.what;
            continue;
        }
        // Index 7 is the level of the undersea row at 555 m. A row for another depth needs another
        // way to find its cost.
        const int cost = c.cost >= 0 ? c.cost : dw.m_Monsters[7].stamina;  // the level's own cost
        EXPECT_EQ(platform->Save().GetInt("KeyStamina", -1), stamina - cost) << c.what;
        // Member j is place 3 - j: the weapon of place 0 goes with member 3 unless the rule forbids it.
        EXPECT_EQ(DungeonData::m_WeponData[3] != nullptr, !c.noWepon) << c.what;
        // The weapon is also taken off the party member, not just left out of the run: the id then
        // holds the text "null", not an empty string.
        EXPECT_EQ(Mng().m_PartyDatas[0][0]->m_WeponId, c.noWepon ? "null" : "w001") << c.what;
    }
}

// Being short of stamina at the moment is answered by the refill window, unlike a maximum below
// the cost, which is answered by a toast.
TEST_F(DungeonLaunchTest, TooLittleStaminaOpensTheRefillAndTheUnderseaLaunchSavesItsDepth) {
    StartWithFullParty();
    DungeonWindow& dw = Dw();
    Mng().m_AddStamina = Mng().PUB_GetMaxStamina();  // none left
    dw.m_DnIdx = 0;
    dw.BTN_MainEXPlay();
    EXPECT_EQ(DungeonData::m_Dungeon, -1);
    EXPECT_TRUE(Mng().m_StaminaEmptyWind->IsOn());
    EXPECT_EQ(TakeToast(), "");

    // The undersea launch saves the depth before the hand-over, whole metres only.
    Mng().m_AddStamina = 0;
    // With whole numbers on, the slider could not hold 420.6, and the cut to whole metres would
    // not show.
    dw.m_LevelSlider->SetWholeNumbers(false);
    dw.m_LevelSlider->SetValue(420.6f);
    dw.BTN_EventEXPlay2();
    // 420.6 is cut down to 420, not rounded to 421.
    EXPECT_EQ(platform->Save().GetInt("KaiteiValKey", 0), 420);
    // The monster index is the level of the depth: 3 at 420 m, as it is 7 at 555 m in the table
    // above.
    EXPECT_EQ(DungeonData::m_BigMonsterIdx, 3);
    EXPECT_EQ(DungeonData::m_Rule, 0);
}

// Selecting a stage only fills the check window and stores the index that the launch button reads
// later.
TEST_F(DungeonLaunchTest, TheCheckWindowsShowTheDungeonAndItsRule) {
    StartWithFullParty();
    DungeonWindow& dw = Dw();
    const struct {
        std::function<void()> select;
        Ref<UIWindow> window;
        Ref<Text> name, rule;
        // The names are indexed by stage first and mode second, so the second index here is 0, 1,
        // 3 or 5.
        std::string nameText;
        // An index into STR_BIGDN_RULE, which holds the rule texts for all four modes here, not
        // just the big dungeons. Main 20 shows rule 3, the same rule its launch writes.
        int ruleValue;
    } cases[] = {
        {[&] { dw.BTN_SelectMainStage(20); }, dw.m_EXMainCheckWind, dw.m_EXMainCheckDnText,
         dw.m_EXMainCheckRuleText, std::string(CommonLib::Common::STR_STAGE_NAME[20][0]), 3},
        {[&] { dw.BTN_SelectEventStage(13); }, dw.m_EXEventCheckWind, dw.m_EXEventCheckDnText,
         dw.m_EXEventCheckRuleText, std::string(CommonLib::Common::STR_STAGE_NAME[13][1]), 10},
        {[&] { dw.BTN_SelectBigStage(23); }, dw.m_EXBigCheckWind, dw.m_BigCheckDnText, dw.m_BigCheckRuleText,
         std::string(CommonLib::Common::STR_STAGE_NAME[23][3]), 14},
        {[&] { dw.BTN_SelectLaboStage(3); }, dw.m_EXLaboCheckWind, dw.m_LaboCheckDnText,
         dw.m_LaboCheckRuleText, std::string(CommonLib::Common::STR_STAGE_NAME[3][5]), 23},
    };
    // Runs parallel to cases: a new row needs an entry here too, or the loop reads past the end.
    int index[] = {20, 13, 23, 3};
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        cases[n].select();
        EXPECT_TRUE(cases[n].window->IsOn()) << n;
        EXPECT_EQ(cases[n].name->GetText(), cases[n].nameText) << n;
        EXPECT_EQ(
            cases[n].rule->GetText(),
            std::string(CommonLib::Common::STR_BIGDN_RULE[static_cast<std::size_t>(cases[n].ruleValue)]))
            << n;
        EXPECT_EQ(dw.m_DnIdx, index[n]) << n;
    }
}

// The replay takes mode and stage from the run holder, shows the stage name in its window and
// launches on the second press.
TEST_F(DungeonLaunchTest, TheReplayRelaunchesTheLastRunOfEachModeWithoutTheSelectionsGates) {
    struct Case {
        int mode, stage;
        Launched run;
    };
    // Event 18 is long closed, big dungeons want rank 70 and the endless dungeon is under maintenance:
    // the replay goes regardless.
    const Case cases[] = {
        {0, 3, {0, 3, 0, 3, 3}},   {1, 18, {1, 18, 6, -1, -1}}, {1, 22, {1, 22, 0, 0, -1}},
        {2, 0, {2, 0, 3, -1, -1}}, {3, 12, {3, 12, 6, 2, 1}},   {5, 4, {5, 4, 22, 4, 0}},
    };
    for (const Case& c : cases) {
        DungeonData::Reset();
        // 150 m belongs to level 0, which is why the undersea row expects monster 0.
        platform->Save().SetInt("KaiteiValKey", 150);
        StartWithFullParty();
        DungeonWindow& dw = Dw();
        dw.PUB_MugenMente();
        // No toast may appear, so the party has to suit every row: element 3 for mode 5, and fire
        // for the rest, which the endless dungeon demands.
        const int elements[4] = {c.mode == 5 ? 3 : 0, c.mode == 5 ? 3 : 0, c.mode == 5 ? 3 : 0,
                                 c.mode == 5 ? 3 : 0};
        SetParty({WAR, MAG, MON, THI}, elements);
        Mng().m_MAXStamina = 200;
        Mng().m_AddStamina = 0;
        // Puts the holder in the state that a finished run leaves, the only input of the replay
        // besides the party and the save.
        DungeonData::m_Dungeon = c.mode;
        DungeonData::m_StageIdx = c.stage;
        dw.BTN_Replay();
        ASSERT_TRUE(dw.m_ReplayWind->IsOn());
        EXPECT_EQ(dw.m_ReplayText->GetText(),
                  std::string(CommonLib::Common::STR_STAGE_NAME[static_cast<std::size_t>(c.stage)]
                                                               [static_cast<std::size_t>(c.mode)]));
        dw.BTN_ReplayExec();
        EXPECT_EQ(TakeToast(), "") << c.mode << "/" << c.stage;
        EXPECT_EQ(DungeonData::m_Dungeon, c.run.mode) << c.stage;
        EXPECT_EQ(DungeonData::m_StageIdx, c.run.stage) << c.stage;
        EXPECT_EQ(DungeonData::m_Rule, c.run.rule) << c.stage;
        EXPECT_EQ(DungeonData::m_BigMonsterIdx, c.run.monster) << c.stage;
        EXPECT_EQ(DungeonData::m_BigStageIdx, c.run.layout) << c.stage;
        // Runs on until the scene "Game" is loaded; the fixture registers it to create the object
        // "Battle", which proves the change of scene.
        Run(2.5);
        EXPECT_NE(engine.Find("Battle"), nullptr) << c.mode << "/" << c.stage;
    }
}

// An empty place is answered by the party error window alone, and neither the run holder nor the
// toast line is touched.
TEST_F(DungeonLaunchTest, EveryLaunchRefusesAPartyWithAnEmptyPlaceFirst) {
    const std::function<void(DungeonWindow&)> launches[] = {
        [](DungeonWindow& dw) { dw.BTN_MainEXPlay(); },   [](DungeonWindow& dw) { dw.BTN_EventEXPlay(); },
        [](DungeonWindow& dw) { dw.BTN_EventEXPlay2(); }, [](DungeonWindow& dw) { dw.BTN_MugenDungeon(0); },
        [](DungeonWindow& dw) { dw.BTN_BigEXPlay(); },    [](DungeonWindow& dw) { dw.BTN_LaboEXPlay(); },
    };
    StartHome();  // the starters leave place 3 empty
    DungeonWindow& dw = Dw();
    for (std::size_t n = 0; n < std::size(launches); ++n) {
        // A window left on by the launch before would let the next expectation pass by itself.
        Mng().m_PartyErrorWind->TurnOff();
        dw.m_DnIdx = 0;
        launches[n](dw);
        EXPECT_TRUE(Mng().m_PartyErrorWind->IsOn()) << n;
        EXPECT_EQ(DungeonData::m_Dungeon, -1) << n;
        EXPECT_EQ(TakeToast(), "") << n;
    }
    // The replay of a main run, the way the home's replay button reaches it.
    DungeonData::m_Dungeon = 0;
    DungeonData::m_StageIdx = 0;
    Mng().m_PartyErrorWind->TurnOff();
    dw.BTN_Replay();
    dw.BTN_ReplayExec();
    EXPECT_TRUE(Mng().m_PartyErrorWind->IsOn());
    Run(0.5);
    EXPECT_EQ(engine.Find("Battle"), nullptr);
}

}  // namespace
}  // namespace dg
