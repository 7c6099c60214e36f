#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"

namespace dg {
namespace {

// Writes every lifecycle call into a shared log as "<name>.<call>".
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    void Note(const std::string& what) { m_log.push_back(m_name + "." + what); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& e : log) {
        if (e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0) {
            out.push_back(e);
        }
    }
    return out;
}

TEST(EngineLifecycle, WholeNewTreeAwakesBeforeAnyEnableOrStartIncludingInactiveObjects) {
    std::vector<std::string> log;  // outlives the engine, whose tear-down still logs
    Engine engine;
    engine.Instantiate([&](GameObject& root) {
        root.SetName("Root");
        root.AddComponent<Recorder>(log, "root");
        GameObject* hidden = engine.CreateObject("Hidden", &root);
        hidden->SetActive(false);
        hidden->AddComponent<Recorder>(log, "hidden");
        engine.CreateObject("Child", &root)->AddComponent<Recorder>(log, "child");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"root.Awake", "hidden.Awake", "child.Awake", "root.OnEnable",
                                             "child.OnEnable"}));
    log.clear();
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(Only(log, "Start"), (std::vector<std::string>{"root.Start", "child.Start"}));
    EXPECT_EQ(Only(log, "Update"), (std::vector<std::string>{"root.Update", "child.Update"}));

    log.clear();
    engine.Find("Root/Hidden")->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden.OnEnable"}));
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(Only(log, "Start"), (std::vector<std::string>{"hidden.Start"}));
}

TEST(EngineLifecycle, UpdatesOnlyWhileActiveInHierarchyAndEnabled) {
    std::vector<std::string> log;  // outlives the engine, whose tear-down still logs
    Engine engine;
    GameObject* parent = engine.CreateObject("Parent");
    GameObject* child = engine.CreateObject("Child", parent);
    auto* rec = child->AddComponent<Recorder>(log, "c");
    engine.Step(1.0 / 60.0);
    log.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"})) << "no updates while inactive";

    log.clear();
    parent->SetActive(true);
    rec->SetEnabled(false);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnEnable", "c.OnDisable"}));
    log.clear();
    rec->SetEnabled(true);
    engine.Step(1.0 / 60.0);
    log.erase(std::remove(log.begin(), log.end(), "c.FixedUpdate"), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnEnable", "c.Update"}));
}

TEST(EngineLifecycle, UpdatesRunInCreationOrderAndNewComponentsWaitForTheNextFrame) {
    std::vector<std::string> log;  // outlives the engine, whose tear-down still logs
    Engine engine;
    GameObject* b = engine.CreateObject("B");
    GameObject* a = engine.CreateObject("A");
    b->AddComponent<Recorder>(log, "first");
    a->AddComponent<Recorder>(log, "second");
    b->AddComponent<Recorder>(log, "third");
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(Only(log, "Update"),
              (std::vector<std::string>{"first.Update", "second.Update", "third.Update"}));
}

TEST(EngineLifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsThenReadNull) {
    std::vector<std::string> log;  // outlives the engine, whose tear-down still logs
    Engine engine;
    GameObject* root = engine.CreateObject("Root");
    GameObject* child = engine.CreateObject("Child", root);
    auto* rec = child->AddComponent<Recorder>(log, "c");
    Ref<GameObject> rootRef(root);
    Ref<Recorder> recRef(rec);
    engine.Step(1.0 / 60.0);
    log.clear();

    engine.Destroy(root);
    EXPECT_TRUE(rootRef) << "still there until the end of the frame";
    engine.Step(1.0 / 60.0);
    log.erase(std::remove(log.begin(), log.end(), "c.FixedUpdate"), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"c.Update", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(recRef.Get(), nullptr);
    EXPECT_EQ(engine.Find("Root"), nullptr);

    // A new object may reuse the slot; the old handle must still read null.
    GameObject* other = engine.CreateObject("Other");
    EXPECT_FALSE(rootRef);
    EXPECT_EQ(Ref<GameObject>(other).Get(), other);
}

TEST(EngineLifecycle, ApplicationPauseReachesActiveComponentsOnly) {
    std::vector<std::string> log;  // outlives the engine, whose tear-down still logs
    Engine engine;
    engine.CreateObject("On")->AddComponent<Recorder>(log, "on");
    GameObject* off = engine.CreateObject("Off");
    off->AddComponent<Recorder>(log, "off");
    off->SetActive(false);
    engine.Step(1.0 / 60.0);
    log.clear();
    engine.GetInput().QueueApplicationPause(true);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(Only(log, "Pause"), (std::vector<std::string>{"on.Pause"}));
}

TEST(EngineLifecycle, FindResolvesSlashPathsThroughInactiveObjects) {
    Engine engine;
    GameObject* canvas = engine.CreateObject("Canvas");
    GameObject* window = engine.CreateObject("Window", canvas);
    window->SetActive(false);
    GameObject* button = engine.CreateObject("BtnOk", window);
    EXPECT_EQ(engine.Find("Canvas/Window/BtnOk"), button);
    EXPECT_EQ(button->Path(), "Canvas/Window/BtnOk");
    EXPECT_EQ(engine.Find("Canvas/Nope"), nullptr);
}

TEST(EngineLifecycle, ReparentingKeepsWorldPositionWhenAsked) {
    Engine engine;
    GameObject* a = engine.CreateObject("A");
    a->GetTransform().SetLocalPosition({10, 0, 0});
    GameObject* b = engine.CreateObject("B");
    b->GetTransform().SetLocalPosition({3, 4, 0});
    b->SetParent(a, /*worldPositionStays=*/true);
    EXPECT_FLOAT_EQ(b->GetTransform().Position().x, 3.0f);
    EXPECT_FLOAT_EQ(b->GetTransform().LocalPosition().x, -7.0f);
    b->SetParent(nullptr, /*worldPositionStays=*/false);
    EXPECT_FLOAT_EQ(b->GetTransform().Position().x, -7.0f);
}

}  // namespace
}  // namespace dg
