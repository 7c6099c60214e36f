#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/services/NullAudioDevice.h"
#include "platform/services/Services.h"
#include "platform/util/Random.h"

namespace dg::test {

// An engine with the game's platform over a fresh temporary folder (save file, preferences, local
// backend, the null audio device), stepped the way the app steps it.
class CoreTest : public ::testing::Test {
protected:
    CoreTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dg-core-XXXXXX").string();
        char* made = ::mkdtemp(pattern.data());
        m_dir = made ? std::filesystem::path(made) : std::filesystem::path();
        m_platform = std::make_unique<GamePlatform>(engine.Queue(), m_dir);
        Random::Game().Seed(1234);
    }
    ~CoreTest() override {
        // The scene goes before the platform whose audio device its sources use.
        engine.DestroyScene();
        m_platform.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    void SetUp() override { ASSERT_TRUE(m_platform->Ok()) << m_platform->Error(); }

    void Step(double realDelta = 1.0 / 60.0) {
        m_platform->BeforeFrame();
        engine.Step(realDelta);
        m_platform->AfterFrame(realDelta);
    }
    void RunFor(double seconds, double frame = 1.0 / 60.0) {
        // Counted in frames so float sums cannot add or drop one.
        const auto frames = static_cast<long>(seconds / frame + 0.5);
        for (long i = 0; i < frames; ++i) {
            Step(frame);
        }
    }

    [[nodiscard]] GamePlatform& Plat() { return *m_platform; }
    [[nodiscard]] NullAudioDevice& Audio() { return m_platform->Svc().NullAudio(); }

    Engine engine;

private:
    std::filesystem::path m_dir;
    std::unique_ptr<GamePlatform> m_platform;
};

}  // namespace dg::test
