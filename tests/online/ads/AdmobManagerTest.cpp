// Rewarded advertising over the headless ad network, whose events come from a thread of
// its own through the main-thread queue.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "online/ads/AdmobManager.h"
#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/services/ScriptedRewardedAds.h"
#include "platform/services/Services.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"

namespace dg {
namespace {

using Load = ScriptedRewardedAds::LoadOutcome;
using Show = ScriptedRewardedAds::ShowOutcome;

class AdmobManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = std::make_unique<GamePlatform>(engine.Queue(), dir.Path());
        ASSERT_TRUE(platform->Ok());
        GameObject* wind = engine.CreateObject("LoadWind");
        wind->SetActive(false);
        loadWind = wind->AddComponent<UIWindow>();
        ads = engine.CreateObject("Admob")->AddComponent<AdmobManager>();
        ads->m_LoadWind = loadWind;
        ads->m_Grant = [this](int mode) { grants.push_back(mode); };
    }
    void TearDown() override {
        engine.DestroyScene();
        platform.reset();
    }
    ScriptedRewardedAds& Net() { return platform->Svc().ScriptedAds(); }
    // Lets the ad network's thread post what it has, then runs a frame.
    void Frame() {
        Net().WaitIdle();
        engine.Step(1.0 / 60.0);
    }
    int Granted() { return platform->Save().GetInt("KeyDayliQuest2", 0); }

    test::TempDir dir;
    Engine engine;
    std::unique_ptr<GamePlatform> platform;
    UIWindow* loadWind = nullptr;
    AdmobManager* ads = nullptr;
    std::vector<int> grants;  // the modes the scene was asked to reward
};

TEST_F(AdmobManagerTest, AReadyAdvertisementShowsAtOnceAndGrantsOnceAfterItCloses) {
    Frame();  // start: initialise, then load
    Frame();
    Frame();
    ASSERT_NE(ads->rewardBasedVideo, 0u);
    ads->BTN_ShowAds(10);
    EXPECT_EQ(Net().ShowCalls(), 1);
    EXPECT_FALSE(loadWind->IsOn());
    EXPECT_EQ(Granted(), 0);
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_EQ(Granted(), 1);
    EXPECT_EQ(grants, std::vector<int>{10});
    EXPECT_FALSE(ads->isMovieBounusOk);
    EXPECT_FALSE(ads->isMovieBounusEndOk);
    // The close asked for the next advertisement.
    EXPECT_EQ(Net().LoadRequests().size(), 2u);
}

TEST_F(AdmobManagerTest, ATapWhileLoadingWaitsBehindTheWindowAndShowsOnceReady) {
    Frame();  // the service is initialised; the first load is asked for
    Frame();
    ASSERT_EQ(Net().LoadRequests().size(), 1u);
    ASSERT_TRUE(ads->m_isLoading);
    ads->BTN_ShowAds(10);
    EXPECT_TRUE(loadWind->IsOn());
    EXPECT_EQ(Net().LoadRequests().size(), 1u);  // no second load
    EXPECT_EQ(Net().ShowCalls(), 0);
    Frame();  // loaded: shown in this frame, the window closes
    EXPECT_EQ(Net().ShowCalls(), 1);
    EXPECT_FALSE(loadWind->IsOn());
}

TEST_F(AdmobManagerTest, GivingUpTheWaitLeavesTheLoadRunning) {
    Net().ScriptLoad(Load::NeverAnswers);
    Frame();
    Frame();
    ads->BTN_ShowAds(10);
    ads->BTN_LoadEnd();
    EXPECT_FALSE(loadWind->IsOn());
    EXPECT_FALSE(ads->m_Loading);
    ads->BTN_ShowAds(10);
    EXPECT_EQ(Net().LoadRequests().size(), 1u);
}

TEST_F(AdmobManagerTest, ClosedWithoutTheRewardGrantsNothing) {
    Net().ScriptShow(Show::ClosedWithoutReward);
    Frame();
    Frame();
    Frame();
    ads->BTN_ShowAds(10);
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_EQ(Granted(), 0);
    EXPECT_TRUE(grants.empty());
    EXPECT_TRUE(ads->isMovieBounusEndOk);
    // The next advertisement's reward grants as soon as it arrives (the close mark is still set), for the
    // mode of the request that showed it.
    Frame();
    ads->BTN_ShowAds(1);
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_EQ(Granted(), 1);
    EXPECT_EQ(grants, std::vector<int>{1});
}

TEST_F(AdmobManagerTest, ALoadErrorWhileWaitingClosesTheWindow) {
    Net().ScriptLoad(Load::Fails);
    Net().ScriptLoad(Load::Fails);
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(ads->rewardBasedVideo, 0u);
    EXPECT_FALSE(loadWind->IsOn());  // a failure nobody waits for is silent
    ads->BTN_ShowAds(10);
    EXPECT_TRUE(loadWind->IsOn());
    Frame();
    Frame();
    EXPECT_FALSE(loadWind->IsOn());
    EXPECT_FALSE(ads->m_Loading);
    EXPECT_EQ(Granted(), 0);
}

TEST_F(AdmobManagerTest, TheSceneEndReleasesTheHeldAdvertisement) {
    Frame();
    Frame();
    Frame();
    ASSERT_EQ(Net().HeldAds(), 1);
    engine.DestroyScene();
    EXPECT_EQ(Net().HeldAds(), 0);
}

}  // namespace
}  // namespace dg
