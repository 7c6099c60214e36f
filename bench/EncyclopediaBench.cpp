// The monster encyclopedia's list with the game's table and with tables of 1,000 and 10,000 monsters:
// the start-up load (kill list read, padded and the entries built), each element filter and each
// order as the player chooses them, a detail and a kill-count answer. The goal is at most 2 ms each at
// 1,000 and growth no worse than n log n.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchTempFolder.h"
#include "collections/encyclopedia/AllMonsterListWindow.h"
#include "collections/encyclopedia/EncyclopediaBuilder.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "core/master/MasterStore.h"
#include "core/master/MasterTables.h"
#include "hub/home/RadyManager.h"
#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/SaveFile.h"

namespace {

// The encyclopedia over `count` monsters (0: the game's own table), every third one killed.
class Home {
public:
    explicit Home(int count) {
        dg::MasterStore::Load();
        platform = std::make_unique<dg::GamePlatform>(engine.Queue(), dir.Path());
        mng = engine.CreateObject("Mng")->AddComponent<dg::RadyManager>();
        auto tables = std::make_shared<dg::MasterTables>(*dg::MasterStore::Tables());
        if (count > 0) {
            const std::vector<dg::ST_MONSTER_DETAIL> game = tables->m_MonsterInfo;
            tables->m_MonsterInfo.resize(static_cast<std::size_t>(count));
            for (std::size_t i = 0; i < tables->m_MonsterInfo.size(); ++i) {
                tables->m_MonsterInfo[i] = game[i % game.size()];
            }
        }
        monsters = static_cast<int>(tables->m_MonsterInfo.size());
        mng->m_PrmMng = engine.CreateObject("Prm")->AddComponent<dg::ParameterManager>(std::move(tables));
        wind = dg::EncyclopediaBuilder::Build(*engine.CreateObject("Windows"), nullptr, *mng).monsters;
        mng->m_AllMonsterWind = wind;
        std::vector<int> kills(static_cast<std::size_t>(monsters), 0);
        for (std::size_t i = 0; i < kills.size(); i += 3) {
            kills[i] = 1 + static_cast<int>(i % 50);
        }
        platform->Save().SetIntList(dg::CommonLib::Common::KEY_KILL_MONSTER, kills);
        wind->PUB_Init();
    }
    ~Home() {
        engine.DestroyScene();
        platform.reset();
    }
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;

    dg::bench::BenchTempFolder dir{"dg-encycbench"};
    dg::Engine engine;
    std::unique_ptr<dg::GamePlatform> platform;
    dg::RadyManager* mng = nullptr;
    dg::AllMonsterListWindow* wind = nullptr;
    int monsters = 0;
};

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}

void Label(benchmark::State& state, const Home& home) {
    state.SetLabel(std::to_string(home.monsters) + " monsters");
    state.SetComplexityN(home.monsters);
}

void BM_MonsterListLoad(benchmark::State& state) {
    Home home(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        home.wind->PUB_Init();
        benchmark::DoNotOptimize(home.wind->Box().View().data());
    }
    Label(state, home);
}
BENCHMARK(BM_MonsterListLoad)->Apply(Sizes);

// Each element filter in turn, from no filter; every choice rebuilds the view and reloads the list.
void BM_MonsterListFilter(benchmark::State& state) {
    Home home(static_cast<int>(state.range(0)));
    int id = 0;
    for (auto _ : state) {
        id = id % 5 + 1;
        home.wind->BTN_SelectChoose(id);
        state.PauseTiming();
        home.wind->BTN_SelectChoose(0);
        state.ResumeTiming();
    }
    Label(state, home);
}
BENCHMARK(BM_MonsterListFilter)->Apply(Sizes);

// The two orders over the whole list, one after the other.
void BM_MonsterListOrder(benchmark::State& state) {
    Home home(static_cast<int>(state.range(0)));
    int id = 0;
    for (auto _ : state) {
        id = 1 - id;
        home.wind->BTN_SortChoose(id);
    }
    Label(state, home);
}
BENCHMARK(BM_MonsterListOrder)->Apply(Sizes);

void BM_MonsterDetail(benchmark::State& state) {
    Home home(static_cast<int>(state.range(0)));
    const auto& master = home.wind->Box().Master();
    std::size_t at = 0;
    for (auto _ : state) {
        home.wind->BTN_DetailOpen(*master[at]);
        at = (at + 1) % master.size();
    }
    Label(state, home);
}
BENCHMARK(BM_MonsterDetail)->Apply(Sizes);

void BM_MonsterKillData(benchmark::State& state) {
    Home home(static_cast<int>(state.range(0)));
    int id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(home.mng->PUB_KillData(id));
        id = (id + 7) % home.monsters;
    }
    Label(state, home);
}
BENCHMARK(BM_MonsterKillData)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
