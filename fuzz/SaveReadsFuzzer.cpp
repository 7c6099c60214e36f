// The save's typed reads. The input is a list of stored rows, each "TYPE-TAG VALUE-KIND TEXT\n" as raw
// bytes (a tag byte, a byte picking integer, real or text storage, then the text up to a newline),
// written into a save behind its back as damage or a hostile import would leave them. Every typed read
// of every row must give a value or the default, never a crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "core/records/CharcterData.h"
#include "core/records/ItemData.h"
#include "core/records/WeponData.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/Sqlite.h"

namespace {

const std::filesystem::path& SavePath() {
    static const std::filesystem::path path = dg::fuzz::MakeFolder("save") / "save.sqlite";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static dg::SaveFile save(SavePath(), [](const dg::StorageDiagnostic&) {});
    // A save of our own format to put the rows in.
    if (!save.SetInt("seed", 0)) {
        std::abort();
    }
    int rows = 0;
    {
        dg::sqlite::Database db;
        if (!db.Open(SavePath().string(), false)) {
            std::abort();
        }
        auto put = db.Prepare("INSERT OR REPLACE INTO entries(key, type, value) VALUES(?1, ?2, ?3)");
        std::size_t at = 0;
        while (at + 2 <= size && rows < 64) {
            const int tag = data[at];
            const int kind = data[at + 1] % 4;
            std::size_t end = at + 2;
            while (end < size && data[end] != '\n') {
                ++end;
            }
            const std::string text(reinterpret_cast<const char*>(data + at + 2), end - at - 2);
            put.Reset();
            put.Bind(1, "k" + std::to_string(rows)).Bind(2, tag);
            if (kind == 0) {
                put.Bind(3, static_cast<std::int64_t>(std::strtoll(text.c_str(), nullptr, 10)));
            } else if (kind == 1) {
                put.Bind(3, std::strtod(text.c_str(), nullptr));
            } else if (kind == 2) {
                put.Bind(3, std::string_view(text));
            } else {
                put.BindNull(3);
            }
            put.Run();
            ++rows;
            at = end + 1;
        }
    }
    for (int i = 0; i < rows; ++i) {
        const std::string key = "k" + std::to_string(i);
        (void)save.GetBool(key, false);
        (void)save.GetInt(key, 0);
        (void)save.GetFloat(key, 0.0f);
        (void)save.GetString(key, "");
        (void)save.GetIntList(key);
        (void)save.GetStringList(key);
        (void)save.GetStringGrid(key, {});
        (void)save.GetRecords<dg::CharcterData>(key);
        (void)save.GetRecords<dg::WeponData>(key);
        (void)save.GetRecord<dg::ItemData>(key, dg::ItemData{});
        (void)save.DescribeValue(key);
    }
    // Start the next input on a fresh file, with nothing cached.
    save.DeleteFile();
    return 0;
}
