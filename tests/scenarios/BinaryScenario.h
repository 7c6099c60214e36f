#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/storage/AppPaths.h"

namespace dg::test {

// The game as a player meets it: the game binary on a data folder of its own, the operator's commands
// in between, and the saved keys checked by the scripts and afterwards.
class BinaryScenario : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("dg_scn_" + std::to_string(::getpid()) + "_" +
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
        // A fixed seed: the game stream draws the login card and the loot, and a scenario must replay.
        return Binary("--headless --seed 1 --data-dir " + DataDir().string() + " --script " +
                      std::string(DG_DATA_DIR) + "/../tests/scenarios/scripts/" + name);
    }
    Run Operator(const std::string& command) {
        return Binary("backend --db " + (DataDir() / AppPaths::BACKEND_FILE_NAME).string() + " " + command);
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
    void Passes(const std::string& script) {
        const Run run = Script(script);
        ASSERT_EQ(run.code, 0) << run.out;
        ASSERT_NE(run.out.find("scenario passed"), std::string::npos) << run.out;
    }
    [[nodiscard]] std::filesystem::path DataDir() const { return m_dir / "data"; }
    [[nodiscard]] std::filesystem::path SavePath() const { return AppPaths(DataDir()).SaveFilePath(); }

    std::filesystem::path m_dir;
};

}  // namespace dg::test
