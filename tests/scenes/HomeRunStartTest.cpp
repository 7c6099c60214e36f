// The run start in the home scene as the game puts it together: the battle gets the character box's own
// records, with the weapons struck off in memory under a weaponless rule, and nothing saves the box
// between the hand-over and the switch to the battle, or the struck-off weapons would be lost for good.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DungeonData.h"
#include "core/records/CharcterData.h"
#include "core/records/WeponData.h"
#include "hub/home/RadyManager.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "scenes/HomeSceneFixture.h"

namespace dg {
namespace {

class HomeRunStartTest : public test::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        engine.Scenes().Register("Game", [](Engine& e) { e.CreateObject("Battle"); });
    }
};

TEST_F(HomeRunStartTest, NothingSavesTheBoxBetweenTheHandOverAndTheBattle) {
    // A returning guild: four members, the first two armed.
    std::vector<CharcterData> chars;
    const char* ids[] = {"aa01", "aa02", "aa03", "aa04"};
    for (int i = 0; i < 4; ++i) {
        CharcterData c;
        c.m_ID = ids[i];
        c.m_SlotUse1 = true;
        c.m_Job = i + 1;
        c.m_Rare = 0;
        c.m_Idx = i;
        c.m_LV = 1;
        c.m_Mult = 1;
        c.m_Zokusei = 0;
        c.m_WeponId = i < 2 ? std::string("ww0") + std::to_string(i) : "null";
        chars.push_back(c);
    }
    std::vector<WeponData> wepons;
    for (int i = 0; i < 2; ++i) {
        WeponData w;
        w.m_ID = "ww0" + std::to_string(i);
        w.m_Rare = 0;
        w.m_Idx = i;
        w.m_LV = 3;
        w.m_Use = true;
        wepons.push_back(w);
    }
    // Past the one-time repairs, which would empty the party grid.
    platform->Prefs().SetBool("BUG_SLOT", false);
    platform->Prefs().SetBool("MasterBUG", false);
    Save().SetBool("KeyFirstParty", false);
    Save().SetBool("KeyFirstTutorial", false);
    ASSERT_TRUE(Save().SetRecords<CharcterData>("KeyChar", chars));
    ASSERT_TRUE(Save().SetRecords<WeponData>("KeyWepn", wepons));
    StringGrid party(5, std::vector<std::optional<std::string>>(4, std::string("null")));
    for (std::size_t p = 0; p < 4; ++p) {
        party[0][p] = ids[p];
    }
    ASSERT_TRUE(Save().SetStringGrid("KeyParty", party));
    StartHome();
    // The start-up may bring the records in line with the master rows; from here on the box is as saved.
    const std::vector<CharcterData> saved = Save().GetRecords<CharcterData>("KeyChar");
    ASSERT_EQ(saved.size(), 4u);
    ASSERT_EQ(saved[0].m_WeponId, "ww00");

    int writes = 0;
    int boxWrites = 0;
    Save().SetWriteHook([&] {
        ++writes;
        if (Save().GetRecords<CharcterData>("KeyChar") != saved) {
            ++boxWrites;
        }
    });
    // A launch under the rule that bars weapons.
    Mng().PUB_RadyPartyData(8, /*no_wepon=*/true);
    for (int frame = 0; frame < 300 && engine.Scenes().ActiveSceneName() != "Game"; ++frame) {
        Run(1.0 / 60.0);
    }
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), "Game");
    Run(0.1);
    Save().SetWriteHook({});

    EXPECT_GE(writes, 2);  // the launch instant and the stamina
    EXPECT_EQ(boxWrites, 0);
    EXPECT_EQ(Save().GetRecords<CharcterData>("KeyChar"), saved);
    // The battle holds the box's own records, place 3 first, their weapons struck off in memory only.
    for (std::size_t j = 0; j < 4; ++j) {
        const CharcterDataPtr& member = DungeonData::m_PartyData[j];
        ASSERT_TRUE(member) << j;
        EXPECT_EQ(member->m_ID, ids[3 - j]);
        EXPECT_EQ(member->m_WeponId, "null");
        EXPECT_EQ(DungeonData::m_WeponData[j], nullptr);
    }
}

}  // namespace
}  // namespace dg
