// Cost of the save file's writes and reads as the game makes them: one small key (a tap that changes
// the gold) and each of the three boxes at 1,000 owned records (the box saves its whole list after
// every change). Beside them, in the same run, the design one would otherwise pick: the whole save
// kept as one JSON file and rewritten at every change. At the end the run prints how one small-key
// write and one box-list write compare with that rewrite.
//
// Each benchmark runs ten times and reports mean, median and spread; the figures are wall-clock time.
// GetList reads a list the save already holds in memory (it was just written), so it measures the
// decoding every box pays when it loads; OpenAndGet adds opening the file and reading it from disk.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchTempFolder.h"
#include "core/records/CharcterData.h"
#include "core/records/ItemData.h"
#include "core/records/WeponData.h"
#include "platform/storage/RecordFields.h"
#include "platform/storage/SaveFile.h"

namespace {

using dg::CharcterData;
using dg::ItemData;
using dg::WeponData;

constexpr int BOX = 1000;

// Owned identifiers are four characters of [0-9a-z]; a counter in base 36 keeps them unique.
std::string MakeId(int number) {
    static constexpr char DIGITS[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string id(4, '0');
    for (int pos = 3; pos >= 0; --pos) {
        id[static_cast<std::size_t>(pos)] = DIGITS[number % 36];
        number /= 36;
    }
    return id;
}

std::vector<CharcterData> MakeCharacters() {
    std::vector<CharcterData> box(BOX);
    for (int i = 0; i < BOX; ++i) {
        CharcterData& c = box[static_cast<std::size_t>(i)];
        c.m_ID = MakeId(i);
        c.m_SlotUse1 = i < 4;
        c.m_SlotUse2 = i >= 4 && i < 8;
        c.m_Job = 1 + i % 4;
        c.m_Rare = i % 4;
        c.m_Idx = i % 40;
        c.m_LV = 1 + i % 100;
        c.m_Mult = 1 + i % 99;
        c.m_Zokusei = i % 6;
        if (i % 3 == 0) {
            c.m_WeponId = MakeId(i / 3);
        }
        c.m_Lock = i % 7 == 0;
        c.m_HPP = i % 25;
        c.m_ATKP = i % 20;
        c.m_VITP = i % 15;
        c.m_SPDP = i % 10;
    }
    return box;
}

std::vector<WeponData> MakeWeapons() {
    std::vector<WeponData> box(BOX);
    for (int i = 0; i < BOX; ++i) {
        WeponData& w = box[static_cast<std::size_t>(i)];
        w.m_ID = MakeId(i);
        w.m_Rare = i % 4;
        w.m_Idx = i % 30;
        w.m_LV = 1 + i % 100;
        w.m_Use = i < BOX / 3;
        w.m_Lock = i % 5 == 0;
    }
    return box;
}

std::vector<ItemData> MakeItems() {
    std::vector<ItemData> box(BOX);
    for (int i = 0; i < BOX; ++i) {
        ItemData& item = box[static_cast<std::size_t>(i)];
        item.m_ID = MakeId(i);
        item.m_Idx = i % 21;
        item.m_UseRenkinSlot = i < 3 ? i : -1;
    }
    return box;
}

// The change a box saves after: one record's level or kind moves on.
void Touch(CharcterData& c) {
    c.m_LV = c.m_LV % 100 + 1;
}
void Touch(WeponData& w) {
    w.m_LV = w.m_LV % 100 + 1;
}
void Touch(ItemData& item) {
    item.m_Idx = (item.m_Idx + 1) % 21;
}

// A save in a fresh folder of its own, removed afterwards.
class ScratchSave {
public:
    ScratchSave() : m_save(std::make_unique<dg::SaveFile>(m_dir.Path() / "save.sqlite")) {}
    ~ScratchSave() { m_save.reset(); }
    dg::SaveFile& Save() { return *m_save; }

private:
    dg::bench::BenchTempFolder m_dir{"dg-savebench"};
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

void GetSmallInt(benchmark::State& state) {
    ScratchSave scratch;
    scratch.Save().SetInt("KeyGold", 100);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scratch.Save().GetInt("KeyGold", 0));
    }
}

template <class T>
void SetList(benchmark::State& state, const char* key, std::vector<T> box) {
    ScratchSave scratch;
    std::size_t turn = 0;
    for (auto _ : state) {
        Touch(box[turn++ % box.size()]);
        if (!scratch.Save().SetRecords(key, box)) {
            state.SkipWithError("write failed");
            break;
        }
    }
}

template <class T>
void GetList(benchmark::State& state, const char* key, const std::vector<T>& box) {
    ScratchSave scratch;
    if (!scratch.Save().SetRecords(key, box)) {
        state.SkipWithError("write failed");
        return;
    }
    for (auto _ : state) {
        std::vector<T> read = scratch.Save().GetRecords<T>(key);
        if (read.size() != box.size()) {
            state.SkipWithError("the list did not read back");
            break;
        }
        benchmark::DoNotOptimize(read.data());
    }
}

// The first read after the game starts, in a save holding the character box: the save is opened
// (and checked) by that read. Timed for the box and for one small key, so that the difference is what
// the list itself costs to load.
template <class Read>
void OpenAndGet(benchmark::State& state, Read read) {
    dg::bench::BenchTempFolder dir{"dg-savebench"};
    const std::filesystem::path path = dir.Path() / "save.sqlite";
    {
        dg::SaveFile save(path);
        if (!save.SetRecords("KeyChar", MakeCharacters()) || !save.SetInt("KeyGold", 100)) {
            state.SkipWithError("write failed");
            return;
        }
    }
    for (auto _ : state) {
        dg::SaveFile save(path);
        if (!read(save)) {
            state.SkipWithError("the value did not read back");
            break;
        }
    }
}

// The whole save as one JSON document: the small keys a real save holds (currencies, counters,
// flags, instants, the party grid) and the three boxes, rewritten whole at every change. The file
// goes to a temporary name and is renamed over the old one, so that it too survives the game being
// killed mid-write; like the SQLite save it does not wait for the disk.
class WholeJsonSave {
public:
    explicit WholeJsonSave(std::filesystem::path path) : m_path(std::move(path)), m_temp(m_path) {
        m_temp += ".tmp";
        for (int i = 0; i < 60; ++i) {
            m_ints["KeyCounter" + std::to_string(i)] = i * 7;
        }
        m_ints["KeyGold"] = 100;
        m_ints["KeyJemCoin"] = 5;
        m_strings["KeyName"] = "名無しのギルド";
        m_strings["KeyTime"] = "638456256000000000";
        m_strings["KeyStTime"] = "638456256000000000";
        for (int slot = 0; slot < 5; ++slot) {
            m_party.push_back(std::vector<std::string>(4, "null"));
        }
    }

    std::vector<CharcterData> characters = MakeCharacters();
    std::vector<WeponData> weapons = MakeWeapons();
    std::vector<ItemData> items = MakeItems();

    void SetGold(int gold) { m_ints["KeyGold"] = gold; }

    bool Rewrite() {
        nlohmann::json doc = nlohmann::json::object();
        for (const auto& [key, value] : m_ints) {
            doc[key] = value;
        }
        for (const auto& [key, value] : m_strings) {
            doc[key] = value;
        }
        doc["KeyParty"] = m_party;
        doc["KeyChar"] = dg::EncodeRecords(characters);
        doc["KeyWepn"] = dg::EncodeRecords(weapons);
        doc["KeyItem"] = dg::EncodeRecords(items);
        const std::string text = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

        int fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) {
            return false;
        }
        std::size_t done = 0;
        while (done < text.size()) {
            ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n <= 0) {
                ::close(fd);
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        ::close(fd);
        return ::rename(m_temp.c_str(), m_path.c_str()) == 0;
    }

private:
    std::filesystem::path m_path;
    std::filesystem::path m_temp;
    std::map<std::string, int> m_ints;
    std::map<std::string, std::string> m_strings;
    std::vector<std::vector<std::string>> m_party;
};

void WholeSaveJsonRewrite(benchmark::State& state) {
    dg::bench::BenchTempFolder dir{"dg-savebench"};
    WholeJsonSave save(dir.Path() / "save.json");
    int gold = 0;
    for (auto _ : state) {
        // The change is a gold tap; the whole file follows it all the same.
        save.SetGold(++gold);
        if (!save.Rewrite()) {
            state.SkipWithError("write failed");
            break;
        }
    }
}

void Register() {
    auto common = [](benchmark::internal::Benchmark* b) {
        b->UseRealTime()->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
    };
    common(benchmark::RegisterBenchmark("SetSmallInt", SetSmallInt));
    common(benchmark::RegisterBenchmark("GetSmallInt", GetSmallInt));
    common(benchmark::RegisterBenchmark(
        "SetList/KeyChar", [](benchmark::State& s) { SetList(s, "KeyChar", MakeCharacters()); }));
    common(benchmark::RegisterBenchmark("SetList/KeyWepn",
                                        [](benchmark::State& s) { SetList(s, "KeyWepn", MakeWeapons()); }));
    common(benchmark::RegisterBenchmark("SetList/KeyItem",
                                        [](benchmark::State& s) { SetList(s, "KeyItem", MakeItems()); }));
    common(benchmark::RegisterBenchmark(
        "GetList/KeyChar", [](benchmark::State& s) { GetList(s, "KeyChar", MakeCharacters()); }));
    common(benchmark::RegisterBenchmark("GetList/KeyWepn",
                                        [](benchmark::State& s) { GetList(s, "KeyWepn", MakeWeapons()); }));
    common(benchmark::RegisterBenchmark("GetList/KeyItem",
                                        [](benchmark::State& s) { GetList(s, "KeyItem", MakeItems()); }));
    common(benchmark::RegisterBenchmark("OpenAndGetSmallInt", [](benchmark::State& s) {
        OpenAndGet(s, [](dg::SaveFile& save) { return save.GetInt("KeyGold", 0) == 100; });
    }));
    common(benchmark::RegisterBenchmark("OpenAndGetList/KeyChar", [](benchmark::State& s) {
        OpenAndGet(s,
                   [](dg::SaveFile& save) { return save.GetRecords<CharcterData>("KeyChar").size() == BOX; });
    }));
    common(benchmark::RegisterBenchmark("WholeSaveJsonRewrite", WholeSaveJsonRewrite));
}

// Shows the runs as usual and keeps each benchmark's median wall time for the comparison at the end.
class MedianKeeper : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a saved run reads as plain text.
    MedianKeeper() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            if (!run.error_occurred && run.aggregate_name == "median") {
                m_seconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
    }

    void PrintRatio(const std::string& name, const std::string& against) const {
        auto part = m_seconds.find(name);
        auto whole = m_seconds.find(against);
        if (part == m_seconds.end() || whole == m_seconds.end() || whole->second <= 0.0) {
            return;
        }
        std::printf("%-16s %9.1f us = %.4f of one %s (%.1f us), %.0fx faster\n", name.c_str(),
                    part->second * 1e6, part->second / whole->second, against.c_str(), whole->second * 1e6,
                    whole->second / part->second);
    }

private:
    std::map<std::string, double> m_seconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Register();
    MedianKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nMedians against rewriting the whole save as one JSON file:\n");
    reporter.PrintRatio("SetSmallInt", "WholeSaveJsonRewrite");
    reporter.PrintRatio("SetList/KeyChar", "WholeSaveJsonRewrite");
    benchmark::Shutdown();
    return 0;
}
