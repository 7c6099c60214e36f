/*
 * Checks that a scene change fades in a cover, loads the target scene held back and lets it take
 * over after a wait in real time. The fixture registers two scenes on its own engine: the first
 * creates the change and the cover, the second stamps the moment it is built. Tests run the engine
 * forward and read the cover's alpha, the load operation or that stamp.
 */
#include "hub/SceneChange.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace dg {
namespace {

// A scene that holds a cover and a change, and a target that marks when it was built.
struct Fixture {
    Engine engine;
    SceneChange* change = nullptr;
    CanvasGroup* cover = nullptr;
    // Real time at which the target scene was built; negative means the switch has not happened.
    double switchedAt = -1.0;

    explicit Fixture(float timeScale) {
        // Both builders capture this, so a Fixture must stay at the address where it was
        // constructed.
        engine.Scenes().Register("From", [this](Engine& e) {
            GameObject* root = e.CreateObject("Controller");
            change = root->AddComponent<SceneChange>();
            GameObject* c = e.CreateObject("Cover");
            cover = c->AddComponent<CanvasGroup>();
            c->SetActive(false);
        });
        engine.Scenes().Register("To", [this](Engine& e) {
            e.CreateObject("Arrived");
            switchedAt = e.GetTime().RealTime();
        });
        engine.Scenes().LoadSceneImmediate("From");
        engine.SetTimeScale(timeScale);
        engine.Step(1.0 / 60.0);
    }
};

TEST(SceneChangeTest, FadeAndWaitTakeHalfASecondEachOfRealTimeAtAnyTimeScale) {
    for (float scale : {0.0f, 1.0f, 4.0f}) {
        Fixture f(scale);
        const double start = f.engine.GetTime().RealTime();
        ASSERT_TRUE(f.change->FadeInThenLoad(*f.cover, "To", /*stopCoverTweens=*/false));
        EXPECT_TRUE(f.cover->GetGameObject().ActiveSelf());
        EXPECT_EQ(f.cover->Alpha(), 0.0f);
        EXPECT_FALSE(f.change->FadeInThenLoad(*f.cover, "To", false)) << "a second request is ignored";
        f.engine.RunFor(0.45);
        EXPECT_GT(f.cover->Alpha(), 0.7f) << scale;
        EXPECT_LT(f.cover->Alpha(), 1.0f) << scale;
        EXPECT_FALSE(f.change->Operation()) << "no load before the fade is over, scale " << scale;
        // Now 0.55 s in: the fade is over and the load exists, but activation is held for the
        // second half second.
        f.engine.RunFor(0.1);
        ASSERT_TRUE(f.change->Operation()) << scale;
        EXPECT_FALSE(f.change->Operation()->allowSceneActivation) << scale;
        f.engine.RunFor(1.0);
        ASSERT_GE(f.switchedAt, 0.0) << scale;
        const double took = f.switchedAt - start;
        EXPECT_GE(took, 1.0 - 1e-9) << "fade 0.5 s and wait 0.5 s, scale " << scale;
        // Three frames of slack, 0.05 s at 60 steps a second, since fade, load and switch can each
        // land on a later frame.
        EXPECT_LT(took, 1.0 + 3.0 / 60.0) << scale;
        EXPECT_EQ(f.engine.Scenes().ActiveSceneName(), "To");
    }
}

TEST(SceneChangeTest, ALoadThatFinishesAtOnceStillWaitsItsHalfSecond) {
    Fixture f(1.0f);
    const double start = f.engine.GetTime().RealTime();
    ASSERT_TRUE(f.change->LoadSceneStart("To"));
    f.engine.RunFor(0.1);
    EXPECT_EQ(f.change->Operation()->Progress(), 0.9f) << "loaded, held";
    EXPECT_LT(f.switchedAt, 0.0);
    f.engine.RunFor(0.5);
    // No cover is faded here, so the whole minimum is the 0.5 s wait.
    EXPECT_GE(f.switchedAt - start, 0.5 - 1e-9);
}

TEST(SceneChangeTest, StoppingTheCoverTweensFirst) {
    Fixture f(1.0f);
    f.cover->GetGameObject().SetActive(true);
    f.cover->SetAlpha(1.0f);
    // A start-up fade-out still running on the cover would fight the fade-in.
    UITweens::Fade(*f.cover, 0.0f, 2.0, Clock::Real);
    f.engine.RunFor(0.2);
    // The 2 s fade-out has 1.8 s left at this point. Left running, it would still be pulling the
    // alpha towards 0 at the check 0.55 s later.
    ASSERT_TRUE(f.change->FadeInThenLoad(*f.cover, "To", /*stopCoverTweens=*/true));
    f.engine.RunFor(0.55);
    EXPECT_EQ(f.cover->Alpha(), 1.0f);
}

}  // namespace
}  // namespace dg
