// The character box, the party member detail and the stat-potion window as a player meets them, over
// saves prepared after the first visit (which reads the tutorial, so later launches find the hub
// unmasked).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/CharcterData.h"
#include "core/records/ST_GET_DATA.h"
#include "core/records/ST_GET_WPN_DATA.h"
#include "platform/storage/SaveFile.h"
#include "scenarios/BinaryScenario.h"

namespace dg {
namespace {

class CharcterScenario : public test::BinaryScenario {
protected:
    void SetUp() override {
        BinaryScenario::SetUp();
        Passes("daily_first_visit.scn");
    }
    static CharcterData Char(const char* id, int rare, int idx, int lv, int luck) {
        CharcterData c;
        c.m_ID = id;
        c.m_Rare = rare;
        c.m_Idx = idx;
        c.m_LV = lv;
        c.m_Mult = luck;
        c.m_Job = 1 + idx % 4;  // N rows go warrior, wizard, monk, thief
        return c;
    }
    // The first visit's three starters, then `more`.
    void Roster(SaveFile& save, const std::vector<CharcterData>& more) {
        std::vector<CharcterData> roster = save.GetRecords<CharcterData>("KeyChar");
        ASSERT_EQ(roster.size(), 3u);
        roster.insert(roster.end(), more.begin(), more.end());
        ASSERT_TRUE(save.SetRecords("KeyChar", roster));
    }
    // The login prize of the first visit varies with the card: gold and potions are set.
    static void Wallet(SaveFile& save, int gold, std::vector<int> luckPotions) {
        ASSERT_TRUE(save.SetInt("KeyGold", gold));
        ASSERT_TRUE(save.SetIntList("KeyPotion", luckPotions));
    }
};

TEST_F(CharcterScenario, FusionLuckPotionRefusedLockedSaleAndSelectAllSale) {
    {
        SaveFile save(SavePath());
        CharcterData locked = Char("lk01", 0, 1, 1, 1);
        locked.m_Lock = true;
        Roster(save, {Char("fb01", 0, 0, 1, 10), Char("fm05", 0, 0, 1, 5), Char("fm20", 0, 0, 1, 20), locked,
                      Char("sl01", 0, 2, 5, 1), Char("sl02", 0, 3, 1, 1)});
        Wallet(save, 100, {1, 0});
    }
    Passes("char_box_prepared.scn");
    SaveFile save(SavePath());
    const std::vector<CharcterData> box = save.GetRecords<CharcterData>("KeyChar");
    ASSERT_EQ(box.size(), 4u);
    EXPECT_EQ(box[3].m_ID, "lk01");
    for (const CharcterData& c : box) {
        EXPECT_FALSE(c.m_Colect) << c.m_ID;
    }
}

TEST_F(CharcterScenario, APartyPlaceGetsPotionsLevelsAndANewMember) {
    std::string starter;
    {
        SaveFile save(SavePath());
        Roster(save, {Char("thf1", 0, 7, 1, 1)});
        Wallet(save, 2000, {0, 0});
        const int stocks[] = {3, 2, 0, 1};
        for (int k = 0; k < 4; ++k) {
            ASSERT_TRUE(save.SetInt("KeyStatePotion" + std::to_string(k), stocks[k]));
        }
        starter = save.GetRecords<CharcterData>("KeyChar")[0].m_ID;
    }
    Passes("char_party.scn");
    SaveFile save(SavePath());
    const StringGrid party = save.GetStringGrid("KeyParty", {});
    ASSERT_GE(party.size(), 1u);
    ASSERT_EQ(party[0].size(), 4u);
    EXPECT_EQ(party[0][0].value_or(""), "thf1");
    EXPECT_EQ(party[0][3].value_or(""), starter);
    const std::vector<CharcterData> box = save.GetRecords<CharcterData>("KeyChar");
    EXPECT_TRUE(box[0].m_SlotUse1 && box[3].m_SlotUse1);
    EXPECT_FALSE(box[0].m_SlotUse2 || box[3].m_SlotUse2);
}

TEST_F(CharcterScenario, PendingDropsOverfillTheBoxUntilSalesThenTheNextNoticeOpens) {
    {
        SaveFile save(SavePath());
        // What a run leaves when the application ends before the home scene takes its loot in.
        ASSERT_TRUE(save.SetBool("KeyTmpData", true));
        ASSERT_TRUE(save.SetRecords("KeyTmpData1", std::vector<ST_GET_DATA>(98, ST_GET_DATA{0, 1, false})));
        ASSERT_TRUE(
            save.SetRecords("KeyTmpData2", std::vector<ST_GET_WPN_DATA>(101, ST_GET_WPN_DATA{0, 0, 1})));
        ASSERT_TRUE(save.SetIntList("KeyTmpData3", {}));
    }
    Passes("char_overfull.scn");
    SaveFile save(SavePath());
    for (const char* key : {"KeyTmpData", "KeyTmpData1", "KeyTmpData2", "KeyTmpData3"}) {
        EXPECT_FALSE(save.HasKey(key)) << key;
    }
    EXPECT_EQ(save.GetRecords<CharcterData>("KeyChar").size(), 99u);
}

}  // namespace
}  // namespace dg
