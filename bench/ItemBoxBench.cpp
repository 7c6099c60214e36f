// The item box with 1,000 and 10,000 units on file over the 21 material kinds: the load, the opening,
// each sort and each filter as the player chooses them (saved), select-all with its bulk sale, and an
// alchemy recipe's three takes with the removal of its units when the alchemy starts, each with the
// save of the whole list it makes. The goal is at most 2 ms each at 1,000 and growth no worse than
// n log n.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchTempFolder.h"
#include "BoxBenchOps.h"
#include "collections/BoxWindowsBuilder.h"
#include "collections/items/ItemFilters.h"
#include "collections/items/ItemListWindow.h"
#include "core/ParameterManager.h"
#include "core/master/MasterStore.h"
#include "core/records/ItemData.h"
#include "hub/home/RadyManager.h"
#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"

namespace {

constexpr int MATERIAL_KINDS = 21;

std::vector<dg::ItemData> Units(int count, int first) {
    std::vector<dg::ItemData> units(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        dg::ItemData& u = units[static_cast<std::size_t>(i)];
        u.m_ID = "i" + std::to_string(first + i);
        u.m_Idx = ((first + i) * 13) % MATERIAL_KINDS;
    }
    return units;
}

class Home {
public:
    explicit Home(int count) : count(count) {
        dg::MasterStore::Load();
        platform = std::make_unique<dg::GamePlatform>(engine.Queue(), dir.Path());
        // Out of the frames: the opening's frame must not run the controller's whole start-up.
        dg::GameObject* home = engine.CreateObject("Mng");
        home->SetActive(false);
        mng = home->AddComponent<dg::RadyManager>();
        mng->m_PrmMng = engine.CreateObject("Prm")->AddComponent<dg::ParameterManager>();
        mng->m_MaxItemNum = 1000;
        box = dg::BoxWindowsBuilder::Build(*engine.CreateObject("Windows"), *mng).itemList;
        mng->m_ItemListWind = box;
        mng->m_ItemListRenkin = box;
        platform->Save().SetRecords("KeyItem", Units(count, 100000));
        platform->Save().SetInt("KeyItmListSort", 0);
        platform->Save().SetInt("KeyItmListSlct", 0);
        box->PUB_Init();
    }
    ~Home() { engine.DestroyScene(); }
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;

    // Back to `count` units, none held or ticked.
    void Refill() {
        platform->Save().SetRecords("KeyItem", Units(count, 100000));
        box->PUB_Init();
    }

    int count;
    dg::Engine engine;
    dg::bench::BenchTempFolder dir{"dg-itembench"};
    std::unique_ptr<dg::GamePlatform> platform;
    dg::RadyManager* mng = nullptr;
    dg::ItemListWindow* box = nullptr;
};

void Load(benchmark::State& state) {
    Home home(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        home.box->PUB_Init();
        benchmark::DoNotOptimize(home.box->Box().View().data());
    }
}

// The box window turning on: a frame with the list's visible rows.
void Open(benchmark::State& state) {
    Home home(static_cast<int>(state.range(0)));
    dg::UIWindow* window = home.box->m_ThisWind.Get();
    for (auto _ : state) {
        window->TurnOn();
        home.engine.Step(1.0 / 60.0);
        state.PauseTiming();
        window->TurnOff();
        state.ResumeTiming();
    }
}

// Sort `id` chosen over the acquisition order.
void Sort(benchmark::State& state) {
    Home home(static_cast<int>(state.range(0)));
    const int id = static_cast<int>(state.range(1));
    for (auto _ : state) {
        home.box->BTN_SortChoose(id);
        state.PauseTiming();
        home.box->BTN_SortChoose(0);
        state.ResumeTiming();
    }
}

// Filter `id` chosen (it is applied and saved even when it is the one in force).
void Filter(benchmark::State& state) {
    Home home(static_cast<int>(state.range(0)));
    const int id = static_cast<int>(state.range(1));
    for (auto _ : state) {
        home.box->BTN_SelectChoose(id);
    }
}

// A recipe's three takes (the last kinds in acquisition order, so each search walks far), as the
// alchemy window asks for them through the home controller after its release.
void RecipeTake(benchmark::State& state) {
    Home home(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        home.mng->PUB_RenkinEnd(0);
        for (int slot = 0; slot < 3; ++slot) {
            benchmark::DoNotOptimize(home.mng->PUB_GetRenkinRecipItem(slot, 0, 20 - slot));
        }
    }
}

// The alchemy start removing the three taken units, with its save.
void RecipeDelete(benchmark::State& state) {
    Home home(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        home.Refill();
        std::vector<std::string> ids;
        for (int slot = 0; slot < 3; ++slot) {
            ids.push_back(home.mng->PUB_GetRenkinRecipItem(slot, 0, 20 - slot)->m_ID);
        }
        state.ResumeTiming();
        home.box->PUB_Delete(ids);
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(Load)->Apply(Sizes);
BENCHMARK(Open)->Apply(Sizes);
BENCHMARK(Sort)->Apply([](benchmark::internal::Benchmark* b) {
    for (int n : {1000, 10000}) {
        for (int id = 1; id < 4; ++id) {
            b->Args({n, id});
        }
    }
    b->Unit(benchmark::kMicrosecond);
});
BENCHMARK(Filter)->Apply([](benchmark::internal::Benchmark* b) {
    for (int n : {1000, 10000}) {
        for (const dg::ItemFilters::Row& row : dg::ItemFilters::Rows()) {
            b->Args({n, row.id});
        }
    }
    b->Unit(benchmark::kMicrosecond);
});
BENCHMARK_TEMPLATE(SelectAllAndSell, Home)->Apply(Sizes);
BENCHMARK(RecipeTake)->Apply(Sizes);
BENCHMARK(RecipeDelete)->Apply(Sizes);

BENCHMARK_MAIN();
