/*
 * Pins the order in which the engine calls component hooks, and when an object counts as active,
 * findable or gone. Most tests attach components that append each hook call to a string log, then
 * change the scene or step the engine and compare the log with an exact list, so a hook that is
 * missing, doubled or out of place fails. The parameterised test records frame numbers instead, to
 * show in which frame a component created at a given moment first runs. Awake, OnEnable and
 * OnDisable have run by the time the triggering call returns, while Start and the updates need a
 * Step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Ref.h"
#include "platform/engine/tween/TransformTweens.h"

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

// Keeps the entries that end in suffix, in log order. The match is on the bare ending, so "Update"
// would also pick "c.FixedUpdate"; the callers that filter on it do so after a single first frame
// of 1/60 s, shorter than the 0.02 s fixed step, so no such entry is in their log.
std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& e : log) {
        // The size test comes first because the unsigned subtraction after it would wrap for an
        // entry shorter than the suffix.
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
        // Turned off before the tree is awoken: Awake still reaches its component, OnEnable and
        // Start do not until it is turned on.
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
    // SetActive sends OnEnable before it returns, while Start waits for the next Step.
    engine.Find("Root/Hidden")->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden.OnEnable"}));
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(Only(log, "Start"), (std::vector<std::string>{"hidden.Start"}));
}

TEST(EngineLifecycle, WhatAnAwakeAddsToItsNewTreeJoinsTheBatchAndAWholeInstantiateComesBackReady) {
    std::vector<std::string> log;
    Engine engine;
    // Adds a child with a component and a second component on its own object while the tree is being
    // awoken, and instantiates a separate tree that its Awake then reads.
    struct Grower : Recorder {
        using Recorder::Recorder;
        // Set by the builder after AddComponent returns, which is early enough because the Awakes
        // of a new tree wait until the builder is done.
        std::vector<std::string>* logRef = nullptr;
        void Awake() override {
            Recorder::Awake();
            GameObject& self = GetGameObject();
            // This and the component added next join the end of the batch being awoken, so their
            // Awakes run after child's, grown before added.
            GetEngine().CreateObject("Grown", &self)->AddComponent<Recorder>(*logRef, "grown");
            self.AddComponent<Recorder>(*logRef, "added");
            // A tree of its own does not join the batch: its Awake and OnEnable have both run when
            // this call returns, although the outer tree has had no OnEnable yet.
            GetEngine().Instantiate(
                [this](GameObject& root) { root.AddComponent<Recorder>(*logRef, "separate"); });
            Note("instantiated");
        }
    };
    engine.Instantiate([&](GameObject& root) {
        auto* grower = root.AddComponent<Grower>(log, "root");
        grower->logRef = &log;
        engine.CreateObject("Child", &root)->AddComponent<Recorder>(log, "child");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"root.Awake", "separate.Awake", "separate.OnEnable",
                                             "root.instantiated", "child.Awake", "grown.Awake", "added.Awake",
                                             "root.OnEnable", "child.OnEnable", "grown.OnEnable",
                                             "added.OnEnable"}));
}

TEST(EngineLifecycle, AnObjectTurnedBackOnWhileItIsBeingTurnedOffSeesTheDeactivationThrough) {
    std::vector<std::string> log;
    Engine engine;
    struct Reviver : Recorder {
        using Recorder::Recorder;
        // Lets just the first OnDisable revive the object, so that the second SetActive(false)
        // below really leaves it off.
        bool revived = false;
        void OnDisable() override {
            Recorder::OnDisable();
            if (!revived) {
                revived = true;
                GetGameObject().SetActive(true);
            }
        }
    };
    GameObject* x = engine.CreateObject("X");
    x->AddComponent<Reviver>(log, "first");
    x->AddComponent<Recorder>(log, "second");
    engine.CreateObject("Kid", x)->AddComponent<Recorder>(log, "kid");
    log.clear();
    x->SetActive(false);
    EXPECT_TRUE(x->ActiveInHierarchy());
    // Each component still gets its OnDisable although the object is on again by then, followed at
    // once by the matching OnEnable, so the calls stay paired for second and kid as they do for
    // first.
    EXPECT_EQ(log, (std::vector<std::string>{"first.OnDisable", "first.OnEnable", "second.OnDisable",
                                             "second.OnEnable", "kid.OnDisable", "kid.OnEnable"}));
    log.clear();
    x->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"first.OnDisable", "second.OnDisable", "kid.OnDisable"}));
}

// When a component created at each point of a frame first starts, steps and updates, in frames after
// its creation frame. Frames of 0.02 s: one fixed step each.
struct CreationCase {
    // Must match a string that Hook or the test body handles. With an unknown one no probe is
    // created and the test stops at its ASSERT_TRUE.
    const char* where;
    // Here and in the next two fields, 0 means the creation frame itself and 1 the frame after it.
    int start;
    int fixed;
    int update;
};

class FirstFrames : public ::testing::TestWithParam<CreationCase> {};

TEST_P(FirstFrames, ComponentsCreatedBeforeTheUpdatesRunThisFrameTheRestNextFrame) {
    const CreationCase c = GetParam();
    const std::string where = c.where;
    Engine engine;
    struct Probe : Component {
        // A value of -1 marks a hook that has not run. FixedUpdate and Update store their first
        // frame and leave it alone afterwards.
        std::int64_t created = 0, start = -1, fixed = -1, update = -1;
        std::int64_t Frame() const { return GetEngine().GetTime().FrameCount(); }
        void Awake() override { created = Frame(); }
        void Start() override { start = Frame(); }
        void FixedUpdate() override {
            if (fixed < 0) {
                fixed = Frame();
            }
        }
        void Update() override {
            if (update < 0) {
                update = Frame();
            }
        }
    };
    Ref<Probe> probe;
    auto spawn = [&engine, &probe] { probe = engine.CreateObject("Probe")->AddComponent<Probe>(); };
    // Runs `fn` once from the frame hook it names.
    struct Hook : Component, IPressable {
        std::string where;
        std::function<void()> fn;
        void Fire(const char* point) {
            if (where == point && fn) {
                // Empties fn before calling it, since FixedUpdate and Update fire in frame after
                // frame and would otherwise create a new probe each time.
                std::exchange(fn, nullptr)();
            }
        }
        void Start() override { Fire("start-in-fixed-step"); }
        void FixedUpdate() override { Fire("fixed-update"); }
        void Update() override { Fire("update"); }
        void OnDestroy() override { Fire("on-destroy"); }
        bool Press() override {
            Fire("press");
            return true;
        }
    };
    engine.Step(0.02);
    GameObject* hookObject = engine.CreateObject("Hook");
    if (where == "start-in-fixed-step") {
        // A component made in a queue task starts within the same frame's fixed-step phase, so
        // this Hook creates the probe from a Start that runs there.
        engine.Queue().Post([&] {
            auto* hook = engine.CreateObject("Late")->AddComponent<Hook>();
            hook->where = where;
            hook->fn = spawn;
        });
    } else {
        auto* hook = hookObject->AddComponent<Hook>();
        hook->where = where;
        hook->fn = spawn;
    }
    // In the fixed-update, update and start-in-fixed-step cases the probe is created in this very
    // frame. The other cases arm their trigger below, for the next one.
    engine.Step(0.02);  // the hook starts
    if (where == "main-thread-task") {
        engine.Queue().Post(spawn);
    } else if (where == "asset-completion") {
        engine.Assets().Register("Assets/Probe",
                                 [&](GameObject& root) { probe = root.AddComponent<Probe>(); });
        engine.Assets().InstantiateAsync(nullptr, "Assets/Probe", nullptr, {}, {});
    } else if (where == "press") {
        engine.GetInput().QueuePress("Hook");
    } else if (where == "delayed-call") {
        // Even with no delay the call waits for the next Step and runs after that frame's updates,
        // hence the expected 1, 1, 1.
        engine.GetScheduler().Schedule(hookObject, 0.0, Clock::Scaled, spawn);
    } else if (where == "tween-completion") {
        TransformTweens::LocalMoveX(hookObject->GetTransform(), 1.0f, 0.0, Clock::Scaled).OnComplete(spawn);
    } else if (where == "on-destroy") {
        // Destruction is deferred, so OnDestroy, and the spawn with it, comes at the end of the
        // next frame.
        engine.Destroy(hookObject);
    }
    for (int i = 0; i < 4; ++i) {
        engine.Step(0.02);
    }
    // Ends the test here when nothing was spawned, before the null handle is followed.
    ASSERT_TRUE(probe) << where;
    EXPECT_EQ(probe->start - probe->created, c.start) << where;
    EXPECT_EQ(probe->fixed - probe->created, c.fixed) << where;
    EXPECT_EQ(probe->update - probe->created, c.update) << where;
}

// Created before the fixed step, a probe misses nothing: 0, 0, 0. Created during it, the probe has
// missed the frame's one fixed step but still starts and updates in that frame: 0, 1, 0. In the
// remaining rows everything waits for the next frame.
INSTANTIATE_TEST_SUITE_P(
    CreationPoints, FirstFrames,
    ::testing::Values(CreationCase{"main-thread-task", 0, 0, 0}, CreationCase{"asset-completion", 0, 0, 0},
                      CreationCase{"fixed-update", 0, 1, 0}, CreationCase{"start-in-fixed-step", 0, 1, 0},
                      CreationCase{"press", 1, 1, 1}, CreationCase{"update", 1, 1, 1},
                      CreationCase{"delayed-call", 1, 1, 1}, CreationCase{"tween-completion", 1, 1, 1},
                      CreationCase{"on-destroy", 1, 1, 1}),
    [](const ::testing::TestParamInfo<CreationCase>& info) {
        // GoogleTest accepts letters, digits and underscores in a parameter name, so "on-destroy"
        // becomes "on_destroy".
        std::string name = info.param.where;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(EngineLifecycle, UpdatesOnlyWhileActiveInHierarchyAndEnabled) {
    std::vector<std::string> log;  // outlives the engine, whose tear-down still logs
    Engine engine;
    GameObject* parent = engine.CreateObject("Parent");
    GameObject* child = engine.CreateObject("Child", parent);
    auto* rec = child->AddComponent<Recorder>(log, "c");
    engine.Step(1.0 / 60.0);
    log.clear();

    // Switches the child off through its parent: its own flag stays set while it stops being
    // active in the hierarchy.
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
    // This is the fourth frame, which takes the total from 0.050 to 0.067 s and so past the third
    // fixed step at 0.06 s. That entry is dropped to leave the part under test. No Start follows,
    // because it already ran in the first frame.
    log.erase(std::remove(log.begin(), log.end(), "c.FixedUpdate"), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnEnable", "c.Update"}));
}

TEST(EngineLifecycle, UpdatesRunInCreationOrderAndNewComponentsWaitForTheNextFrame) {
    std::vector<std::string> log;  // outlives the engine, whose tear-down still logs
    Engine engine;
    GameObject* b = engine.CreateObject("B");
    GameObject* a = engine.CreateObject("A");
    b->AddComponent<Recorder>(log, "first");
    // Adding to b, a and b in turn tells component order from object order: going object by object
    // would give first, third, second.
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

    // Takes the child and its component along, but both live through the next Step and still get
    // that frame's Update.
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
    // The pause is only queued here and handed out during the next Step.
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
    // A path whose last segment matches nothing gives null, not the deepest object that did match.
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
    // 3 - 10 = -7: the local position is rewritten so that the world position stays at 3.
    EXPECT_FLOAT_EQ(b->GetTransform().LocalPosition().x, -7.0f);
    // Now the local -7 is what stays, so without the parent's 10 the object jumps from 3 to -7 in
    // the world.
    b->SetParent(nullptr, /*worldPositionStays=*/false);
    EXPECT_FLOAT_EQ(b->GetTransform().Position().x, -7.0f);
}

}  // namespace
}  // namespace dg
