#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/ContentErrorList.h"
#include "core/ParameterManager.h"
#include "core/master/MasterLoader.h"
#include "core/master/MasterStore.h"

namespace dg {
namespace {

const std::filesystem::path FIXTURES = std::filesystem::path(__FILE__).parent_path() / "fixtures";

using test::HasError;
using test::Joined;

// A set of broken files is reported file by file and entry by entry, without a crash and without
// stopping at the first problem; what could be read is read.
TEST(ParameterManagerLoadTest, BrokenFilesAreReportedWithFileAndEntry) {
    const MasterLoadResult result = MasterLoader::Load(FIXTURES / "master_broken");
    ASSERT_FALSE(result.Ok());

    struct Expected {
        const char* file;
        const char* entry;
        const char* message;
    };
    const Expected expected[] = {
        {"char_n.json", "get[0] (新米冒険者ユウ)", "BaseHp: expected a whole number, found \"100\""},
        {"char_n.json", "get[1] (見習い魔法使いミオ)", "missing field Skill2Buff"},
        {"char_n.json", "get[1] (見習い魔法使いミオ)", "missing field BaseHp"},
        {"char_n.json", "get[1] (見習い魔法使いミオ)", "unknown field BaseHP"},
        {"char_n.json", "get[1] (見習い魔法使いミオ)", "_row is 5 but the row stands at position 1"},
        {"char_r.json", "", "is not valid JSON"},
        {"char_sr.json", "", "cannot be read"},
        {"char_ur.json", "get", "expected a list of rows"},
        {"wepon_r.json", "get[0]", "Shop: expected true or false"},
        {"wepon_r.json", "", "unknown field Extra"},
        {"items.json", "[0] (木材)", "Shop: expected true or false, found 1"},
        {"monsters.json", "[0]", "drop.drop_item[0].Per: expected a number"},
        {"monsters.json", "[1]", "Hp: expected a whole number, found 3.5"},
        {"monsters.json", "[2]", "Atk: 99999999999 is out of range"},
        {"pictures.json", "", "missing field m_BuffSprite"},
    };
    for (const auto& e : expected) {
        EXPECT_TRUE(HasError(result.errors, e.file, e.entry, e.message));
    }
    // The sound rows around the broken ones were still read.
    ASSERT_EQ(result.tables.m_WeponInfo.size(), 4u);
    ASSERT_EQ(result.tables.m_WeponInfo[0].get.size(), 1u);
    EXPECT_EQ(result.tables.m_WeponInfo[0].get[0].Name, "銅の剣");
    EXPECT_EQ(result.tables.m_JobMat.size(), 5u);
}

// Numbers a file can hold but the tables cannot: one past what a double holds stops the JSON parse
// itself, one past what a float holds reads as a number. Both are reported at their row and field, the
// files around them are still read, and the store refuses to play on the set.
TEST(ParameterManagerLoadTest, NumbersOutOfRangeAreReportedAtTheirEntryAndRefuseTheSet) {
    const auto dir = std::filesystem::temp_directory_path() / ("dg_master_range_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::copy(MasterStore::MasterDir(), dir / "master");
    const auto patch = [&](const std::string& file, const std::string& from, const std::string& to) {
        const auto path = dir / "master" / file;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        const auto at = s.find(from);
        ASSERT_NE(at, std::string::npos) << file << ": " << from;
        s.replace(at, from.size(), to);
        std::ofstream(path, std::ios::trunc) << s;
    };
    patch("monsters.json", "\"Hp\": 165", "\"Hp\": 1e400");
    patch("wepon_n.json", "\"BiasHp\": 0.255", "\"BiasHp\": -1e39");
    patch("char_r.json", "\"get\": [", "\"get\": [-1e400, ");

    const MasterLoadResult result = MasterLoader::Load(dir / "master");
    const std::string all = Joined(result.errors);
    EXPECT_TRUE(HasError(result.errors, "monsters.json", "[0] (森のスライム)", "Hp: is not valid JSON"))
        << all;
    EXPECT_TRUE(HasError(result.errors, "monsters.json", "[0]", "number overflow parsing '1e400'")) << all;
    EXPECT_TRUE(HasError(result.errors, "wepon_n.json", "get[0] (銅の剣)", "BiasHp: -1e+39 is out of range"))
        << all;
    EXPECT_TRUE(HasError(result.errors, "char_r.json", "get[0]", "is not valid JSON")) << all;
    EXPECT_EQ(result.errors.size(), 3u) << all;
    EXPECT_FALSE(result.tables.m_CharInfo.at(0).get.empty()) << "the sound files were still read";

    ASSERT_EQ(setenv("DG_DATA_DIR", dir.c_str(), 1), 0);
    MasterStore::Reset();
    EXPECT_FALSE(MasterStore::Load());
    EXPECT_TRUE(ParameterManager().m_MonsterInfo.empty());
    ASSERT_EQ(unsetenv("DG_DATA_DIR"), 0);
    MasterStore::Reset();
    std::filesystem::remove_all(dir);
}

// An installed copy points the game at its own data folder; a folder that does not hold the
// tables leaves the store refusing to play, with the reasons, and an empty set for any manager.
TEST(ParameterManagerLoadTest, DataFolderOverrideAndRefusalOfAFailedLoad) {
    const auto empty =
        std::filesystem::temp_directory_path() / ("dg_master_override_" + std::to_string(getpid()));
    std::filesystem::create_directories(empty / "master");
    ASSERT_EQ(setenv("DG_DATA_DIR", empty.c_str(), 1), 0);
    MasterStore::Reset();

    EXPECT_EQ(MasterStore::MasterDir(), empty / "master");
    EXPECT_FALSE(MasterStore::Load());
    EXPECT_TRUE(HasError(MasterStore::Errors(), "char_n.json", "", "cannot be read"));
    EXPECT_TRUE(HasError(MasterStore::Errors(), "monsters.json", "", "cannot be read"));
    ParameterManager refused;
    EXPECT_TRUE(refused.m_CharInfo.empty());
    EXPECT_TRUE(refused.m_MonsterInfo.empty());

    ASSERT_EQ(unsetenv("DG_DATA_DIR"), 0);
    MasterStore::Reset();
    EXPECT_TRUE(MasterStore::Load()) << Joined(MasterStore::Errors());
    std::filesystem::remove_all(empty);
    MasterStore::Reset();
}

// Tests of other parts of the game put a small set in place of the files; managers made before a
// reset keep the set they hold.
TEST(ParameterManagerLoadTest, InstalledSetServesNewManagersAndOutlivesAReset) {
    auto tables = std::make_shared<MasterTables>();
    tables->m_ItemInfo.push_back(ST_ITEM_DETAIL{"木材", "item/00", true, 30, 300});
    MasterStore::Install(tables);
    ParameterManager scene;
    ASSERT_EQ(scene.m_ItemInfo.size(), 1u);
    MasterStore::Reset();
    EXPECT_EQ(scene.m_ItemInfo[0].Name, "木材");
    MasterStore::Reset();
}

}  // namespace
}  // namespace dg
