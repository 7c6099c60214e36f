// The first-play talk and the help pages in the home scene as the game puts it together: the spotlights
// lie over the hub's own buttons and let only those presses through, the talk moves on when the gacha,
// the member pick and the dungeon button report, and the back key closes the help pages in turn and
// holds while the receptionists talk.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <string>

#include "collections/characters/CharcterListWindow.h"
#include "hub/daily/FirstTutorialManager.h"
#include "hub/home/RadyBackkeyManager.h"
#include "hub/home/RadyManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "scenes/HomeSceneFixture.h"

namespace dg {
namespace {

class HomeTutorialTest : public test::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        engine.Scenes().Register("Game", [](Engine& e) { e.CreateObject("Battle"); });
    }
    FirstTutorialManager& Tuto() {
        return *engine.Find("Canvas/Windows/FirstTutoObjs")->GetComponent<FirstTutorialManager>();
    }
    RadyBackkeyManager& BackKey() { return *engine.Find("RadyManager")->GetComponent<RadyBackkeyManager>(); }
    bool Tap(const std::string& path) {
        engine.GetInput().ClearPressResults();
        engine.GetInput().QueuePress(path);
        Run(1.0 / 60.0);
        const auto& results = engine.GetInput().PressResults();
        return !results.empty() && results.back().status == Input::PressStatus::Pressed;
    }
    void Back() {
        engine.GetInput().QueueBackKey();
        Run(1.0 / 60.0);
    }
    bool RunUntil(const std::function<bool()>& done, double timeout) {
        for (double t = 0.0; t < timeout && !done(); t += 1.0 / 60.0) {
            Run(1.0 / 60.0);
        }
        return done();
    }
    bool Shown(const std::string& path) {
        const GameObject* o = engine.Find(path);
        return o != nullptr && o->ActiveInHierarchy();
    }
    // The next button, once the message has been typed.
    void Next() {
        ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/Windows/FirstTutoObjs/NextEventBtn"); }, 10.0));
        ASSERT_TRUE(Tap("Canvas/Windows/FirstTutoObjs/NextEventBtn"));
    }
    // Centre and size on the canvas.
    std::array<float, 4> CanvasRect(const std::string& path) {
        const GameObject* o = engine.Find(path);
        if (o == nullptr) {
            ADD_FAILURE() << "no object at " << path;
            return {};
        }
        const Transform& t = o->GetTransform();
        const Vec3 c = t.Position();
        const Vec3 s = t.LossyScale();
        return {c.x, c.y, t.SizeDelta().x * s.x, t.SizeDelta().y * s.y};
    }
    static bool On(const Ref<UIWindow>& w) { return w && w->IsOn(); }
    // The spotlight `hole` shows over `button`, the one press of these that goes through.
    void ExpectOnlyLit(const std::string& hole, const std::string& button,
                       std::initializer_list<const char*> elsewhere) {
        const std::string path = std::string(MASK) + "/" + hole;
        ASSERT_TRUE(Shown(path));
        EXPECT_EQ(CanvasRect(path), CanvasRect(button));
        for (const char* other : elsewhere) {
            EXPECT_FALSE(Tap(other)) << other;
        }
        EXPECT_TRUE(Tap(button));
    }
    // Presses the back key until whatever the visit opened is closed and the quit window offered, then
    // closes that too.
    void CloseEverything() {
        for (int i = 0; i < 10 && !On(BackKey().m_EndWind); ++i) {
            Back();
        }
        ASSERT_TRUE(On(BackKey().m_EndWind));
        Back();
        ASSERT_FALSE(On(BackKey().m_EndWind));
    }
    static constexpr const char* MASK = "Canvas/Windows/FirstTutoObjs/Mask";
};

TEST_F(HomeTutorialTest, TheTalkLightsTheHubsOwnButtonsAndMovesOnWhenThePlayerPressesThem) {
    StartHome();  // a fresh install: the starters stand in places 0 to 2
    const std::string mask = std::string(MASK) + "/";
    ASSERT_TRUE(RunUntil([&] { return Shown(MASK); }, 3.0));
    // What opened over the talk closes by the back key; the quit window is never offered under it.
    for (int i = 0; i < 8; ++i) {
        Back();
        EXPECT_FALSE(On(BackKey().m_EndWind)) << i;
    }
    EXPECT_TRUE(BackKey().m_Exec);

    for (int i = 0; i < 8; ++i) {
        Next();
    }
    ASSERT_EQ(Tuto().m_EventStep, 8);
    ExpectOnlyLit("GatyaUnMask", "Canvas/Menu/GatyaBtn", {"Canvas/Menu/ConfigBtn", "Canvas/Menu/DungeonBtn"});
    // What the gacha calls: its opening hides the mask; one draw later its closing takes the step.
    Mng().PUB_FirstTutorialHide();
    EXPECT_FALSE(Shown(MASK));
    Box().PUB_AddChar({{0, 3, false}}, true);
    const CharcterDataPtr drawn = Box().Master().back();
    Mng().PUB_NextEvent();
    EXPECT_TRUE(Shown(MASK));
    EXPECT_FALSE(Shown(mask + "GatyaUnMask"));

    Next();
    Next();
    ExpectOnlyLit("PartyUnMask", "Canvas/Party/Card3", {"Canvas/Party/Card0", "Canvas/Menu/GatyaBtn"});
    EXPECT_FALSE(Shown(MASK));
    // The member pick: the box chooses the drawn adventurer, which takes the step.
    ASSERT_TRUE(Shown("Canvas/Windows/CharListWind"));
    Box().PUB_SetSelectData(drawn);
    Box().BTN_PartyIn();
    EXPECT_EQ(Save().GetStringGrid("KeyParty", {})[0][3], drawn->m_ID);
    EXPECT_TRUE(Shown(MASK));
    EXPECT_FALSE(Shown(mask + "PartyUnMask"));

    Next();
    Next();
    Next();
    ExpectOnlyLit("DungeonUnMask", "Canvas/Menu/DungeonBtn", {"Canvas/Party/Card3"});
    EXPECT_TRUE(Shown("Canvas/Windows/DungeonWindow/DungeonWind"));
    EXPECT_FALSE(Shown("Canvas/Windows/FirstTutoObjs"));
    EXPECT_FALSE(Mng().m_FirstTutorialMode);
    EXPECT_TRUE(Tap("Canvas/Menu/ConfigBtn"));
}

TEST_F(HomeTutorialTest, TheBackKeyClosesAHelpPageThenItsList) {
    Save().SetBool("KeyFirstTutorial", false);
    StartHome();
    CloseEverything();

    ASSERT_TRUE(Tap("Canvas/Menu/HelpBtn"));
    ASSERT_TRUE(On(BackKey().m_TutorialWind));
    ASSERT_TRUE(Tap("Canvas/Windows/TutorialWind/Page3"));
    ASSERT_TRUE(On(BackKey().m_TutorialWind3));
    EXPECT_EQ(engine.Find("Canvas/Windows/TutorialWind3/Message")->GetComponent<Text>()->GetText(), "バトル");
    Back();
    EXPECT_FALSE(On(BackKey().m_TutorialWind3));
    EXPECT_TRUE(On(BackKey().m_TutorialWind));
    Back();
    EXPECT_FALSE(On(BackKey().m_TutorialWind));
    EXPECT_FALSE(On(BackKey().m_EndWind));
}

TEST_F(HomeTutorialTest, AnAlchemyStartAndAnItemPopupReachTheQuestListAndTheBackKeyClosesThemInTurn) {
    Save().SetBool("KeyFirstTutorial", false);
    StartHome();
    CloseEverything();
    ASSERT_TRUE(Tap("Canvas/Windows/Quest/QuestBtn"));
    ASSERT_TRUE(On(BackKey().m_QuestWind));
    const std::string alchemy = "Canvas/Windows/Quest/QuestWind/DayliList/Dayli3/Cnt";
    const std::string before = TextAt(alchemy);
    Mng().PUB_RenkinStart({});
    EXPECT_EQ(Save().GetInt("KeyDayliQuest3", 0), 1);
    EXPECT_NE(TextAt(alchemy), before);
    EXPECT_EQ(TextAt(alchemy).rfind('1', 0), 0u) << TextAt(alchemy);

    Mng().PUB_GetItem("ui/jem", "ジェムコイン");
    ASSERT_TRUE(On(BackKey().m_GetItemWind));
    Back();
    EXPECT_FALSE(On(BackKey().m_GetItemWind));
    EXPECT_TRUE(On(BackKey().m_QuestWind));
    Back();
    EXPECT_FALSE(On(BackKey().m_QuestWind));
}

TEST_F(HomeTutorialTest, PastTheEleventhDungeonTheWorldTalkRunsOnce) {
    Save().SetBool("KeyFirstTutorial", false);
    Save().SetBool("KeyMainDgn11", true);
    StartHome();
    ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/Windows/FirstTutoObjs"); }, 3.0));
    EXPECT_FALSE(Save().GetBool("KeyWorldTutorial", true));
    EXPECT_TRUE(Shown(MASK));
    EXPECT_TRUE(RunUntil([&] { return Shown("Canvas/Windows/FirstTutoObjs/NextEventBtn2"); }, 5.0));
    EXPECT_FALSE(Mng().m_FirstTutorialMode);

    StartHome();
    Run(2.0);
    EXPECT_FALSE(Shown("Canvas/Windows/FirstTutoObjs"));
}

}  // namespace
}  // namespace dg
