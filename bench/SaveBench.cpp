// Cost of the save file's writes as the game makes them: one small key (a tap that changes the gold)
// and the whole character box of 1,000 owned characters (saved after every change to the box).
// Each runs ten times and reports mean, median and spread; the figures are wall-clock time.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/SaveFile.h"

namespace {

// Shaped like an owned character: an identifier, party flags, indexes, level and potion points.
struct BenchCharacter {
    std::string m_ID = "null";
    bool m_SlotUse1 = false;
    bool m_SlotUse2 = false;
    bool m_SlotUse3 = false;
    bool m_SlotUse4 = false;
    bool m_SlotUse5 = false;
    int m_Job = -1;
    int m_Rare = -1;
    int m_Idx = -1;
    int m_LV = -1;
    int m_Mult = -1;
    int m_Zokusei = -1;
    std::string m_WeponId = "null";
    bool m_Colect = false;
    bool m_Lock = false;
    int m_HPP = 0;
    int m_ATKP = 0;
    int m_VITP = 0;
    int m_SPDP = 0;

    static constexpr auto Fields() {
        using dg::Field;
        using C = BenchCharacter;
        return std::make_tuple(
            Field("m_ID", &C::m_ID), Field("m_SlotUse1", &C::m_SlotUse1), Field("m_SlotUse2", &C::m_SlotUse2),
            Field("m_SlotUse3", &C::m_SlotUse3), Field("m_SlotUse4", &C::m_SlotUse4),
            Field("m_SlotUse5", &C::m_SlotUse5), Field("m_Job", &C::m_Job), Field("m_Rare", &C::m_Rare),
            Field("m_Idx", &C::m_Idx), Field("m_LV", &C::m_LV), Field("m_Mult", &C::m_Mult),
            Field("m_Zokusei", &C::m_Zokusei), Field("m_WeponId", &C::m_WeponId),
            Field("m_Colect", &C::m_Colect), Field("m_Lock", &C::m_Lock), Field("m_HPP", &C::m_HPP),
            Field("m_ATKP", &C::m_ATKP), Field("m_VITP", &C::m_VITP), Field("m_SPDP", &C::m_SPDP));
    }
};

// Built as a new string and moved in: GCC 12 at -O3 warns falsely (-Wrestrict) when a literal is
// assigned or prepended to a string in this loop.
std::string MakeId(char prefix, int number) {
    std::string id(1, prefix);
    id += std::to_string(number);
    return id;
}

std::vector<BenchCharacter> MakeBox(int count) {
    std::vector<BenchCharacter> box(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        BenchCharacter& c = box[static_cast<std::size_t>(i)];
        c.m_ID = MakeId('C', 100000 + i);
        c.m_SlotUse1 = i < 4;
        c.m_Job = i % 6;
        c.m_Rare = i % 4;
        c.m_Idx = i % 40;
        c.m_LV = 1 + i % 100;
        c.m_Mult = 1 + i % 99;
        c.m_Zokusei = i % 5;
        if (i % 3 == 0) {
            c.m_WeponId = MakeId('W', 200000 + i);
        }
        c.m_Lock = i % 7 == 0;
        c.m_HPP = i % 25;
        c.m_ATKP = i % 20;
    }
    return box;
}

// A save in a fresh folder of its own, removed afterwards.
class ScratchSave {
public:
    ScratchSave() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dg-savebench-XXXXXX").string();
        const char* made = ::mkdtemp(pattern.data());
        m_dir = made ? made : pattern;
        m_save = std::make_unique<dg::SaveFile>(m_dir / "save.sqlite");
    }
    ~ScratchSave() {
        m_save.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    dg::SaveFile& Save() { return *m_save; }

private:
    std::filesystem::path m_dir;
    std::unique_ptr<dg::SaveFile> m_save;
};

void SetSmallInt(benchmark::State& state) {
    ScratchSave scratch;
    int gold = 0;
    for (auto _ : state) {
        if (!scratch.Save().SetInt("KeyGold", ++gold)) {
            state.SkipWithError("write failed");
            break;
        }
    }
}
BENCHMARK(SetSmallInt)->UseRealTime()->Repetitions(10)->ReportAggregatesOnly(true);

void SetCharacterList1000(benchmark::State& state) {
    ScratchSave scratch;
    std::vector<BenchCharacter> box = MakeBox(1000);
    int turn = 0;
    for (auto _ : state) {
        // One character levels up between saves, as in the box.
        BenchCharacter& c = box[static_cast<std::size_t>(turn++ % 1000)];
        c.m_LV = c.m_LV % 100 + 1;
        if (!scratch.Save().SetRecords("KeyChar", box)) {
            state.SkipWithError("write failed");
            break;
        }
    }
}
BENCHMARK(SetCharacterList1000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void GetSmallInt(benchmark::State& state) {
    ScratchSave scratch;
    scratch.Save().SetInt("KeyGold", 100);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scratch.Save().GetInt("KeyGold", 0));
    }
}
BENCHMARK(GetSmallInt)->Repetitions(10)->ReportAggregatesOnly(true);

void GetCharacterList1000(benchmark::State& state) {
    ScratchSave scratch;
    scratch.Save().SetRecords("KeyChar", MakeBox(1000));
    for (auto _ : state) {
        benchmark::DoNotOptimize(scratch.Save().GetRecords<BenchCharacter>("KeyChar"));
    }
}
BENCHMARK(GetCharacterList1000)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
