#pragma once

// The game binary as a player (and the operator) runs it: each run a process of its own over a
// data folder of its own, its output kept for the test to read.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace dg::test {

class GameBinary {
public:
    struct Run {
        int code = -1;
        std::string out;
    };

    // Runs in a fresh folder of the temporary directory named after the test, removed at the end.
    GameBinary() {
        m_dir = std::filesystem::temp_directory_path() /
                ("dg_scn_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    ~GameBinary() { std::filesystem::remove_all(m_dir); }
    GameBinary(const GameBinary&) = delete;
    GameBinary& operator=(const GameBinary&) = delete;

    Run Binary(const std::string& args) const {
        const std::string outFile = (m_dir / "out.txt").string();
        const std::string cmd = std::string(DG_BINARY_PATH) + " " + args + " > " + outFile + " 2>&1";
        const int status = std::system(cmd.c_str());
        std::ifstream in(outFile);
        std::stringstream text;
        text << in.rdbuf();
        return {WEXITSTATUS(status), text.str()};
    }
    // A script of tests/scenarios/scripts, or any other file when `script` is absolute.
    Run Script(const std::string& script, const std::string& extraArgs = {}) const {
        const std::filesystem::path path(script);
        return Binary(extraArgs + " --headless --script " +
                      (path.is_absolute() ? script : ScriptsDir() + "/" + script));
    }
    static std::string ScriptsDir() { return std::string(DG_DATA_DIR) + "/../tests/scenarios/scripts"; }

    [[nodiscard]] const std::filesystem::path& Dir() const { return m_dir; }

private:
    std::filesystem::path m_dir;
};

}  // namespace dg::test
