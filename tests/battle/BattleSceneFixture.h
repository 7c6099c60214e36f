#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/controller/BattleRunFile.h"
#include "battle/controller/GameSceneBuilder.h"
#include "battle/controller/MainGameManager.h"
#include "core/BonusDropData.h"
#include "core/DropData.h"
#include "core/DungeonData.h"
#include "core/master/MasterStore.h"
#include "platform/GamePlatform.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/AnimatorControllerRegistry.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"
#include "platform/util/Random.h"
#include "platform/util/TextUtil.h"
#include "scenes/BattleScene.h"

namespace dg::test {

// The result screens' number form ("12,345").
inline std::string N0(int value) {
    return TextUtil::FormatN0(value);
}

// The four starters on the first main dungeon, as the run start hands them over.
inline std::string StarterRun(int mode = 0, int stage = 0, int rule = 0, int big = 0, int set = -1) {
    return "{\"mode\": " + std::to_string(mode) + ", \"stageIdx\": " + std::to_string(stage) +
           ", \"bigStageIdx\": " + std::to_string(big) + ", \"bigMonsterIdx\": " + std::to_string(set) +
           ", \"world\": 0, \"rule\": " + std::to_string(rule) +
           ", \"party\": ["
           "{\"m_ID\": \"a001\", \"m_Job\": 1, \"m_Rare\": 0, \"m_Idx\": 4, \"m_LV\": 1, \"m_Mult\": 1, "
           "\"m_Zokusei\": 0, \"m_WeponId\": \"null\"},"
           "{\"m_ID\": \"a002\", \"m_Job\": 2, \"m_Rare\": 0, \"m_Idx\": 5, \"m_LV\": 1, \"m_Mult\": 1, "
           "\"m_Zokusei\": 2, \"m_WeponId\": \"null\"},"
           "{\"m_ID\": \"a003\", \"m_Job\": 3, \"m_Rare\": 0, \"m_Idx\": 6, \"m_LV\": 1, \"m_Mult\": 1, "
           "\"m_Zokusei\": 1, \"m_WeponId\": \"null\"},"
           "{\"m_ID\": \"a004\", \"m_Job\": 1, \"m_Rare\": 0, \"m_Idx\": 0, \"m_LV\": 1, \"m_Mult\": 1, "
           "\"m_Zokusei\": 5, \"m_WeponId\": \"null\"}],"
           "\"wepons\": [null, null, null, null]}";
}

// A whole battle scene in the process: a temporary data folder with its save and local backend, the
// shipped content, a seeded random stream and a home scene that only receives the switch.
class BattleSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        DropData::Reset();
        BonusDropData::Reset();
        DungeonData::Reset();
        ASSERT_TRUE(MasterStore::Load());
        AnimatorControllerRegistry::Shared().LoadFolder(AnimatorControllerRegistry::DefaultFolder());
        platform = std::make_unique<GamePlatform>(engine.Queue(), dir.Path());
        ASSERT_TRUE(platform->Ok()) << platform->Error();
        Random::Game().Seed(seed);
        BattleScene::Register(engine);
        engine.Scenes().Register("Rady", [](Engine& e) { e.CreateObject("RadyStandIn"); });
    }
    void TearDown() override {
        engine.DestroyScene();
        platform.reset();
        Random::Game().SetSource(nullptr);
        DropData::Reset();
        BonusDropData::Reset();
        DungeonData::Reset();
    }

    // Starts the battle of `runJson`; the tutorial is taken as seen unless asked for.
    void Start(const std::string& runJson, bool firstGame = false) {
        std::string error;
        ASSERT_TRUE(BattleRunFile::Apply(runJson, error)) << error;
        Save().SetBool("KeyFirstGame", firstGame);
        ASSERT_TRUE(engine.Scenes().LoadSceneImmediate("Game"));
    }
    SaveFile& Save() { return platform->Save(); }
    MainGameManager* Mng() {
        GameObject* root = engine.Find("GameManager");
        return root != nullptr ? root->GetComponent<MainGameManager>() : nullptr;
    }
    // Real seconds of 1/60 s frames.
    void Run(double seconds) { engine.RunFor(seconds); }
    // Frames until `done` holds; false after `timeout` real seconds.
    bool RunUntil(const std::function<bool()>& done, double timeout) {
        for (double t = 0.0; t < timeout; t += 1.0 / 60.0) {
            if (done()) {
                return true;
            }
            engine.Step(1.0 / 60.0);
        }
        return done();
    }
    // Lines of the battle's trace that contain `what`.
    int TraceCount(const std::string& what) {
        MainGameManager* m = Mng();
        int n = 0;
        if (m != nullptr) {
            for (const std::string& line : m->GetTrace().Lines()) {
                n += line.find(what) != std::string::npos ? 1 : 0;
            }
        }
        return n;
    }
    bool Has(const std::string& what) { return TraceCount(what) > 0; }
    // Lines of the trace that say exactly `what` after their time stamp.
    int TraceLines(const std::string& what) {
        MainGameManager* m = Mng();
        int n = 0;
        if (m != nullptr) {
            for (const std::string& line : m->GetTrace().Lines()) {
                const std::size_t space = line.find(' ');
                n += space != std::string::npos && line.compare(space + 1, std::string::npos, what) == 0 ? 1
                                                                                                         : 0;
            }
        }
        return n;
    }
    GameObject* Find(const std::string& path) { return engine.Find(path); }
    bool Tap(const std::string& path) {
        engine.GetInput().QueuePress(path);
        engine.Step(1.0 / 60.0);
        const auto& results = engine.GetInput().PressResults();
        return !results.empty() && results.back().status == Input::PressStatus::Pressed;
    }
    void Back() {
        engine.GetInput().QueueBackKey();
        engine.Step(1.0 / 60.0);
    }
    bool InHomeScene() { return engine.Find("RadyStandIn") != nullptr; }
    bool On(const std::string& path) {
        GameObject* o = Find(path);
        return o != nullptr && o->ActiveInHierarchy();
    }
    // Logs in as the title would, for the backend posts.
    void LogIn() {
        bool done = false;
        platform->Backend().LoginWithCustomId(
            RequestOwner::Unbound(), "battlefixture0001", true, [&](const LoginResult&) { done = true; },
            [](const BackendError& e) { ADD_FAILURE() << e.message; });
        RunUntil([&] { return done; }, 1.0);
    }
    // Runs until the party has walked off and the battle is live.
    void WaitForWalk() {
        ASSERT_TRUE(RunUntil([&] { return Mng()->m_Exec; }, 10.0));
    }
    // Every member down at once, as one event of the battle can do.
    void WipeParty() {
        for (int round = 0; round < 4; ++round) {
            for (int i = 0; i < 4; ++i) {
                Mng()->PUB_AbsDamege(99999, i);
            }
        }
    }

    std::uint64_t seed = 5;
    Engine engine;
    TempDir dir;
    std::unique_ptr<GamePlatform> platform;
};

}  // namespace dg::test
