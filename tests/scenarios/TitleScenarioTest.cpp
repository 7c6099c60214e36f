#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/storage/AppPaths.h"

namespace dg {
namespace {

// The title as a player meets it: the game binary on a data folder of its own, the operator's
// commands in between, and the saved keys checked by the scripts.
class TitleScenario : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("dg_title_scn_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    struct Run {
        int code = -1;
        std::string out;
    };
    Run Binary(const std::string& args) {
        const std::string outFile = (m_dir / "out.txt").string();
        const std::string cmd = std::string(DG_BINARY_PATH) + " " + args + " > " + outFile + " 2>&1";
        const int status = std::system(cmd.c_str());
        std::ifstream in(outFile);
        std::stringstream text;
        text << in.rdbuf();
        return {WEXITSTATUS(status), text.str()};
    }
    Run Script(const std::string& name) {
        return Binary("--headless --data-dir " + (m_dir / "data").string() + " --script " +
                      std::string(DG_DATA_DIR) + "/../tests/scenarios/scripts/" + name);
    }
    Run Operator(const std::string& command) {
        return Binary("backend --db " + (m_dir / "data" / AppPaths::BACKEND_FILE_NAME).string() + " " +
                      command);
    }
    // The one account the game made, as the operator names it.
    std::string Account() {
        const Run listed = Operator("accounts");
        EXPECT_EQ(listed.code, 0) << listed.out;
        const auto at = listed.out.find("player:");
        EXPECT_NE(at, std::string::npos) << listed.out;
        EXPECT_EQ(listed.out.find("player:", at + 1), std::string::npos) << "exactly one account";
        return at == std::string::npos ? "" : listed.out.substr(at, listed.out.find(' ', at) - at);
    }
    void FirstRun() {
        const Run first = Script("title_first_run.scn");
        ASSERT_EQ(first.code, 0) << first.out;
        ASSERT_NE(first.out.find("scenario passed"), std::string::npos) << first.out;
    }

    std::filesystem::path m_dir;
};

TEST_F(TitleScenario, AFreshFolderNamesTheGuildAndASecondLaunchSkipsTheName) {
    FirstRun();
    const Run second = Script("title_second_launch.scn");
    EXPECT_EQ(second.code, 0) << second.out;
    EXPECT_NE(second.out.find("the game quit"), std::string::npos) << second.out;
    EXPECT_EQ(Account().rfind("player:", 0), 0u);
}

TEST_F(TitleScenario, ASuspendedAccountStopsAtThePenaltyWindow) {
    FirstRun();
    const Run set = Operator("user-set " + Account() + " Pena true");
    ASSERT_EQ(set.code, 0) << set.out;
    const Run penalty = Script("title_penalty.scn");
    EXPECT_EQ(penalty.code, 0) << penalty.out;
}

TEST_F(TitleScenario, AGrantIsCollectedOnce) {
    FirstRun();
    const std::string account = Account();
    ASSERT_EQ(Operator("user-set " + account + " Hoten 30").code, 0);
    const Run hoten = Script("title_hoten.scn");
    EXPECT_EQ(hoten.code, 0) << hoten.out;
    const Run listed = Operator("user-list " + account);
    EXPECT_EQ(listed.out.find("Hoten ="), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("redeemed Hoten 30 at "), std::string::npos) << listed.out;
}

}  // namespace
}  // namespace dg
