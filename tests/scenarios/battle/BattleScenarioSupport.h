#pragma once

// What the battle scenarios share: their files beside this one, and a battle scene run in process on
// a fresh data folder.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "battle/controller/BattleRunFile.h"
#include "battle/controller/GameSceneBuilder.h"
#include "battle/controller/MainGameManager.h"
#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/Random.h"
#include "scenes/BattleScene.h"

namespace dg::test {

// The whole of a text file; empty when it cannot be read.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A run file, script or other file of the battle scenarios.
inline std::string ScenarioFile(const std::string& name) {
    return std::string(DG_DATA_DIR) + "/../tests/scenarios/battle/" + name;
}

// The battle scene of `runText`, loaded at once on a data folder of its own that it removes again.
// `prepare` sees the save before the seed is set and the run applied.
class BattleSceneRun {
public:
    BattleSceneRun(std::uint64_t seed, const std::string& runText,
                   const std::function<void(SaveFile&)>& prepare = {},
                   const std::string& dirPrefix = "dg_battle_") {
        static int n = 0;
        m_dir = std::filesystem::temp_directory_path() /
                (dirPrefix + std::to_string(::getpid()) + "_" + std::to_string(++n));
        std::filesystem::remove_all(m_dir);
        m_platform = std::make_unique<GamePlatform>(m_engine.Queue(), m_dir);
        if (prepare) {
            prepare(m_platform->Save());
        }
        Random::Game().Seed(seed);
        std::string error;
        EXPECT_TRUE(BattleRunFile::Apply(runText, error)) << error;
        BattleScene::Register(m_engine);
        m_engine.Scenes().Register("Rady", [](Engine&) {});
        m_engine.Scenes().LoadSceneImmediate("Game");
    }
    ~BattleSceneRun() {
        m_engine.DestroyScene();
        m_platform.reset();
        std::filesystem::remove_all(m_dir);
    }
    BattleSceneRun(const BattleSceneRun&) = delete;
    BattleSceneRun& operator=(const BattleSceneRun&) = delete;

    MainGameManager& Mng() { return *m_engine.Find("GameManager")->GetComponent<MainGameManager>(); }
    Engine& GetEngine() { return m_engine; }
    void RunFor(double seconds) { m_engine.RunFor(seconds); }
    SaveFile& Save() { return m_platform->Save(); }

private:
    Engine m_engine;
    std::filesystem::path m_dir;
    std::unique_ptr<GamePlatform> m_platform;
};

}  // namespace dg::test
