#include "battle/controller/BattleRunFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

#include "battle/BattleSceneFixture.h"
#include "core/DungeonData.h"
#include "platform/storage/StorageTestSupport.h"

namespace dg {
namespace {

// The starter run with one top-level field set to a raw JSON value.
std::string RunWith(const std::string& field, const std::string& value) {
    nlohmann::json run = nlohmann::json::parse(test::StarterRun());
    run[field] = nlohmann::json::parse(value);
    return run.dump();
}

class BattleRunFileTest : public ::testing::Test {
protected:
    void SetUp() override { DungeonData::Reset(); }
    void TearDown() override { DungeonData::Reset(); }
};

// A refused run names its field and leaves the run holder as it was: nothing half-applied.
TEST_F(BattleRunFileTest, NumbersOutOfRangeOrPastAnIntAreRefusedByName) {
    std::string error;
    ASSERT_TRUE(BattleRunFile::Apply(test::StarterRun(), error)) << error;
    ASSERT_EQ(DungeonData::m_Dungeon, 0);

    const struct {
        const char* field;
        const char* value;
        const char* says;
    } cases[] = {
        {"mode", "6", "\"mode\" is 6, outside 0 to 5"},
        {"mode", "-1", "\"mode\" is -1"},
        {"stageIdx", "63", "\"stageIdx\" is 63, outside 0 to 62"},
        {"world", "7", "\"world\" is 7, outside 0 to 6"},
        {"world", "4294967296", "\"world\" is 4294967296"},  // would wrap to 0
        {"stageIdx", "-4294967296", "\"stageIdx\" is -4294967296"},
        {"bigStageIdx", "18446744073709551615", "\"bigStageIdx\" is 18446744073709551615"},
        {"rule", "2147483648", "\"rule\" is 2147483648"},
        {"highScore", "-2147483649", "\"highScore\" is -2147483649"},
        {"mode", "1.0", "\"mode\" must be a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value);
        error.clear();
        DungeonData::m_World = 3;
        EXPECT_FALSE(BattleRunFile::Apply(RunWith(c.field, c.value), error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(DungeonData::m_World, 3) << "the holder is untouched";
    }
    // The limits themselves are runs.
    EXPECT_TRUE(BattleRunFile::Apply(RunWith("highScore", "2147483647"), error)) << error;
}

// Only a regular file is read, and only so much of it: a FIFO nobody writes to, an endless device or
// a folder are refused at once instead of blocking or reading without end.
TEST_F(BattleRunFileTest, LoadReadsOnlyARegularFileUpToTheLimit) {
    test::TempDir dir;
    const auto fifo = dir / "run.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto big = dir / "big.json";
    std::ofstream(big) << std::string(BattleRunFile::MAX_BYTES + 1, ' ');
    const auto good = dir / "run.json";
    std::ofstream(good) << test::StarterRun();

    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {fifo.string(), "is not a regular file"},         {"/dev/zero", "is not a regular file"},
        {dir.Path().string(), "is not a regular file"},   {big.string(), "is larger than 1048576 bytes"},
        {(dir / "missing.json").string(), "cannot read"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(BattleRunFile::Load(c.path, error)) << c.path;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.path << ": " << error;
    }
    std::string error;
    EXPECT_TRUE(BattleRunFile::Load(good.string(), error)) << error;

    // Read from a file, a run must also name a stage the content holds: the developer's entry has no
    // home to go back to. (Applied directly, the battle reports it and goes home.)
    const struct {
        std::string run;
        const char* says;
    } missing[] = {
        {test::StarterRun(1, 40), "\"stageIdx\" 40 names no stage of mode 1"},
        {test::StarterRun(0, 0, 0, 40), "\"bigStageIdx\" 40 names no stage of mode 0 in world 0"},
        {test::StarterRun(0, 0, 0, 2147483647), "\"bigStageIdx\" 2147483647 names no stage of mode 0"},
        {test::StarterRun(4), "\"stageIdx\" 0 names no stage of mode 4"},  // the world mode has none
    };
    for (const auto& c : missing) {
        std::ofstream(good, std::ios::trunc) << c.run;
        DungeonData::m_World = 3;
        EXPECT_FALSE(BattleRunFile::Load(good.string(), error)) << c.run;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(DungeonData::m_World, 3) << "the holder is untouched";
    }
}

}  // namespace
}  // namespace dg
