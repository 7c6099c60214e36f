// The character box itself, with 1,000 and 10,000 owned characters, in its home-scene windows: loading
// the roster, opening the box, each sort and each filter as the player chooses them (the preference
// write included), select-all with its bulk sale and save, and one level-up with its save. The goal is
// at most 2 ms each at 1,000 and growth no worse than n log n.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchTempFolder.h"
#include "collections/BoxWindowsBuilder.h"
#include "collections/characters/CharcterListWindow.h"
#include "core/ParameterManager.h"
#include "core/master/MasterStore.h"
#include "core/records/CharcterData.h"
#include "hub/home/RadyManager.h"
#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// Builds the same n records on every call, so a refilled box matches the first one. Because 13 and
// 100 share no factor, any 100 neighbours cover levels 1 to 100 once each. Record 5, for example,
// gets rarity 1, index 3, level 66, job 2, element 5, no weapon and a lock. The locked records (5,
// 15, 25 and so on) never coincide with the four in slot 1.
std::vector<dg::CharcterData> Roster(int n) {
    std::vector<dg::CharcterData> roster;
    roster.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        dg::CharcterData c;
        c.m_ID = "c" + std::to_string(i);
        c.m_Rare = i % 4;
        c.m_Idx = (i * 7) % 4;
        c.m_LV = 1 + (i * 13) % 100;
        c.m_Mult = 1 + i % 99;
        c.m_Job = 1 + i % 4;
        c.m_Zokusei = i % 6;
        c.m_WeponId = i % 3 == 0 ? "w" + std::to_string(i) : "null";
        c.m_SlotUse1 = i < 4;
        c.m_Lock = i % 10 == 5;
        roster.push_back(c);
    }
    return roster;
}

// A home scene with the character windows, running on a save of its own. The constructor only
// stores the roster; each benchmark calls PUB_Init() on the list before working with it.
class Box {
public:
    explicit Box(int n) : m_n(n) {
        dg::MasterStore::Load();
        m_platform = std::make_unique<dg::GamePlatform>(m_engine.Queue(), m_dir.Path());
        for (const char* flag : {"LVBUG", "LUCUP", "PTNBUG"}) {
            m_platform->Prefs().SetBool(flag, false);
        }
        m_mng = m_engine.CreateObject("Mng")->AddComponent<dg::RadyManager>();
        m_mng->m_PrmMng = m_engine.CreateObject("Prm")->AddComponent<dg::ParameterManager>();
        m_mng->m_PotionNum = {0, 0};
        // Far above the largest roster used here, 10,000.
        m_mng->m_MaxCharNum = 1000000;
        dg::GameObject* canvas = dg::UIBuilder::Canvas(m_engine);
        const dg::BoxWindowsBuilder::Built built = dg::BoxWindowsBuilder::Build(*canvas, *m_mng);
        m_box = built.charList;
        m_wind = built.charWindow;
        m_mng->m_CharListWind = m_box;
        Store();
    }
    ~Box() {
        // The scene goes first, while the platform its components may use still exists; the
        // platform then goes before the engine whose queue it was given.
        m_engine.DestroyScene();
        m_platform.reset();
    }
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

    void Store() { m_platform->Save().SetRecords("KeyChar", Roster(m_n)); }
    void Frame() {
        m_platform->BeforeFrame();
        m_engine.Step(FRAME);
        m_platform->AfterFrame(FRAME);
    }
    dg::CharcterListWindow& List() { return *m_box; }
    dg::UIWindow& Window() { return *m_wind; }
    dg::RadyManager& Mng() { return *m_mng; }

private:
    int m_n;
    // Declared ahead of the engine and the platform, so it is destroyed after both and the folder
    // outlasts them.
    dg::bench::BenchTempFolder m_dir{"dg-charbench"};
    dg::Engine m_engine;
    std::unique_ptr<dg::GamePlatform> m_platform;
    dg::RadyManager* m_mng = nullptr;
    dg::CharcterListWindow* m_box = nullptr;
    dg::UIWindow* m_wind = nullptr;
};

void BM_CharBoxLoad(benchmark::State& state) {
    Box box(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        box.List().PUB_Init();
    }
    state.SetComplexityN(state.range(0));
}

// Times the window being turned on plus one frame. Closing it takes an untimed frame of its own,
// so each round starts from a closed window.
void BM_CharBoxOpen(benchmark::State& state) {
    Box box(static_cast<int>(state.range(0)));
    box.List().PUB_Init();
    for (auto _ : state) {
        box.Window().TurnOn();
        box.Frame();
        state.PauseTiming();
        box.Window().TurnOff();
        box.Frame();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

// Sort `id` chosen after the acquisition order, which every round goes back to.
void BM_CharBoxSort(benchmark::State& state) {
    Box box(static_cast<int>(state.range(0)));
    box.List().PUB_Init();
    const int id = static_cast<int>(state.range(1));
    for (auto _ : state) {
        box.List().BTN_SortChoose(id);
        state.PauseTiming();
        // Moves to a different sort so that the next timed choice is a real change; sort 0 itself
        // has to step away to 1.
        box.List().BTN_SortChoose(id == 0 ? 1 : 0);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

void BM_CharBoxFilter(benchmark::State& state) {
    Box box(static_cast<int>(state.range(0)));
    box.List().PUB_Init();
    // Held for the whole run, so all filters are timed under the same order.
    box.List().BTN_SortChoose(2);
    const int id = static_cast<int>(state.range(1));
    for (auto _ : state) {
        box.List().BTN_SelectChoose(id);
        state.PauseTiming();
        // Steps off the filter under test, as the sort benchmark does: to 0, or to 1 when 0 is the
        // one timed.
        box.List().BTN_SelectChoose(id == 0 ? 1 : 0);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

void BM_CharBoxSelectAllAndSell(benchmark::State& state) {
    Box box(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // The sale empties much of the box, so each round writes the full roster back and then
        // reloads it. The save has to come before PUB_Init(), and multi-select is switched on
        // again after the reload.
        box.Store();
        box.List().PUB_Init();
        box.List().BTN_ToggleOn();
        state.ResumeTiming();
        box.List().BTN_SelectAll();
        box.List().BTN_Sell();
        box.List().BTN_SellExec();
    }
    state.SetComplexityN(state.range(0));
}

void BM_CharBoxLevelUp(benchmark::State& state) {
    Box box(static_cast<int>(state.range(0)));
    box.List().PUB_Init();
    // Record 1 starts at level 14, sits in slot 1 and is not locked.
    dg::CharcterDataPtr c = box.List().PUB_GetCharData("c1");
    box.List().PUB_SetSelectData(c);
    for (auto _ : state) {
        state.PauseTiming();
        // Level and gold are put back before each call, so every timed level-up starts from level
        // 1 with 1,000,000 gold instead of climbing from round to round.
        c->m_LV = 1;
        box.Mng().m_Gold = 1000000;
        state.ResumeTiming();
        benchmark::DoNotOptimize(box.List().PUB_LevelUp());
    }
    state.SetComplexityN(state.range(0));
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}
// Registers each size with each id from 0 to ids - 1; the benchmark reads the size as range(0) and
// the id as range(1). Six ids give 12 runs, from {1000, 0} to {10000, 5}.
void SizesById(benchmark::internal::Benchmark* b, int ids) {
    for (int n : {1000, 10000}) {
        for (int id = 0; id < ids; ++id) {
            b->Args({n, id});
        }
    }
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_CharBoxLoad)->Apply(Sizes);
BENCHMARK(BM_CharBoxOpen)->Apply(Sizes);
// Apply passes only the benchmark, so the lambda supplies the number of ids: sorts 0 to 5 here,
// filters 0 to 16 below.
BENCHMARK(BM_CharBoxSort)->Apply([](benchmark::internal::Benchmark* b) { SizesById(b, 6); });
BENCHMARK(BM_CharBoxFilter)->Apply([](benchmark::internal::Benchmark* b) { SizesById(b, 17); });
BENCHMARK(BM_CharBoxSelectAllAndSell)->Apply(Sizes);
BENCHMARK(BM_CharBoxLevelUp)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
