#pragma once

// What the main road leaves in the save, checked the same way however it was played (headless or in the
// window): after the first launch, the fourth adventurer the first-play talk's draw hired, in party 1;
// after the second, the first stage's clear and its loot taken home into the boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/records/CharcterData.h"
#include "core/records/ItemData.h"
#include "core/records/WeponData.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/DateTime.h"
#include "scenarios/ScenarioOutput.h"

namespace dg::test {

// The guild as the first launch left it.
struct FirstDrawGuild {
    std::vector<CharcterData> box;
    int gold = -1;
};

// The title, the guild name, the home with the three starters in party 1, and the first-play talk: its
// single draw hires the fourth adventurer, whom the member pick puts in place 3.
inline void ExpectFirstDrawSaved(const std::filesystem::path& savePath, FirstDrawGuild& guild) {
    SaveFile save(savePath);
    guild.box = save.GetRecords<CharcterData>("KeyChar");
    const StringGrid party = save.GetStringGrid("KeyParty", {});
    ASSERT_EQ(guild.box.size(), 4u);
    ASSERT_EQ(party.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(party[0][i], guild.box[i].m_ID) << i;
        EXPECT_TRUE(guild.box[i].m_SlotUse1) << i;
    }
    guild.gold = save.GetInt("KeyGold", -1);
    ASSERT_GE(guild.gold, 0);
}

template <class T>
std::vector<T> Sorted(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The second launch: the home, world 0's first stage, the battle and back. `out` is what its scenario
// printed; the stage was launched (on the game clock) between `earliest` and `latest`.
inline void ExpectFirstStageSaved(const std::string& out, const std::filesystem::path& savePath,
                                  const FirstDrawGuild& before, const DateTime& earliest,
                                  const DateTime& latest) {
    // The launch spent the stage's 8 stamina of what the home showed, and kept the server's instant.
    const int shownStamina = Number(out, "StaminaArea\n  Stamina\n    Text text=\"(\\d+) / ");
    ASSERT_GT(shownStamina, 8) << out;
    EXPECT_EQ(Dumped(out, "KeyStamina"), shownStamina - 8) << out;
    const nlohmann::json launchText = Dumped(out, "KeyStTime");
    ASSERT_TRUE(launchText.is_number()) << out;
    const std::optional<DateTime> launched =
        DateTime::ParseTicksText(std::to_string(launchText.get<std::int64_t>()));
    ASSERT_TRUE(launched.has_value());
    EXPECT_GE(*launched, earliest);
    EXPECT_LE(*launched, latest);

    // What the chests put aside for the home, as the battle saved it.
    const nlohmann::json chars = Dumped(out, "KeyTmpData1");
    const nlohmann::json wepons = Dumped(out, "KeyTmpData2");
    const nlohmann::json items = Dumped(out, "KeyTmpData3");
    ASSERT_TRUE(chars.is_array() && wepons.is_array() && items.is_array()) << out;
    ASSERT_GT(wepons.size() + items.size(), 0u) << out;
    const int payout = Number(out, "(?:^|\n)Gold\n  Text text=\"([\\d,]+)\"\n");
    const int resultRank = Number(out, "RankGage\n    Text text=\"(\\d+)\"");
    ASSERT_GT(payout, 0) << out;

    // The intake and the keys the run left.
    SaveFile save(savePath);
    EXPECT_FALSE(save.GetBool("KeyFirstGame", true));
    EXPECT_TRUE(save.GetBool("KeyMainDgn0", false));
    for (const char* key : {"KeyTmpData", "KeyTmpData1", "KeyTmpData2", "KeyTmpData3"}) {
        EXPECT_FALSE(save.HasKey(key)) << key;
    }
    const std::vector<CharcterData> charBox = save.GetRecords<CharcterData>("KeyChar");
    ASSERT_EQ(charBox.size(), before.box.size() + chars.size());
    std::vector<std::pair<int, int>> droppedChars;
    for (const auto& c : chars) {
        droppedChars.emplace_back(c.at("rare").get<int>(), c.at("idx").get<int>());
    }
    std::vector<std::pair<int, int>> addedChars;
    for (std::size_t i = 0; i < charBox.size(); ++i) {
        if (i < before.box.size()) {
            EXPECT_EQ(charBox[i].m_ID, before.box[i].m_ID) << i;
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

    // The payout (doubled by the advertisement) on top of the gold the first visit left.
    EXPECT_EQ(save.GetInt("KeyGold", -1), before.gold + payout);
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
    EXPECT_EQ(save.GetStringGrid("KeyParty", {})[0][3], before.box[3].m_ID);
}

}  // namespace dg::test
