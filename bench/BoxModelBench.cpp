// Cost of the box model every box and encyclopedia sits on, with 1,000 and 10,000 owned characters:
// each sort and each filter as a choice applies them (the filter, then the sort, from the master list),
// select-all, and the bulk sale's removal of everything ticked. The goal is at most 2 ms each at 1,000
// and growth no worse than n log n. The rules are shaped like the character box's: the rarity and
// element orders with their tie-breaks, and filters by job, rarity, element and equipment.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "collections/list/BoxModel.h"
#include "core/records/CharcterData.h"

namespace {

using dg::BoxModel;
using dg::BoxRules;
using dg::CharcterData;
using dg::CharcterDataPtr;
using Sort = BoxRules<CharcterData>::Sort;

BoxRules<CharcterData> CharacterRules() {
    BoxRules<CharcterData> rules;
    rules.keep = [](int id, const CharcterData& c) {
        static constexpr int ELEMENT_OF_FILTER[] = {0, 2, 1, 4, 3};  // filters 9-13
        if (id >= 1 && id <= 4) {
            return c.m_Job == id;
        }
        if (id >= 5 && id <= 8) {
            return c.m_Rare == id - 5;
        }
        if (id >= 9 && id <= 13) {
            return c.m_Zokusei == ELEMENT_OF_FILTER[id - 9];
        }
        if (id == 14 || id == 15) {
            return (c.m_WeponId != "null") == (id == 14);
        }
        if (id == 16) {
            return c.m_Zokusei == 5;
        }
        return true;
    };
    using Key = Sort::Key;
    constexpr auto Desc = Sort::Desc;
    rules.sorts = {
        Sort::Acquisition(),
        Sort::Newest(),
        Sort::By([](const CharcterData& c) {
            return Key{Desc(c.m_Rare), c.m_Idx, Desc(c.m_LV)};
        }),
        Sort::By([](const CharcterData& c) {
            return Key{c.m_Rare, c.m_Idx, Desc(c.m_LV)};
        }),
        Sort::By([](const CharcterData& c) {
            return Key{Desc(c.m_Zokusei), Desc(c.m_Rare), c.m_Idx, Desc(c.m_LV)};
        }),
        Sort::By([](const CharcterData& c) {
            return Key{c.m_Zokusei, Desc(c.m_Rare), c.m_Idx, Desc(c.m_LV)};
        }),
    };
    return rules;
}

// A box of `count` characters spread over the tables like a long-played save: every rarity, a hundred
// rows, every level, job and element, a third equipped, some locked, a party's worth in use.
std::vector<CharcterDataPtr> MakeBox(int count, std::uint32_t seed) {
    std::vector<CharcterDataPtr> box;
    box.reserve(static_cast<std::size_t>(count));
    const auto next = [&seed](std::uint32_t mod) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % mod);
    };
    for (int i = 0; i < count; ++i) {
        auto c = std::make_shared<CharcterData>();
        c->m_ID = std::to_string(100000 + i);
        c->m_Rare = next(4);
        c->m_Idx = next(100);
        c->m_LV = 1 + next(100);
        c->m_Mult = 1 + next(99);
        c->m_Job = 1 + next(4);
        c->m_Zokusei = next(6);
        c->m_WeponId = next(3) == 0 ? std::to_string(900000 + i) : "null";
        c->m_Lock = next(10) == 0;
        c->m_SlotUse1 = i < 4;
        box.push_back(std::move(c));
    }
    return box;
}

// Every timed pass works on the next of several different boxes of one size, about 8,000 characters
// in all. Sorting or filtering the very same 1,000 records again and again lets the processor learn
// their branches by heart, which would flatter the small figures and hide how the cost grows; and
// keeping the records in play about the same at both sizes compares the work, not two cache levels.
constexpr int RECORDS_IN_PLAY = 8000;

std::size_t Variants(int count) {
    return static_cast<std::size_t>(std::max(1, RECORDS_IN_PLAY / count));
}

std::vector<std::vector<CharcterDataPtr>> MakeBoxes(int count) {
    std::vector<std::vector<CharcterDataPtr>> boxes;
    for (std::size_t v = 0; v < Variants(count); ++v) {
        boxes.push_back(MakeBox(count, 12345u + static_cast<std::uint32_t>(v) * 7919u));
    }
    return boxes;
}

std::vector<BoxModel<CharcterData>> MakeModels(int count) {
    std::vector<BoxModel<CharcterData>> models;
    for (std::vector<CharcterDataPtr>& records : MakeBoxes(count)) {
        models.emplace_back(CharacterRules());
        models.back().SetMaster(std::move(records));
    }
    return models;
}

bool Refused(const CharcterData& c) {
    return c.m_Lock || c.m_SlotUse1 || c.m_SlotUse2 || c.m_SlotUse3 || c.m_SlotUse4 || c.m_SlotUse5;
}

// A choice applied: the filter, then the sort, over the next box.
void RunRefreshes(benchmark::State& state, int filter, int sort) {
    std::vector<BoxModel<CharcterData>> boxes = MakeModels(static_cast<int>(state.range(0)));
    std::size_t next = 0;
    for (auto _ : state) {
        BoxModel<CharcterData>& box = boxes[next++ % boxes.size()];
        box.Refresh(filter, sort);
        benchmark::DoNotOptimize(box.View().data());
    }
}

void BM_Sort(benchmark::State& state) {
    RunRefreshes(state, 0, static_cast<int>(state.range(1)));
}
BENCHMARK(BM_Sort)->ArgsProduct({{1000, 10000}, {0, 1, 2, 3, 4, 5}})->Unit(benchmark::kMicrosecond);

void BM_Filter(benchmark::State& state) {
    RunRefreshes(state, static_cast<int>(state.range(1)), 0);
}
BENCHMARK(BM_Filter)
    ->ArgsProduct({{1000, 10000}, benchmark::CreateDenseRange(0, 16, 1)})
    ->Unit(benchmark::kMicrosecond);

void BM_SelectAll(benchmark::State& state) {
    std::vector<BoxModel<CharcterData>> boxes = MakeModels(static_cast<int>(state.range(0)));
    for (BoxModel<CharcterData>& box : boxes) {
        box.Refresh(0, 2);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        BoxModel<CharcterData>& box = boxes[next++ % boxes.size()];
        benchmark::DoNotOptimize(box.TickAllShown(Refused));
        state.PauseTiming();
        box.ClearSelection();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SelectAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The sale after select-all: every ticked character leaves the master list and the view at once.
void BM_BulkRemoval(benchmark::State& state) {
    const std::vector<std::vector<CharcterDataPtr>> records = MakeBoxes(static_cast<int>(state.range(0)));
    BoxModel<CharcterData> box(CharacterRules());
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        box.SetMaster(records[next++ % records.size()]);
        box.Refresh(0, 2);
        box.TickAllShown(Refused);
        state.ResumeTiming();
        benchmark::DoNotOptimize(box.RemoveSelected());
    }
}
BENCHMARK(BM_BulkRemoval)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
