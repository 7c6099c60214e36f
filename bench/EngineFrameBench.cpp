// One frame of a busy scene: 1,000 active objects with an update, 300 running tweens (100 of them moving
// colliders), 100 colliders in the overlap pass and 50 animators, stepped at 60 frames a second.
#include <benchmark/benchmark.h>

#include <memory>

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

}  // namespace
}  // namespace dg

BENCHMARK_MAIN();
