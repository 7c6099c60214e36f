#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/BackendStore.h"
#include "platform/storage/AppPaths.h"
#include "platform/storage/Preferences.h"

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

    // Several devices: each the game on a data folder of its own, all on one backend database.
    [[nodiscard]] std::filesystem::path Folder(const std::string& device) const { return m_dir / device; }
    [[nodiscard]] std::string BackendDb() const { return (m_dir / AppPaths::BACKEND_FILE_NAME).string(); }
    // One run of a device; `fill` replaces ${NAME} in the script first.
    Run Play(const std::string& device, const std::string& script,
             const std::vector<std::pair<std::string, std::string>>& fill = {}) {
        std::string path = std::string(DG_DATA_DIR) + "/../tests/scenarios/scripts/" + script;
        if (!fill.empty()) {
            std::ifstream in(path);
            std::stringstream text;
            text << in.rdbuf();
            std::string body = text.str();
            for (const auto& [name, value] : fill) {
                for (auto at = body.find("${" + name + "}"); at != std::string::npos;
                     at = body.find("${" + name + "}")) {
                    body.replace(at, name.size() + 3, value);
                }
            }
            path = (m_dir / (device + "_" + script)).string();
            std::ofstream(path) << body;
        }
        return Binary("--headless --seed 1 --data-dir " + Folder(device).string() + " --backend-db " +
                      BackendDb() + " --script " + path);
    }
    // The account a device's stored identifier logs in to, read as the backend keeps it.
    std::string AccountOf(const std::string& device) {
        Preferences prefs(Folder(device) / AppPaths::PREFERENCES_FILE_NAME);
        BackendStore store;
        EXPECT_TRUE(store.Open(BackendDb(), "")) << store.LastError();
        auto account = store.FindByCustomId(prefs.GetLoginId());
        return account ? account->playerId : "(none)";
    }
    static void Passed(const Run& run) {
        ASSERT_EQ(run.code, 0) << run.out;
        ASSERT_NE(run.out.find("scenario passed"), std::string::npos) << run.out;
    }
    [[nodiscard]] std::filesystem::path SavePath() const { return AppPaths(DataDir()).SaveFilePath(); }

    std::filesystem::path m_dir;
};

}  // namespace dg::test
