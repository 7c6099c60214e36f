/*
 * Steps an engine by hand to check two components: an overlay that writes frame rate and memory
 * use into a text line, and a water reflection helper that gives its camera a new render target.
 * The overlay's step lengths are powers of two, so its rates come out exact and can be compared
 * with EXPECT_EQ. Both fixtures touch process-wide state, the memory override and the shader
 * globals, and reset it in their destructors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/helpers/MemoryAndFPSManager.h"
#include "core/helpers/ScreenSpaceWaterReflections.h"
#include "platform/engine/Engine.h"
#include "platform/engine/diag/Profiler.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/ShaderGlobals.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

class MemoryAndFPSManagerTest : public ::testing::Test {
protected:
    MemoryAndFPSManagerTest() {
        // 5,347,737 bytes: 5222 KB, 5.0996 MB.
        Profiler::SetTotalAllocatedMemoryOverride(5347737);
    }
    ~MemoryAndFPSManagerTest() override { Profiler::SetTotalAllocatedMemoryOverride(std::nullopt); }

    // The line starts inactive so that a test can see the overlay switch it on. The text has to be
    // assigned before the first step, since the overlay already writes to it there.
    MemoryAndFPSManager* Make() {
        GameObject* line = engine.CreateObject("Memory");
        text = line->AddComponent<Text>();
        line->SetActive(false);
        auto* overlay = engine.CreateObject("Diag")->AddComponent<MemoryAndFPSManager>();
        overlay->m_UseMemoryText = text;
        return overlay;
    }

    Engine engine;
    Text* text = nullptr;
};

TEST_F(MemoryAndFPSManagerTest, ShowsTheLineAndRecomputesTheRateOncePerHalfSecond) {
    MemoryAndFPSManager* overlay = Make();
    engine.Step(0.125);
    EXPECT_TRUE(text->GetGameObject().ActiveSelf());
    EXPECT_EQ(text->GetText(), "FPS:0  MRY:5.1 MB");
    engine.Step(0.125);
    engine.Step(0.125);
    EXPECT_EQ(overlay->Fps, 0.0f);
    engine.Step(0.125);  // 0.5 s since start-up, 4 frames
    EXPECT_EQ(text->GetText(), "FPS:8  MRY:5.1 MB");
    // Faster frames: the figure stays until half a second has gone again.
    for (int i = 0; i < 7; ++i) {
        engine.Step(0.0625);
        EXPECT_EQ(overlay->Fps, 8.0f) << i;
    }
    // The eighth step of 0.0625 s completes the half second: 8 / 0.5 = 16.
    engine.Step(0.0625);
    EXPECT_EQ(overlay->Fps, 16.0f);
    Profiler::SetTotalAllocatedMemoryOverride(std::int64_t{1} << 30);
    // One short step is enough for the new memory figure, while the rate waits for its half
    // second. 2^30 bytes are 1024 MB.
    engine.Step(0.0625);
    EXPECT_EQ(text->GetText(), "FPS:16  MRY:1024.0 MB");
}

TEST_F(MemoryAndFPSManagerTest, TheFirstFigureCountsFramesSinceItStartedOverTimeSinceStartUp) {
    for (int i = 0; i < 16; ++i) {
        engine.Step(0.125);
    }
    MemoryAndFPSManager* overlay = Make();
    engine.Step(0.125);
    // The 16 earlier steps make 2 s, so the overlay's first frame ends at 2.125 s. It has counted
    // one frame by then: 1 / 2.125 = 0.47058824.
    EXPECT_EQ(overlay->Fps, 1.0f / 2.125f);
    EXPECT_EQ(text->GetText(), "FPS:0.47058824  MRY:5.1 MB");
}

class WaterReflectionsTest : public ::testing::Test {
protected:
    ~WaterReflectionsTest() override { ShaderGlobals::Clear(); }
    Engine engine;
};

TEST_F(WaterReflectionsTest, TheCameraGetsAFreshPointFilteredTargetOfItsSizePublishedByName) {
    struct Case {
        bool hadTarget;
        std::string name;
    };
    for (const Case& c : {Case{false, ""}, Case{true, ""}, Case{true, "_Water2"}}) {
        GameObject* cam = engine.CreateObject("ReflectionCamera");
        auto* camera = cam->AddComponent<Camera>();
        camera->SetScreenPixelSize(720, 1280);
        RenderTexturePtr old;
        if (c.hadTarget) {
            old = std::make_shared<RenderTexture>(256, 256, 24);
            camera->SetTargetTexture(old);
        }
        // Taken after the old target exists, so replacing it leaves the count the same and a first
        // target adds one.
        const std::size_t live = RenderTexture::LiveCount();
        auto* water = cam->AddComponent<ScreenSpaceWaterReflections>();
        if (!c.name.empty()) {
            water->globalTextureName = c.name;
        }
        engine.Step(1.0 / 60.0);

        const RenderTexturePtr& target = camera->TargetTexture();
        ASSERT_NE(target, nullptr);
        EXPECT_NE(target, old);
        EXPECT_EQ(target->Width(), 720);
        EXPECT_EQ(target->Height(), 1280);
        EXPECT_EQ(target->DepthBits(), 16);
        EXPECT_EQ(target->Filter(), FilterMode::Point);
        EXPECT_TRUE(target->IsCreated());
        EXPECT_EQ(water->_camera.Get(), camera);
        EXPECT_EQ(ShaderGlobals::GetGlobalTexture(c.name.empty() ? "_SSWaterReflectionsTex" : c.name),
                  target);
        if (old) {
            EXPECT_FALSE(old->IsCreated()) << "the old target is destroyed at once";
            EXPECT_EQ(RenderTexture::LiveCount(), live);
        } else {
            EXPECT_EQ(RenderTexture::LiveCount(), live + 1);
        }
        engine.Destroy(cam);
        engine.Step(1.0 / 60.0);
        // Without this a texture published by one case could satisfy the next one's lookup.
        ShaderGlobals::Clear();
    }
}

}  // namespace
}  // namespace dg
