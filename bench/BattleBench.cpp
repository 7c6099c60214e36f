// One whole seeded battle, headless, from the scene's set-up to the stage clear: the starters on the
// first main stage, with its waves, the boss area and the boss fight, at game speed 1 and 60 frames a
// second. Reports how many simulated seconds pass per second of wall time and the process's peak
// resident memory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "BenchTempFolder.h"
#include "battle/controller/BattleRunFile.h"
#include "battle/controller/GameSceneBuilder.h"
#include "battle/controller/MainGameManager.h"
#include "core/BonusDropData.h"
#include "core/DropData.h"
#include "core/master/MasterStore.h"
#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/AnimatorControllerRegistry.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/Random.h"
#include "scenes/BattleScene.h"

namespace dg {
namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr double GIVE_UP = 600.0;  // simulated seconds; the stage clears in well under a minute

std::string RunFile() {
    std::ifstream in(std::string(DG_DATA_DIR) + "/../tests/scenarios/battle/starter_main1.json");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Peak resident set of the process in MiB, as the kernel keeps it.
double PeakRssMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

void BM_WholeBattle(benchmark::State& state) {
    if (!MasterStore::Load()) {
        state.SkipWithError("master data did not load");
        return;
    }
    AnimatorControllerRegistry::Shared().LoadFolder(AnimatorControllerRegistry::DefaultFolder());
    const std::string run = RunFile();
    double simulated = 0.0;
    double wall = 0.0;
    int battles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each battle on a save of its own.
        auto dir = std::make_unique<dg::bench::BenchTempFolder>("dg-battlebench");
        auto engine = std::make_unique<Engine>();
        auto platform = std::make_unique<GamePlatform>(engine->Queue(), dir->Path());
        platform->Save().SetBool("KeyFirstGame", false);
        DropData::Reset();
        BonusDropData::Reset();
        Random::Game().Seed(5);
        std::string error;
        if (!BattleRunFile::Apply(run, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        BattleScene::Register(*engine);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        engine->Scenes().LoadSceneImmediate("Game");
        MainGameManager* mng = engine->Find("GameManager")->GetComponent<MainGameManager>();
        double t = 0.0;
        while (!mng->RunEnded() && t < GIVE_UP) {
            engine->Step(FRAME);
            t += FRAME;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += engine->GetTime().ScaledTime();
        ++battles;
        if (mng->GetTrace().Count("stage-clear") != 1) {
            state.SkipWithError("the battle did not end in the stage clear");
            return;
        }

        state.PauseTiming();
        engine->DestroyScene();
        platform.reset();
        engine.reset();
        dir.reset();
        state.ResumeTiming();
    }
    state.counters["sim_seconds_per_battle"] = simulated / battles;
    state.counters["sim_s_per_wall_s"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["peak_rss_MiB"] = PeakRssMiB();
}

BENCHMARK(BM_WholeBattle)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace dg

BENCHMARK_MAIN();
