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

class DungeonScenario : public test::BinaryScenario {
protected:
    // Stand-in for the hire of a fourth member, written by hand: a copy of the first starter.
    void FillParty() {
        SaveFile save(SavePath());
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
};

TEST_F(DungeonScenario, TheEndlessRankingThenMaintenanceThenAFailingLeaderboard) {
    Passes("daily_first_visit.scn");
    const std::string self = Account();
    FillParty();
    {
        // Stand-in for the runs that clear world 0 and the world map's talk read after them.
        SaveFile save(SavePath());
        ASSERT_TRUE(save.SetBool("KeyMainDgn11", true));
        ASSERT_TRUE(save.SetBool("KeyWorldTutorial", false));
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

TEST_F(DungeonScenario, TheUnderseaCaveTheEveningBeforeItClosesStartsAtTheSavedDepth) {
    Passes("daily_first_visit.scn");
    FillParty();
    {
        SaveFile save(SavePath());
        ASSERT_TRUE(save.SetInt("KaiteiValKey", 400));
        ASSERT_TRUE(save.SetInt("KeyStamina", 50));  // a full gauge at rank 1
    }
    // 20:30 on the game clock, three and a half hours before the cave closes; earlier than the first visit,
    // so the day's reset does not run again.
    ASSERT_EQ(Operator("clock-set 2023-09-27T11:30:00Z").code, 0);
    Passes("dungeon_undersea.scn");
}

}  // namespace
}  // namespace dg
