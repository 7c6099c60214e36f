#pragma once

// Saves prepared over a first visit, for the scenarios that read the hub's inner windows headless and
// in the real window alike: each stands in for play that the reading does not need to repeat.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/records/CharcterData.h"
#include "core/records/ItemData.h"
#include "core/records/WeponData.h"
#include "platform/storage/SaveFile.h"

namespace dg::test {

// Stand-in for the run that clears main dungeon 5 and the ones that brought an ore, a wood and the gold
// for one execution: the alchemy opens with its materials at hand.
inline void StandInForAlchemyUnlocked(const std::filesystem::path& savePath) {
    SaveFile save(savePath);
    ASSERT_TRUE(save.SetBool("KeyMainDgn5", true));
    ASSERT_TRUE(save.SetRecords<ItemData>("KeyItem", {ItemData{"it01", 3}, ItemData{"it02", 0}}));
    ASSERT_TRUE(save.SetInt("KeyGold", 5000));
    ASSERT_TRUE(save.SetRecords<WeponData>("KeyWepn", {}));
}

// Stand-in for the draws and the runs that filled the boxes: a fourth adventurer outside the party,
// three N weapons nobody holds and an ore.
inline void StandInForFilledBoxes(const std::filesystem::path& savePath) {
    SaveFile save(savePath);
    std::vector<CharcterData> chars = save.GetRecords<CharcterData>("KeyChar");
    ASSERT_EQ(chars.size(), 3u) << "the first visit's three starters";
    CharcterData fourth = chars[0];
    fourth.m_ID = "dg04";
    fourth.m_SlotUse1 = false;
    fourth.m_Lock = false;
    chars.push_back(fourth);
    ASSERT_TRUE(save.SetRecords<CharcterData>("KeyChar", chars));
    std::vector<WeponData> wepons(3);
    const char* ids[] = {"wa01", "wa02", "wa03"};
    for (std::size_t i = 0; i < wepons.size(); ++i) {
        wepons[i].m_ID = ids[i];
        wepons[i].m_Rare = 0;
        wepons[i].m_Idx = static_cast<int>(i % 2);
        wepons[i].m_LV = 1;
    }
    ASSERT_TRUE(save.SetRecords<WeponData>("KeyWepn", wepons));
    ASSERT_TRUE(save.SetRecords<ItemData>("KeyItem", {ItemData{"it01", 3}}));
    ASSERT_TRUE(save.SetInt("KeyGold", 100));
}

// Stand-in for the runs that earned the gold the day's shop asks: its first panel can be bought.
inline void StandInForShopGold(const std::filesystem::path& savePath) {
    SaveFile save(savePath);
    ASSERT_TRUE(save.SetInt("KeyGold", 1000));
    ASSERT_TRUE(save.SetRecords<ItemData>("KeyItem", {}));
}

// A reading of the hub's inner windows: the script that opens, reads and closes them, played after a first
// visit at noon on 1 June 2024 on the game clock, over the save `prepare` writes.
struct HubReading {
    const char* script;
    void (*prepare)(const std::filesystem::path& savePath) = nullptr;
    // The operator grants a present of 25 gems before the script.
    bool present = false;
};

inline const std::vector<HubReading>& HubReadings() {
    static const std::vector<HubReading> readings{
        {"read_title_data.scn"},
        {"read_alchemy.scn", StandInForAlchemyUnlocked},
        {"read_boxes.scn", StandInForFilledBoxes},
        {"read_hub_windows.scn", StandInForShopGold, true},
    };
    return readings;
}

inline void PrintTo(const HubReading& reading, std::ostream* os) {
    *os << reading.script;
}

// The script's name without its extension and underscores, for a test's name.
inline std::string HubReadingName(const ::testing::TestParamInfo<HubReading>& info) {
    std::string name = info.param.script;
    name = name.substr(0, name.find('.'));
    std::erase(name, '_');
    return name;
}

}  // namespace dg::test
