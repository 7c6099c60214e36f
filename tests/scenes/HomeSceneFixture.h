/*
 * Runs the home scene inside a test by stepping platform and engine by hand at sixty frames a
 * second. SetUp clears the static loot and dungeon data, builds the platform on the engine's queue
 * and logs in; a test then writes whatever save it needs, calls StartHome to load the scene and
 * let it settle, and checks the outcome through the save, the controller or the shown texts. Data
 * the start-up should find must be saved before StartHome.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collections/characters/CharcterListWindow.h"
#include "core/DropData.h"
#include "core/DungeonData.h"
#include "core/master/MasterStore.h"
#include "hub/home/RadyManager.h"
#include "platform/GamePlatform.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"
#include "platform/util/Random.h"
#include "scenes/HomeScene.h"

namespace dg::test {

// The home scene as the game puts it together, with the real windows behind the controller's ports, on
// a temporary data folder and a logged-in local backend.
class HomeSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        DropData::Reset();
        DungeonData::Reset();
        ASSERT_TRUE(MasterStore::Load());
        platform = std::make_unique<GamePlatform>(engine.Queue(), dir.Path());
        ASSERT_TRUE(platform->Ok());
        // A fixed seed makes the start-up's random draws the same on every run.
        Random::Game().Seed(11);
        HomeScene::Register(engine);
        bool done = false;
        platform->Backend().LoginWithCustomId(
            RequestOwner::Unbound(), "homescenetest0001", true, [&](const LoginResult&) { done = true; },
            [](const BackendError& e) { ADD_FAILURE() << e.message; });
        Run(0.1);
        ASSERT_TRUE(done);
    }
    void TearDown() override {
        // The scene and the queued work go first, while the platform they may still use exists.
        engine.DestroyScene();
        engine.Queue().Clear();
        platform.reset();
        Random::Game().SetSource(nullptr);
        DungeonData::Reset();
    }
    void Run(double seconds) {
        // The 1e-9 stops rounding in the summed t from adding a frame: 0.1 s gives six steps, t
        // running from 0 to 5/60.
        for (double t = 0.0; t + 1e-9 < seconds; t += 1.0 / 60.0) {
            platform->BeforeFrame();
            engine.Step(1.0 / 60.0);
            platform->AfterFrame(1.0 / 60.0);
        }
    }
    void StartHome() {
        ASSERT_TRUE(engine.Scenes().LoadSceneImmediate("Rady"));
        Run(3.0);
    }
    RadyManager& Mng() { return *engine.Find("RadyManager")->GetComponent<RadyManager>(); }
    CharcterListWindow& Box() {
        return *engine.Find("Canvas/Windows/CharListWind")->GetComponent<CharcterListWindow>();
    }
    std::string TextAt(const std::string& path) { return engine.Find(path)->GetComponent<Text>()->GetText(); }
    SaveFile& Save() { return platform->Save(); }

    Engine engine;
    TempDir dir;
    std::unique_ptr<GamePlatform> platform;
};

}  // namespace dg::test
