// The weapon box with 1,000 and 10,000 weapons on file: the load, the opening, each sort and each filter as
// the player chooses them (saved), select-all with its bulk sale, a lock and an equip from member-pick mode,
// each with the save of the whole list it makes. The goal is at most 2 ms each at 1,000 and growth no
// worse than n log n.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchTempFolder.h"
#include "BoxBenchOps.h"
#include "collections/BoxWindowsBuilder.h"
#include "collections/weapons/WeponListWindow.h"
#include "core/ParameterManager.h"
#include "core/master/MasterStore.h"
#include "core/records/WeponData.h"
#include "hub/home/RadyManager.h"
#include "hub/ports/ICharcterEpic.h"
#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"

namespace {

// The character side of equipping, holding nothing: every weapon is free to take.
class NoHolders : public dg::Component, public dg::ICharcterEpic {
public:
    void PUB_Epic(const std::string& /*id*/) override {}
    void PUB_SelectIDUnEpic(const std::string& /*id*/) override {}
    std::string PUB_UnEpicAndEpic(const std::string& /*id*/) override { return "null"; }
    [[nodiscard]] bool PUB_CheckWepon(const std::string& /*id*/) const override { return false; }
    void PUB_CheckWepon(const std::string& /*id*/, int& /*cr*/, int& /*ci*/) const override {}
};

std::vector<dg::WeponData> Wepons(int count) {
    std::vector<dg::WeponData> wepons(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        dg::WeponData& w = wepons[static_cast<std::size_t>(i)];
        w.m_ID = "w" + std::to_string(100000 + i);
        w.m_Rare = (i * 7) % 4;
        w.m_Idx = (i * 13) % 5;
        w.m_LV = 1 + (i * 31) % 100;
        w.m_Lock = i % 10 == 0;
    }
    return wepons;
}

class Home {
public:
    explicit Home(int count) {
        dg::MasterStore::Load();
        platform = std::make_unique<dg::GamePlatform>(engine.Queue(), dir.Path());
        // Out of the frames: the opening's frame must not run the controller's whole start-up.
        dg::GameObject* home = engine.CreateObject("Mng");
        home->SetActive(false);
        mng = home->AddComponent<dg::RadyManager>();
        mng->m_PrmMng = engine.CreateObject("Prm")->AddComponent<dg::ParameterManager>();
        mng->m_MaxWeponNum = 1000;
        mng->m_CharListEpic = engine.CreateObject("Chars")->AddComponent<NoHolders>();
        box = dg::BoxWindowsBuilder::Build(*engine.CreateObject("Windows"), *mng).weponList;
        wepons = Wepons(count);
        platform->Save().SetRecords("KeyWepn", wepons);
        platform->Save().SetInt("KeyWpnListSort", 0);
        platform->Save().SetInt("KeyWpnListSlct", 0);
        box->PUB_Init();
    }
    ~Home() { engine.DestroyScene(); }

    // Back to the weapons on file at the start: a sale empties the box.
    void Refill() {
        platform->Save().SetRecords("KeyWepn", wepons);
        box->PUB_Init();
    }
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;

    dg::Engine engine;
    dg::bench::BenchTempFolder dir{"dg-weponbench"};
    std::unique_ptr<dg::GamePlatform> platform;
    dg::RadyManager* mng = nullptr;
    dg::WeponListWindow* box = nullptr;
    std::vector<dg::WeponData> wepons;
};

void Load(benchmark::State& state) {
    Home home(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        home.box->PUB_Init();
        benchmark::DoNotOptimize(home.box->Box().View().data());
    }
}

// Sort or filter `id` chosen over the acquisition order and no filter.
template <bool kSort>
void Choose(benchmark::State& state) {
    Home home(static_cast<int>(state.range(0)));
    const int id = static_cast<int>(state.range(1));
    for (auto _ : state) {
        if (kSort) {
            home.box->BTN_SortChoose(id);
        } else {
            home.box->BTN_SelectChoose(id);
        }
        state.PauseTiming();
        if (kSort) {
            home.box->BTN_SortChoose(0);
        } else {
            home.box->BTN_SelectChoose(0);
        }
        state.ResumeTiming();
    }
}

// The box window turning on: the list view lays out its rows and fills the visible ones.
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

void Lock(benchmark::State& state) {
    Home home(static_cast<int>(state.range(0)));
    home.box->BTN_SelectCell(home.box->Box().View().back());
    for (auto _ : state) {
        home.box->BTN_Lock();
    }
}

void Equip(benchmark::State& state) {
    Home home(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        home.box->PUB_SelectMemberModeOpen();
        home.box->BTN_SelectCell(home.box->Box().View().back());
        state.ResumeTiming();
        home.box->BTN_CheckSetWepon();
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}
void SizesAndIds(benchmark::internal::Benchmark* b, int ids) {
    for (int n : {1000, 10000}) {
        for (int id = 1; id < ids; ++id) {
            b->Args({n, id});
        }
    }
    b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(Load)->Apply(Sizes);
BENCHMARK(Choose<true>)->Name("Sort")->Apply([](benchmark::internal::Benchmark* b) { SizesAndIds(b, 4); });
BENCHMARK(Choose<false>)->Name("Filter")->Apply([](benchmark::internal::Benchmark* b) { SizesAndIds(b, 5); });
BENCHMARK(Open)->Apply(Sizes);
BENCHMARK_TEMPLATE(SelectAllAndSell, Home)->Apply(Sizes);
BENCHMARK(Lock)->Apply(Sizes);
BENCHMARK(Equip)->Apply(Sizes);

BENCHMARK_MAIN();
