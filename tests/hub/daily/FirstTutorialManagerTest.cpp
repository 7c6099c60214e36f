#include <gtest/gtest.h>

#include "hub/daily/DailyFixture.h"
#include "hub/daily/FirstTutorialManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CutoutMask.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/util/TextUtil.h"

namespace dg::test {
namespace {

enum class Who { Girl, Boy, None };
enum class Spot { None, Gatya, Party, Dungeon };
// How the step is taken: the next button, or the hub's call when the player did what was asked.
enum class By { Next, NextEvent, Dungeon };

struct StepRow {
    By by;
    Who figure;   // the figure shown (None: both hidden)
    int message;  // typed into that figure's text, -1 for none
    Spot spot;
    Spot filter;
};

class FirstTutorialTest : public DailyFixture {
protected:
    void Build() {
        tuto = FirstTutorialManager::Build(Holder(), Mng());
        Mng().m_FirstTutoMng = tuto;
    }
    static bool On(const Ref<GameObject>& o) { return o && o->ActiveSelf(); }
    std::string Said(Who who) {
        const Ref<Text>& t = who == Who::Girl ? tuto->m_GirlMes : tuto->m_BoyMes;
        return t ? t->GetText() : "";
    }
    // Runs until the message has been typed (its length at 0.03 s a unit) and a little over.
    void Type(std::string_view message) {
        Run(0.03 * static_cast<double>(TextUtil::Utf16Length(message)) + 0.1);
    }
    Spot Shown() {
        if (On(tuto->m_GatyaUnMaskObj)) {
            return Spot::Gatya;
        }
        if (On(tuto->m_PartyUnMaskObj)) {
            return Spot::Party;
        }
        return On(tuto->m_DungeonUnMaskObj) ? Spot::Dungeon : Spot::None;
    }
    Spot Filter() {
        const GameObject* f = tuto->m_TargetMask->Following();
        if (f == tuto->m_GatyaUnMask.Get()) {
            return Spot::Gatya;
        }
        if (f == tuto->m_PartyUnMask.Get()) {
            return Spot::Party;
        }
        return f == tuto->m_DungeonUnMask.Get() ? Spot::Dungeon : Spot::None;
    }

    FirstTutorialManager* tuto = nullptr;
};

TEST_F(FirstTutorialTest, TheFirstPlayWalk) {
    StartReturning();
    Save().SetBool("KeyFirstTutorial", true);
    Build();
    Mng().m_FirstTutorialMode = true;
    const StepRow rows[] = {
        {By::Next, Who::Girl, 0, Spot::None, Spot::Gatya},  // the start's own step
        {By::Next, Who::Boy, 1, Spot::None, Spot::Gatya},
        {By::Next, Who::Girl, 2, Spot::None, Spot::Gatya},
        {By::Next, Who::Boy, 3, Spot::None, Spot::Gatya},
        {By::Next, Who::Girl, 4, Spot::None, Spot::Gatya},
        {By::Next, Who::Girl, 5, Spot::None, Spot::Gatya},
        {By::Next, Who::Boy, 6, Spot::None, Spot::Gatya},
        {By::Next, Who::Boy, 7, Spot::None, Spot::Gatya},
        {By::Next, Who::None, -1, Spot::Gatya, Spot::Gatya},
        {By::NextEvent, Who::Boy, 8, Spot::None, Spot::Party},
        {By::Next, Who::Girl, 9, Spot::None, Spot::Party},
        {By::Next, Who::None, -1, Spot::Party, Spot::Party},
        {By::NextEvent, Who::Boy, 10, Spot::None, Spot::Dungeon},
        {By::Next, Who::Boy, 11, Spot::None, Spot::Dungeon},
        {By::Next, Who::Boy, 12, Spot::None, Spot::Dungeon},
        {By::Next, Who::None, -1, Spot::Dungeon, Spot::Dungeon},
    };
    int step = 0;
    for (const StepRow& row : rows) {
        SCOPED_TRACE("step " + std::to_string(step - 1) + " taken");
        if (step == 0) {
            tuto->PUB_TutoStart();
            EXPECT_TRUE(On(tuto->m_Mask));
            EXPECT_TRUE(On(tuto->m_FirstTutoObjs));
        } else if (row.by == By::Next) {
            ASSERT_TRUE(Tap("Canvas/FirstTutoObjs/NextEventBtn"));
        } else {
            Mng().PUB_NextEvent();  // what the gacha's close and the party placement call
            EXPECT_TRUE(On(tuto->m_Mask));
        }
        ++step;
        EXPECT_EQ(tuto->m_EventStep, step - 1);
        EXPECT_EQ(On(tuto->m_FrontGirl), row.figure == Who::Girl);
        EXPECT_EQ(On(tuto->m_FrontBoy), row.figure == Who::Boy);
        EXPECT_EQ(Shown(), row.spot);
        EXPECT_EQ(Filter(), row.filter);
        // Saved false by step 4, the one that shows the sixth message.
        EXPECT_EQ(Save().GetBool("KeyFirstTutorial", true), tuto->m_EventStep <= 4);
        if (row.message >= 0) {
            const std::string_view text =
                FirstTutorialManager::m_EventTalk[static_cast<std::size_t>(row.message)];
            EXPECT_FALSE(On(tuto->m_NextEventBtn));  // not while it types
            Type(text);
            EXPECT_EQ(Said(row.figure), text);
            EXPECT_TRUE(On(tuto->m_NextEventBtn));
        } else {
            Run(0.5);
            EXPECT_FALSE(On(tuto->m_NextEventBtn));
        }
        if (row.spot == Spot::Gatya) {
            // The spotlight's button is the only one of the hub a press reaches.
            Button* inside = UIBuilder::AddButton(
                *Find("Canvas"), "InHole",
                {FirstTutorialManager::GATYA_RECT.x, FirstTutorialManager::GATYA_RECT.y, 100.0f, 80.0f});
            EXPECT_TRUE(Tap("Canvas/InHole"));
            EXPECT_FALSE(Tap("Canvas/Menu/ConfigBtn"));
            Mng().PUB_FirstTutorialHide();  // the gacha opens
            EXPECT_FALSE(On(tuto->m_Mask));
            EXPECT_TRUE(Tap("Canvas/Menu/ConfigBtn"));
            Back();
            inside->GetGameObject().SetActive(false);
        }
    }
    tuto->BTN_EventStep();  // the dungeon button while the tutorial runs
    EXPECT_FALSE(On(tuto->m_FirstTutoObjs));
    EXPECT_FALSE(On(tuto->m_BackCharImg));
    EXPECT_FALSE(Mng().m_FirstTutorialMode);
}

TEST_F(FirstTutorialTest, TheWorldEventTalk) {
    StartReturning();
    Save().SetBool("KeyWorldTutorial", true);
    Build();
    const Who figures[] = {Who::Boy,  Who::Boy, Who::Girl, Who::Girl,
                           Who::Girl, Who::Boy, Who::Boy,  Who::Girl};
    tuto->PUB_WorldEventStart();
    EXPECT_FALSE(Save().GetBool("KeyWorldTutorial", true));
    for (int m = 0; m < 8; ++m) {
        SCOPED_TRACE("message " + std::to_string(m));
        if (m > 0) {
            ASSERT_TRUE(Tap("Canvas/FirstTutoObjs/NextEventBtn2"));
        }
        const Who who = figures[m];
        EXPECT_EQ(On(tuto->m_FrontGirl), who == Who::Girl);
        EXPECT_EQ(On(tuto->m_FrontBoy), who == Who::Boy);
        EXPECT_EQ(Shown(), Spot::None);
        const std::string_view text = FirstTutorialManager::m_EventTalk2[static_cast<std::size_t>(m)];
        Type(text);
        EXPECT_EQ(Said(who), text);
        EXPECT_EQ(Said(who == Who::Girl ? Who::Boy : Who::Girl), "");
    }
    Mng().m_FirstTutorialMode = true;
    ASSERT_TRUE(Tap("Canvas/FirstTutoObjs/NextEventBtn2"));
    EXPECT_FALSE(On(tuto->m_FirstTutoObjs));
    EXPECT_FALSE(Mng().m_FirstTutorialMode);
}

TEST_F(FirstTutorialTest, HubStepsOutOfOrderNeverReadPastTheTables) {
    StartReturning();
    Build();
    tuto->PUB_TutoStart();
    for (int i = 0; i < 30; ++i) {
        Mng().PUB_NextEvent();
        Run(0.05);
    }
    EXPECT_EQ(tuto->m_MesCnt, 12);
    EXPECT_FALSE(On(tuto->m_FirstTutoObjs));
    Build();
    tuto->m_EventStep = 3;
    tuto->m_MesCnt = 7;
    tuto->PUB_WorldEventStart();  // a count past the second table shows nothing
    Run(3.0);
    EXPECT_EQ(Said(Who::Girl), "");
    EXPECT_EQ(Said(Who::Boy), "");
}

}  // namespace
}  // namespace dg::test
