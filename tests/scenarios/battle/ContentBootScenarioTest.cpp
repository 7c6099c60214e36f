// The game started on a copy of its data folder with one key broken: it refuses to start and names the
// file and the entry, whether the key is a character's animator or a stage's monster.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/storage/StorageTestSupport.h"
#include "scenarios/battle/BattleScenarioSupport.h"

namespace dg {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class ContentBoot : public ::testing::Test {
protected:
    void SetUp() override { fs::copy(DG_DATA_DIR, data, fs::copy_options::recursive); }
    void Edit(const std::string& file, const std::function<void(Json&)>& change) {
        const fs::path path = data / file;
        Json j = Json::parse(test::ReadFile(path.string()));
        change(j);
        std::ofstream(path) << j.dump(1);
    }
    // Starts the game on the copy; the exit code, the output in `out`.
    int Boot() {
        const std::string log = (dir / "out.txt").string();
        const std::string cmd = "DG_DATA_DIR=" + data.string() + " " + DG_BINARY_PATH +
                                " --headless --seconds 1 --data-dir " + (dir / "home").string() + " > " +
                                log + " 2>&1";
        const int status = std::system(cmd.c_str());
        out = test::ReadFile(log);
        return WEXITSTATUS(status);
    }

    test::TempDir dir;
    fs::path data = dir / "data";
    std::string out;
};

TEST_F(ContentBoot, TheShippedCopyStarts) {
    EXPECT_EQ(Boot(), 0) << out;
}

TEST_F(ContentBoot, ACharacterWhoseAnimatorIsNoControllerStopsTheStart) {
    Edit("master/char_n.json", [](Json& j) {
        Json& rows = j.is_object() ? j["get"] : j;
        rows[5]["Anim"] = "anim/wizzard_std";
    });
    EXPECT_EQ(Boot(), 2);
    EXPECT_NE(out.find("char_n.json: get[5]"), std::string::npos) << out;
    EXPECT_NE(out.find("Anim \"anim/wizzard_std\" names no animator controller"), std::string::npos) << out;
}

TEST_F(ContentBoot, AStageMonsterThatIsNoMonsterStopsTheStart) {
    Edit("stages/stages.json", [](Json& j) { j["stages"][3]["own"]["monsters"][0]["id"] = 9000; });
    EXPECT_EQ(Boot(), 2);
    EXPECT_NE(out.find("stages.json: stages[3]"), std::string::npos) << out;
    EXPECT_NE(out.find("own.monsters[0].id 9000 names no monster"), std::string::npos) << out;
}

}  // namespace
}  // namespace dg
