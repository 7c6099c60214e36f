// The main road as a player meets it: a fresh guild through the title and the first-play talk, a fourth
// adventurer, then the first stage of world 0 played to its clear and its loot taken home into the boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/records/CharcterData.h"
#include "core/records/ItemData.h"
#include "core/records/ST_GET_DATA.h"
#include "core/records/ST_GET_WPN_DATA.h"
#include "core/records/WeponData.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/DateTime.h"
#include "scenarios/BinaryScenario.h"
#include "scenarios/ScenarioOutput.h"

namespace dg {
namespace {

using Clock = std::chrono::system_clock;
using test::Dumped;
using test::Number;

template <class T>
std::vector<T> Sorted(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v;
}

class RoadScenario : public test::BinaryScenario {};

TEST_F(RoadScenario, TheFirstMainStageFromAFreshFolderToItsLootInTheBoxes) {
    // Noon on the game clock, far from the day's turn, so both launches share one day.
    const DateTime serverStart = DateTime(2030, 1, 10, 3);
    const Run set = Operator("clock-set 2030-01-10T03:00:00Z");
    ASSERT_EQ(set.code, 0) << set.out;
    const Clock::time_point setAt = Clock::now();

    // 1. The title, the guild name, the home with the three starters in party 1, the talk read.
    Passes("daily_first_visit.scn");
    std::vector<CharcterData> box;
    {
        SaveFile save(SavePath());
        box = save.GetRecords<CharcterData>("KeyChar");
        StringGrid party = save.GetStringGrid("KeyParty", {});
        ASSERT_EQ(box.size(), 3u);
        ASSERT_EQ(party.size(), 5u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(party[0][i], box[i].m_ID) << i;
            EXPECT_TRUE(box[i].m_SlotUse1) << i;
        }
        EXPECT_EQ(party[0][3], "null");

        // 2. Stand-in: the gacha issue replaces this with the tutorial's draw and member pick. An N thief
        // (another job than the starters') joins the box and place 3 of party 1.
        CharcterData fourth;
        fourth.m_ID = "zz04";
        fourth.m_SlotUse1 = true;
        fourth.m_Job = 4;
        fourth.m_Rare = 0;
        fourth.m_Idx = 3;
        fourth.m_LV = 1;
        fourth.m_Mult = 1;
        fourth.m_Zokusei = 1;
        for (const CharcterData& c : box) {
            ASSERT_NE(c.m_ID, fourth.m_ID);
        }
        box.push_back(fourth);
        ASSERT_TRUE(save.SetRecords<CharcterData>("KeyChar", box));
        party[0][3] = fourth.m_ID;
        ASSERT_TRUE(save.SetStringGrid("KeyParty", party));
        // The login prize varies; the run's payout is counted from here.
        ASSERT_TRUE(save.SetInt("KeyGold", 100));
    }

    // 3-4. The second launch: home, dungeon selection, world 0's first stage, the battle and back.
    const Clock::time_point before = Clock::now();
    const Run run = Script("road_main_first_stage.scn");
    const Clock::time_point after = Clock::now();
    ASSERT_EQ(run.code, 0) << run.out;
    ASSERT_NE(run.out.find("scenario passed"), std::string::npos) << run.out;
    const std::string& out = run.out;

    // The launch spent the stage's 8 stamina of what the home showed, and kept the server's instant.
    const int shownStamina = Number(out, "StaminaArea\n  Stamina\n    Text text=\"(\\d+) / ");
    ASSERT_GT(shownStamina, 8) << out;
    EXPECT_EQ(Dumped(out, "KeyStamina"), shownStamina - 8) << out;
    const nlohmann::json launchText = Dumped(out, "KeyStTime");
    ASSERT_TRUE(launchText.is_number()) << out;
    const std::optional<DateTime> launched =
        DateTime::ParseTicksText(std::to_string(launchText.get<std::int64_t>()));
    ASSERT_TRUE(launched.has_value());
    const auto seconds = [&](Clock::time_point t) {
        return std::chrono::duration<double>(t - setAt).count();
    };
    const DateTime gameStart = serverStart.AddHours(9);
    EXPECT_GE(*launched, gameStart.AddSeconds(seconds(before) - 1.0));
    EXPECT_LE(*launched, gameStart.AddSeconds(seconds(after) + 1.0));

    // What the chests put aside for the home, as the battle saved it.
    const nlohmann::json chars = Dumped(out, "KeyTmpData1");
    const nlohmann::json wepons = Dumped(out, "KeyTmpData2");
    const nlohmann::json items = Dumped(out, "KeyTmpData3");
    ASSERT_TRUE(chars.is_array() && wepons.is_array() && items.is_array()) << out;
    ASSERT_GT(wepons.size() + items.size(), 0u) << out;
    const int payout = Number(out, "(?:^|\n)Gold\n  Text text=\"([\\d,]+)\"\n");
    const int resultRank = Number(out, "RankGage\n    Text text=\"(\\d+)\"");
    ASSERT_GT(payout, 0) << out;

    // 5. The intake and the keys the run left.
    SaveFile save(SavePath());
    EXPECT_FALSE(save.GetBool("KeyFirstGame", true));
    EXPECT_TRUE(save.GetBool("KeyMainDgn0", false));
    for (const char* key : {"KeyTmpData", "KeyTmpData1", "KeyTmpData2", "KeyTmpData3"}) {
        EXPECT_FALSE(save.HasKey(key)) << key;
    }
    const std::vector<CharcterData> charBox = save.GetRecords<CharcterData>("KeyChar");
    ASSERT_EQ(charBox.size(), box.size() + chars.size());
    std::vector<std::pair<int, int>> droppedChars;
    for (const auto& c : chars) {
        droppedChars.emplace_back(c.at("rare").get<int>(), c.at("idx").get<int>());
    }
    std::vector<std::pair<int, int>> addedChars;
    for (std::size_t i = 0; i < charBox.size(); ++i) {
        if (i < box.size()) {
            EXPECT_EQ(charBox[i].m_ID, box[i].m_ID) << i;
        } else {
            addedChars.emplace_back(charBox[i].m_Rare, charBox[i].m_Idx);
        }
    }
    EXPECT_EQ(Sorted(addedChars), Sorted(droppedChars));
    std::vector<std::tuple<int, int, int>> droppedWepons;
    for (const auto& w : wepons) {
        droppedWepons.emplace_back(w.at("rare").get<int>(), w.at("idx").get<int>(), w.at("lv").get<int>());
    }
    std::vector<std::tuple<int, int, int>> weponBox;
    for (const WeponData& w : save.GetRecords<WeponData>("KeyWepn")) {
        weponBox.emplace_back(w.m_Rare, w.m_Idx, w.m_LV);
    }
    EXPECT_EQ(Sorted(weponBox), Sorted(droppedWepons));
    std::vector<int> itemBox;
    for (const ItemData& i : save.GetRecords<ItemData>("KeyItem")) {
        itemBox.push_back(i.m_Idx);
    }
    EXPECT_EQ(Sorted(itemBox), Sorted(items.get<std::vector<int>>()));

    // The payout (doubled by the advertisement) on top of the 100 gold set before the run.
    EXPECT_EQ(save.GetInt("KeyGold", -1), 100 + payout);
    // The rank the result showed, saved with its experience and shown at home; a rank-up sets the stamina
    // to the new rank + 49.
    const int rank = save.GetInt("KeyRank", -1);
    EXPECT_EQ(rank, resultRank);
    EXPECT_GT(rank, 1);
    const int exp = save.GetInt("KeyExp", -1);
    EXPECT_GE(exp, 0);
    EXPECT_EQ(Number(out, "Rank\n    Text text=\"(\\d+)\"\n    Exp"), rank);
    EXPECT_EQ(Number(out, "Exp text=\"あと(\\d+)\""), save.GetInt("KeyNextExp", -1) - exp);
    EXPECT_EQ(save.GetInt("KeyStamina", -1), rank + 49);
    // The kills: the day's counter, the total and the list per monster agree.
    const int kills = save.GetInt("KeyDayliQuest4", -1);
    EXPECT_GT(kills, 0);
    EXPECT_EQ(save.GetInt("KeyTotalMonster", -1), kills);
    const std::vector<int> perMonster = save.GetIntList("KeyKillMonster");
    EXPECT_EQ(std::accumulate(perMonster.begin(), perMonster.end(), 0), kills);
    EXPECT_EQ(save.GetInt("KeyDayliQuest0", -1), 1);
    EXPECT_EQ(save.GetStringGrid("KeyParty", {})[0][3], "zz04");
}

}  // namespace
}  // namespace dg
