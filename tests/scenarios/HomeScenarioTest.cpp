// The home as a player meets it, from a fresh data folder through the title, then on the same day and
// on the next, with the saved keys checked by the scripts and here.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/records/CharcterData.h"
#include "hub/daily/ST_LOGIN_BOUNUS_DATA.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/DateTime.h"
#include "scenarios/BinaryScenario.h"

namespace dg {
namespace {

class HomeScenario : public test::BinaryScenario {
protected:
    std::optional<DateTime> LastReset() {
        SaveFile save(SavePath());
        return DateTime::ParseTicksText(save.GetString("KeyTime", "null"));
    }
};

TEST_F(HomeScenario, AFreshFolderReachesHomeWithTheStartersThenRelaunchesAndComesBackTheNextDay) {
    Passes("home_first_visit.scn");
    const std::optional<DateTime> first = LastReset();
    ASSERT_TRUE(first.has_value());
    {
        SaveFile save(SavePath());
        // The starting 5 gems and 100 gold, and the first login-bonus day paid on top.
        const std::vector<ST_LOGIN_BOUNUS_DATA> card =
            save.GetRecords<ST_LOGIN_BOUNUS_DATA>("KeyLoginBounus");
        ASSERT_EQ(card.size(), 10u);
        EXPECT_TRUE(card[0].get);
        const bool gold = card[0].type == EN02_GOLD;
        EXPECT_EQ(save.GetInt("KeyJemCoin", -1), 5 + (gold ? 0 : card[0].num));
        EXPECT_EQ(save.GetInt("KeyGold", -1), 100 + (gold ? card[0].num : 0));
        const std::vector<CharcterData> box = save.GetRecords<CharcterData>("KeyChar");
        const StringGrid party = save.GetStringGrid("KeyParty", {});
        ASSERT_EQ(box.size(), 3u);
        ASSERT_EQ(party.size(), 5u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(party[0][i], box[i].m_ID) << i;
            EXPECT_EQ(box[i].m_Rare, 0);
            EXPECT_EQ(box[i].m_LV, 1);
        }
    }

    Passes("home_relaunch.scn");
    EXPECT_EQ(LastReset(), first) << "the same day resets nothing";

    Passes("home_next_day.scn");
    const std::optional<DateTime> next = LastReset();
    ASSERT_TRUE(next.has_value());
    const double hours = (*next - *first).TotalHours();
    EXPECT_GE(hours, 24.0);
    EXPECT_LT(hours, 24.1);
}

TEST_F(HomeScenario, TheStartersBoxIsSortedFilteredAndItsWarriorLevelledLockedAndKeptFromSale) {
    // The first visit reads the tutorial, so the relaunch finds the hub unmasked; the login prize of
    // that visit varies with the card, so the level-ups are counted from a set wallet.
    Passes("daily_first_visit.scn");
    ASSERT_TRUE(SaveFile(SavePath()).SetInt("KeyGold", 100));
    Passes("home_char_box.scn");
    SaveFile save(SavePath());
    const std::vector<CharcterData> box = save.GetRecords<CharcterData>("KeyChar");
    ASSERT_EQ(box.size(), 3u);
    EXPECT_EQ(box[0].m_LV, 3);
    EXPECT_TRUE(box[0].m_Lock);
    EXPECT_TRUE(box[0].m_SlotUse1);
    EXPECT_EQ(save.GetInt("KeyGold", 0), 42);
}

TEST_F(HomeScenario, TheGuildIsRenamedForFiveGems) {
    Passes("daily_first_visit.scn");
    // The first visit's login prize varies with the card; the rename is counted from the starting gems.
    ASSERT_TRUE(SaveFile(SavePath()).SetInt("KeyJemCoin", 5));
    Passes("home_guild_rename.scn");
}

TEST_F(HomeScenario, APresentFromTheOperatorIsReceivedOnceAndGoneNextStart) {
    Passes("daily_first_visit.scn");
    ASSERT_TRUE(SaveFile(SavePath()).SetInt("KeyJemCoin", 5));
    const Run granted = Operator("item-grant " + Account() + " Jem25 25 --name プレゼント");
    ASSERT_EQ(granted.code, 0) << granted.out;
    Passes("home_present.scn");
    Passes("home_present_gone.scn");
    const Run left = Operator("item-list " + Account());
    EXPECT_EQ(left.out.find("Jem25"), std::string::npos) << left.out;
}

// Every window the hub's buttons open is opened, read and closed; looking costs the guild nothing.
TEST_F(HomeScenario, EveryHubWindowOpensReadsAndClosesWithoutChangingTheSave) {
    Passes("daily_first_visit.scn");
    std::string before;
    {
        SaveFile save(SavePath());
        before = *save.DescribeValue("KeyGold") + " " + *save.DescribeValue("KeyJemCoin") + " " +
                 *save.DescribeValue("KeyChar") + " " + *save.DescribeValue("KeyParty");
    }
    Passes("hub_tour.scn");
    SaveFile save(SavePath());
    EXPECT_EQ(*save.DescribeValue("KeyGold") + " " + *save.DescribeValue("KeyJemCoin") + " " +
                  *save.DescribeValue("KeyChar") + " " + *save.DescribeValue("KeyParty"),
              before);
    EXPECT_EQ(save.GetInt("KeyLogin", 0), 1) << "the tour is the same day's second visit";
}

}  // namespace
}  // namespace dg
