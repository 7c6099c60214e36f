// The dungeon selection in the home scene: the main dungeons' locks, the launch and the replay.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activities/dungeon/DungeonWindow.h"
#include "collections/characters/CharcterListWindow.h"
#include "core/DropData.h"
#include "core/DungeonData.h"
#include "core/master/MasterStore.h"
#include "hub/home/RadyManager.h"
#include "platform/GamePlatform.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"
#include "platform/util/Random.h"
#include "scenes/HomeSceneFixture.h"

namespace dg {
namespace {

class DungeonWindowTest : public test::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        engine.Scenes().Register("Game", [](Engine& e) { e.CreateObject("Battle"); });
        platform->Save().SetBool("KeyFirstTutorial", false);
    }
    DungeonWindow& Dw() {
        return *engine.Find("Canvas/Windows/DungeonWindow")->GetComponent<DungeonWindow>();
    }
    // A fourth member (another job than the starters') in place 3.
    void FillParty() {
        Box().PUB_AddChar({{1, 0, false}}, false);
        Mng().PUB_FirstSetParty(Box().Master().back(), 3);
    }
};

TEST_F(DungeonWindowTest, AFreshSaveShowsTheFirstTwoDungeonsOfAWorldAndUnlocksInTurn) {
    platform->Save().SetBool("KeyMainDgn5", true);
    StartHome();
    DungeonWindow& dw = Dw();
    for (int first : DungeonWindow::WORLD_FIRST) {
        EXPECT_TRUE(dw.m_MainPanel[static_cast<std::size_t>(first)]->ActiveSelf()) << first;
        EXPECT_TRUE(dw.m_MainPanel[static_cast<std::size_t>(first + 1)]->ActiveSelf()) << first;
        EXPECT_TRUE(dw.m_MainBtn[static_cast<std::size_t>(first)]->Interactable()) << first;
        EXPECT_FALSE(dw.m_MainBtn[static_cast<std::size_t>(first + 1)]->Interactable()) << first;
    }
    EXPECT_FALSE(dw.m_MainPanel[2]->ActiveSelf());
    // 5 cleared: 6 is playable, 7 visible but locked.
    EXPECT_TRUE(dw.m_MainBtn[6]->Interactable());
    EXPECT_TRUE(dw.m_MainPanel[7]->ActiveSelf());
    EXPECT_FALSE(dw.m_MainBtn[7]->Interactable());
    EXPECT_TRUE(dw.m_MainClear[5]->ActiveSelf());

    // Before dungeon 11 the main button opens world 0's list; world 6 stays sealed.
    dw.BTN_MainWorldOpen();
    EXPECT_EQ(DungeonData::m_World, 0);
    EXPECT_TRUE(dw.m_MainStageWind->IsOn());
    EXPECT_FALSE(dw.m_MainWorldWind->IsOn());
    dw.BTN_MainMapOpen(6);
    EXPECT_EQ(DungeonData::m_World, 0);
}

TEST_F(DungeonWindowTest, TheMainLaunchWritesTheRunAndHandsThePartyOver) {
    StartHome();
    FillParty();
    const int stamina = Mng().PUB_GetStamina();
    DungeonWindow& dw = Dw();
    dw.BTN_SelectMainStage(0);
    ASSERT_TRUE(dw.m_EXMainCheckWind->IsOn());
    dw.BTN_MainEXPlay();
    EXPECT_EQ(DungeonData::m_Dungeon, 0);
    EXPECT_EQ(DungeonData::m_StageIdx, 0);
    EXPECT_EQ(DungeonData::m_Rule, dw.m_Tables.m_MainDnjeonRule[0]);
    EXPECT_EQ(DungeonData::m_BigStageIdx, dw.m_Tables.m_MainDungeonStageIdx[0]);
    EXPECT_EQ(DungeonData::m_BigMonsterIdx, dw.m_Tables.m_MainDungeonMonsterIdx[0]);
    Run(0.2);
    EXPECT_EQ(platform->Save().GetInt("KeyStamina", -1), stamina - dw.m_Tables.m_Stamina[0][0]);
    EXPECT_EQ(DungeonData::m_PartyData[0], Mng().m_PartyDatas[0][3]);
    Run(2.0);
    EXPECT_NE(engine.Find("Battle"), nullptr);
}

TEST_F(DungeonWindowTest, ARepeatedJobOrTooLittleStaminaRefusesWithNothingWritten) {
    StartHome();
    FillParty();
    DungeonWindow& dw = Dw();
    // Dungeon 20 wants four different jobs; the starters share one.
    ASSERT_EQ(dw.m_Tables.m_MainDnjeonRule[20], 3);
    Mng().m_PartyDatas[0][1]->m_Job = Mng().m_PartyDatas[0][0]->m_Job;
    dw.m_DnIdx = 20;
    dw.BTN_MainEXPlay();
    EXPECT_EQ(DungeonData::m_Dungeon, -1);
    Run(0.5);
    EXPECT_EQ(engine.Find("Battle"), nullptr);

    Mng().m_AddStamina = Mng().PUB_GetMaxStamina();  // none left
    dw.m_DnIdx = 0;
    dw.BTN_MainEXPlay();
    EXPECT_EQ(DungeonData::m_Dungeon, -1);
    EXPECT_TRUE(Mng().m_StaminaEmptyWind->IsOn());
}

TEST_F(DungeonWindowTest, AReplayWithAnEmptyPlaceOpensThePartyError) {
    StartHome();  // the starters leave place 3 empty
    DungeonData::m_Dungeon = 0;
    DungeonData::m_StageIdx = 0;
    DungeonWindow& dw = Dw();
    dw.BTN_Replay();
    EXPECT_TRUE(dw.m_ReplayWind->IsOn());
    dw.BTN_ReplayExec();
    EXPECT_TRUE(Mng().m_PartyErrorWind->IsOn());
    Run(0.5);
    EXPECT_EQ(engine.Find("Battle"), nullptr);
}

}  // namespace
}  // namespace dg
