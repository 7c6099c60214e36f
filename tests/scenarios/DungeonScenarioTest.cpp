// The dungeon selection's endless window as a player meets it: the ranking of twelve guilds, the
// maintenance switch of the title data, and a ranking that cannot be read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/CharcterData.h"
#include "platform/storage/SaveFile.h"
#include "scenarios/BinaryScenario.h"

namespace dg {
namespace {

class DungeonScenario : public test::BinaryScenario {};

TEST_F(DungeonScenario, TheEndlessRankingThenMaintenanceThenAFailingLeaderboard) {
    Passes("daily_first_visit.scn");
    const std::string self = Account();
    {
        // Stand-in for the runs that clear world 0 (and the world map's talk read after them) and the
        // hire of a fourth member: written by hand.
        SaveFile save(SavePath());
        ASSERT_TRUE(save.SetBool("KeyMainDgn11", true));
        ASSERT_TRUE(save.SetBool("KeyWorldTutorial", false));
        std::vector<CharcterData> box = save.GetRecords<CharcterData>("KeyChar");
        ASSERT_EQ(box.size(), 3u);
        CharcterData fourth = box[0];
        fourth.m_ID = "dg04";
        box.push_back(fourth);
        ASSERT_TRUE(save.SetRecords<CharcterData>("KeyChar", box));
        StringGrid party = save.GetStringGrid("KeyParty", {});
        ASSERT_EQ(party.size(), 5u);
        party[0][3] = "dg04";
        ASSERT_TRUE(save.SetStringGrid("KeyParty", party));
    }
    // Eleven other guilds ahead of the player, 1,100 km down to 1,000 km; the player has 990 km.
    for (int n = 1; n <= 11; ++n) {
        const std::string name = n == 1 ? "Guild1^x9" : "Guild" + std::to_string(n);
        const Run posted = Operator("stat-post rival" + std::to_string(n) + " MugenRanking11 " +
                                    std::to_string(1110 - 10 * n) + " --name " + name);
        ASSERT_EQ(posted.code, 0) << posted.out;
    }
    const Run own = Operator("stat-post " + self + " MugenRanking11 990");
    ASSERT_EQ(own.code, 0) << own.out;
    Passes("dungeon_endless_ranking.scn");

    ASSERT_EQ(Operator("title-set RankMente true").code, 0);
    Passes("dungeon_endless_mente.scn");

    ASSERT_EQ(Operator("title-set RankMente false").code, 0);
    ASSERT_EQ(Operator("title-del RankVer").code, 0);
    Passes("dungeon_endless_fail.scn");
}

}  // namespace
}  // namespace dg
