/*
 * Runs scene loads and prefab requests through a complete engine and checks when their results
 * appear and what is left afterwards. Each test builds its own engine, registers builders under a
 * name or path, makes a request and then advances frames by hand, since most outcomes show up only
 * in a later step. Results come back through callbacks and components that write to locals of the
 * test, so the order of entries in a log is often the thing under test. Cancelled work is checked
 * twice, by a callback that stays silent and by an object that cannot be found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"

namespace dg {
namespace {

struct Marker : Component {
    // Keeps a reference to the caller's vector, not a copy, so the vector has to outlive the
    // component, including its OnDestroy.
    explicit Marker(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void Awake() override { log.push_back(name + ".Awake"); }
    void OnDestroy() override { log.push_back(name + ".OnDestroy"); }
    std::vector<std::string>& log;
    std::string name;
};

TEST(Scenes, HeldActivationWaitsThenSwitchDestroysTheOldSceneAndDropsItsCalls) {
    // Declared before the engine so that it is destroyed after it; a Marker may still write here
    // while the engine shuts down.
    std::vector<std::string> log;
    Engine engine;
    engine.Scenes().Register(
        "Title", [&](Engine& e) { e.CreateObject("TitleRoot")->AddComponent<Marker>(log, "title"); });
    engine.Scenes().Register(
        "Rady", [&](Engine& e) { e.CreateObject("RadyRoot")->AddComponent<Marker>(log, "rady"); });
    ASSERT_TRUE(engine.Scenes().LoadSceneImmediate("Title"));
    GameObject* titleRoot = engine.Find("TitleRoot");
    ASSERT_NE(titleRoot, nullptr);
    bool dropped = true;
    // Starts out true and turns false only if the call runs. The title object owns the call, so
    // destroying that object has to cancel it.
    engine.GetScheduler().Schedule(titleRoot, 10.0, Clock::Real, [&] { dropped = false; });

    auto op = engine.Scenes().LoadSceneAsync("Rady");
    // Has to be set before the first step, or the load could activate during the one-second run
    // below.
    op->allowSceneActivation = false;
    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    engine.RunFor(1.0);
    EXPECT_FALSE(op->IsDone());
    // A held load stops at 0.9 and stays unfinished, with the old scene still in place.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_NE(engine.Find("TitleRoot"), nullptr);

    op->allowSceneActivation = true;
    engine.Step(1.0 / 60.0);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(engine.Find("TitleRoot"), nullptr);
    EXPECT_NE(engine.Find("RadyRoot"), nullptr);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Rady");
    // The exact sequence shows that the old scene is torn down before the new one wakes, not
    // after.
    EXPECT_EQ(log, (std::vector<std::string>{"title.Awake", "title.OnDestroy", "rady.Awake"}));
    // About 1 s has passed already, so 11 s more goes well beyond the 10 s due time. A surviving
    // call would have run by the end.
    engine.RunFor(11.0, 0.5);
    EXPECT_TRUE(dropped);
}

TEST(Scenes, UnknownSceneFailsAtOnce) {
    Engine engine;
    auto op = engine.Scenes().LoadSceneAsync("Nowhere");
    // No step comes before this, so the failure must already be set when the call returns.
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
}

TEST(Scenes, ALoadReplacedByANewerOneEndsAsFailed) {
    Engine engine;
    engine.Scenes().Register("A", [](Engine& e) { e.CreateObject("A"); });
    engine.Scenes().Register("B", [](Engine& e) { e.CreateObject("B"); });
    auto first = engine.Scenes().LoadSceneAsync("A");
    auto second = engine.Scenes().LoadSceneAsync("B");
    // The second request alone ends the first one; no frame has run yet.
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(first->Failed());
    engine.RunFor(0.1);
    EXPECT_TRUE(second->IsDone());
    EXPECT_FALSE(second->Failed());
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "B");
}

TEST(Assets, InstantiationCompletesInALaterFrameInRequestOrder) {
    std::vector<std::string> log;
    Engine engine;
    engine.Assets().Register("Assets/98_Prefab/A", [](GameObject& g) { g.SetName("A"); });
    engine.Assets().Register("Assets/98_Prefab/B", [](GameObject& g) { g.SetName("B"); });
    GameObject* requester = engine.CreateObject("Requester");
    auto record = [&](GameObject* g, AssetHandle) { log.push_back(g ? g->Name() : "fail"); };
    // B is requested before A although A was registered first, so the expected log can only come
    // from request order. The failing path in the middle must keep its place too.
    engine.Assets().InstantiateAsync(requester, "Assets/98_Prefab/B", nullptr, {1, 2, 0}, record);
    engine.Assets().InstantiateAsync(requester, "Assets/98_Prefab/Missing", nullptr, {}, record);
    AssetHandle a = engine.Assets().InstantiateAsync(requester, "Assets/98_Prefab/A", nullptr, {}, record);
    EXPECT_TRUE(log.empty());
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"B", "fail", "A"}));
    EXPECT_FLOAT_EQ(engine.Find("B")->GetTransform().Position().y, 2.0f);

    // A raw pointer could not show that its object is gone, while the Ref turns false. It must be
    // taken before the release.
    Ref<GameObject> instance(engine.Assets().InstanceOf(a));
    ASSERT_TRUE(instance);
    engine.Assets().Release(a);
    engine.Step(1.0 / 60.0);
    EXPECT_FALSE(instance) << "releasing the handle destroys the instance";
}

TEST(Assets, ReleaseFromAnEarlierCallbackOfTheSameFrameCancelsTheRequest) {
    Engine engine;
    engine.Assets().Register("Assets/98_Prefab/A", [](GameObject& g) { g.SetName("A"); });
    engine.Assets().Register("Assets/98_Prefab/B", [](GameObject& g) { g.SetName("B"); });
    GameObject* requester = engine.CreateObject("Requester");
    // The first callback captures this by reference and reads it only when it runs. That works
    // because answers arrive in a later frame, after the second request has filled it in.
    AssetHandle b;
    bool bAnswered = false;
    // The first answer gives up on the second, which completes in the same frame.
    engine.Assets().InstantiateAsync(requester, "Assets/98_Prefab/A", nullptr, {},
                                     [&](GameObject*, AssetHandle) { engine.Assets().Release(b); });
    b = engine.Assets().InstantiateAsync(requester, "Assets/98_Prefab/B", nullptr, {},
                                         [&](GameObject*, AssetHandle) { bAnswered = true; });
    engine.RunFor(0.1);
    EXPECT_NE(engine.Find("A"), nullptr);
    EXPECT_FALSE(bAnswered);
    EXPECT_EQ(engine.Find("B"), nullptr) << "a released request must not leave an instance nobody holds";
    EXPECT_EQ(engine.Assets().InstanceOf(b), nullptr);
}

TEST(Assets, InstancesDestroyedWithoutReleaseAreForgotten) {
    Engine engine;
    engine.Assets().Register("Assets/98_Prefab/Monster/M0.prefab", [](GameObject& g) { g.SetName("M"); });
    for (int wave = 0; wave < 10; ++wave) {
        for (int i = 0; i < 50; ++i) {
            // The instance is destroyed directly and its handle is never released, so the asset
            // side must notice the loss itself. Ten waves of 50 make 500 instances, far above the
            // 128 allowed below.
            engine.Assets().InstantiateAsync(nullptr, "Assets/98_Prefab/Monster/M0.prefab", nullptr, {},
                                             [&](GameObject* g, AssetHandle) { engine.Destroy(g); });
        }
        engine.Step(1.0 / 60.0);
    }
    engine.Step(1.0 / 60.0);
    EXPECT_LE(engine.Assets().TrackedInstanceCount(), 128u);
}

TEST(Assets, RequesterDestroyedBeforeCompletionGetsNothing) {
    Engine engine;
    engine.Assets().Register("Assets/98_Prefab/Stage", [](GameObject& g) { g.SetName("Stage"); });
    GameObject* requester = engine.CreateObject("Requester");
    bool called = false;
    engine.Assets().SetCompletionDelayFrames(3);
    engine.Assets().InstantiateAsync(requester, "Assets/98_Prefab/Stage", nullptr, {},
                                     [&](GameObject*, AssetHandle) { called = true; });
    // The request is still pending here because of the three-frame delay, so both the callback and
    // the instance must be dropped.
    engine.Destroy(requester);
    engine.RunFor(0.2);
    EXPECT_FALSE(called);
    EXPECT_EQ(engine.Find("Stage"), nullptr);
}

}  // namespace
}  // namespace dg
