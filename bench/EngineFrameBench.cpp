// One frame of a busy scene: 1,000 active objects with an update, 300 running tweens (100 of them moving
// colliders), 100 colliders in the overlap pass and 50 animators, stepped at 60 frames a second.
//
// Then the bulk operations a large box or scene meets, at 1,000, 10,000 and 100,000 objects: switching
// away from a scene, destroying every object in one frame (plain, and animated), killing every tween
// and cancelling every delayed call one by one, deactivating fresh objects before their Start, and a
// trigger pass over a column of boxes that share one x range. Each must grow linearly (or n log n).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/anim/AnimatorControllerLoader.h"
#include "platform/engine/tween/Ease.h"
#include "platform/engine/tween/TransformTweens.h"

namespace dg {
namespace {

constexpr const char* UNIT_CONTROLLER = R"({
  "defaultState": "Attack",
  "parameters": [ { "name": "SPD", "type": "float", "default": 1.0 } ],
  "states": [ { "name": "Attack", "length": 0.8, "loop": true, "speedParameter": "SPD",
                "events": [ { "time": 0.5, "function": "ANM_Atk" } ] } ]
})";

// Stands for a game behaviour: a little arithmetic on its transform every frame.
class Drifter : public Component {
public:
    void Update() override {
        Vec3 p = GetTransform().LocalPosition();
        p.y = p.y * 0.99f + GetEngine().GetTime().DeltaTime();
        GetTransform().SetLocalPosition(p);
    }
};

class Striker : public Component {
public:
    int hits = 0;
    void Awake() override {
        RegisterHandler("ANM_Atk", [this](const MessageArg&) { ++hits; });
    }
};

void BM_EngineFrame(benchmark::State& state) {
    Engine engine;
    auto parsed = AnimatorControllerLoader::Parse(UNIT_CONTROLLER, "bench");
    if (!parsed.controller) {
        state.SkipWithError("controller did not load");
        return;
    }
    for (int i = 0; i < 1000; ++i) {
        GameObject* o = engine.CreateObject("Obj");
        o->GetTransform().SetLocalPosition({static_cast<float>(i % 40), static_cast<float>(i / 40), 0});
        o->AddComponent<Drifter>();
        if (i >= 100 && i < 300) {
            TransformTweens::LocalMoveX(o->GetTransform(), 1.0f, 1.0 + (i % 7) * 0.1, Clock::Scaled)
                .SetRelative()
                .SetLoops(-1, LoopType::Yoyo)
                .SetEase(Ease::InOutSine);
        }
        if (i < 100) {
            TransformTweens::LocalMoveX(o->GetTransform(), 2.0f, 0.7 + (i % 5) * 0.1, Clock::Scaled)
                .SetRelative()
                .SetLoops(-1, LoopType::Yoyo);
            // Boxes along a line, swaying by their tweens, so the overlap pass keeps entering and
            // leaving real pairs.
            auto* c = o->AddComponent<BoxCollider2D>();
            c->size = {1.5f, 1.5f};
            o->SetLayer(i % 2);
            o->GetTransform().SetLocalPosition({static_cast<float>(i) * 0.8f, 0, 0});
            o->AddComponent<Rigidbody2D>();
        }
        if (i < 50) {
            o->AddComponent<Striker>();
            o->AddComponent<Animator>()->SetController(parsed.controller);
        }
    }
    engine.Step(1.0 / 60.0);
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// n roots with an updating component each; every tenth also carries a collider touching the previous
// one, so destroying them ends real contacts.
void BuildCrowd(Engine& engine, int n) {
    for (int i = 0; i < n; ++i) {
        GameObject* o = engine.CreateObject("Obj");
        o->AddComponent<Drifter>();
        if (i % 10 == 0) {
            o->GetTransform().SetLocalPosition({static_cast<float>(i / 10), 0, 0});
            o->AddComponent<BoxCollider2D>()->size = {1.5f, 1.0f};
        }
    }
}

void CountArgs(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

void BM_SceneSwitch(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    engine.Scenes().Register("Crowd", [n](Engine& e) { BuildCrowd(e, n); });
    engine.Scenes().Register("Empty", [](Engine&) {});
    for (auto _ : state) {
        state.PauseTiming();
        engine.Scenes().LoadSceneImmediate("Crowd");
        engine.Step(0.02);  // starts, one fixed step: the contacts exist
        state.ResumeTiming();
        engine.Scenes().LoadSceneImmediate("Empty");
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SceneSwitch)->Apply(CountArgs);

// Builds n objects with `build`, lets them start, then times the frame that destroys every root, in
// creation order as a box clearing its rows would.
void MassDestroy(benchmark::State& state, const std::function<void(Engine&, int)>& build) {
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    for (auto _ : state) {
        state.PauseTiming();
        build(engine, n);
        engine.Step(0.02);
        state.ResumeTiming();
        for (std::size_t i = 0; i < engine.RootCount(); ++i) {
            engine.Destroy(engine.Root(i));
        }
        engine.Step(0.0);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_MassDestroy(benchmark::State& state) {
    MassDestroy(state, BuildCrowd);
}
BENCHMARK(BM_MassDestroy)->Apply(CountArgs);

// The same with an animated body on every object, as a screen of monsters has.
void BM_MassDestroyAnimated(benchmark::State& state) {
    auto parsed = AnimatorControllerLoader::Parse(UNIT_CONTROLLER, "bench");
    if (!parsed.controller) {
        state.SkipWithError("controller did not load");
        return;
    }
    MassDestroy(state, [&parsed](Engine& engine, int n) {
        for (int i = 0; i < n; ++i) {
            GameObject* o = engine.CreateObject("Unit");
            o->AddComponent<Striker>();
            o->AddComponent<Animator>()->SetController(parsed.controller);
        }
    });
}
BENCHMARK(BM_MassDestroyAnimated)->Apply(CountArgs);

void BM_MassKill(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    std::vector<float> values(static_cast<std::size_t>(n));
    std::vector<Tween> tweens;
    for (auto _ : state) {
        state.PauseTiming();
        tweens.clear();
        for (std::size_t i = 0; i < values.size(); ++i) {
            float* v = &values[i];
            tweens.push_back(engine.Tweens().To<float>(
                nullptr, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 10.0, Clock::Scaled));
        }
        engine.Step(1.0 / 60.0);
        state.ResumeTiming();
        for (Tween& t : tweens) {
            t.Kill();
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_MassKill)->Apply(CountArgs);

void BM_MassCancel(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    GameObject* owner = engine.CreateObject("Owner");
    std::vector<Scheduler::Id> ids;
    for (auto _ : state) {
        state.PauseTiming();
        ids.clear();
        for (int i = 0; i < n; ++i) {
            ids.push_back(engine.GetScheduler().Schedule(owner, 10.0, Clock::Scaled, [] {}));
        }
        state.ResumeTiming();
        for (Scheduler::Id id : ids) {
            engine.GetScheduler().Cancel(id);
        }
        engine.Step(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_MassCancel)->Apply(CountArgs);

void BM_DeactivateBeforeStart(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<GameObject*> objects;
        for (int i = 0; i < n; ++i) {
            GameObject* o = engine.CreateObject("Obj");
            o->AddComponent<Drifter>();
            objects.push_back(o);
        }
        state.ResumeTiming();
        for (GameObject* o : objects) {
            o->SetActive(false);
        }
        state.PauseTiming();
        engine.DestroyScene();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DeactivateBeforeStart)->Apply(CountArgs);

// Boxes stacked in one column: every x range overlaps every other, only y keeps them apart.
void BM_TriggerColumn(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    for (int i = 0; i < n; ++i) {
        GameObject* o = engine.CreateObject("Box");
        o->GetTransform().SetLocalPosition({0, static_cast<float>(i) * 2.0f, 0});
        o->AddComponent<BoxCollider2D>();
    }
    engine.Step(0.02);
    for (auto _ : state) {
        engine.Step(0.02);  // one fixed step
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TriggerColumn)->Apply(CountArgs);

}  // namespace
}  // namespace dg

BENCHMARK_MAIN();
