#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/storage/RecordFields.h"
#include "platform/storage/Sqlite.h"
#include "platform/storage/StorageDiagnostic.h"

namespace dg::test {

// A small saved record, for the tests of records inside records and lists.
struct Stamp {
    int type = 0;
    bool get = false;
    static constexpr auto Fields() {
        return std::make_tuple(Field("type", &Stamp::type), Field("get", &Stamp::get));
    }
    bool operator==(const Stamp&) const = default;
};

// A fresh folder per test, removed with everything in it afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dg-storage-XXXXXX").string();
        char* made = ::mkdtemp(pattern.data());
        m_path = made ? std::filesystem::path(made) : std::filesystem::path();
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }
    [[nodiscard]] std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Collects what a store reports, so tests can count reports per kind and key.
struct DiagnosticLog {
    std::vector<StorageDiagnostic> entries;

    StorageDiagnosticHook Hook() {
        return [this](const StorageDiagnostic& d) { entries.push_back(d); };
    }
    [[nodiscard]] int Count(StorageDiagnostic::Kind kind, const std::string& key = "") const {
        int n = 0;
        for (const auto& e : entries) {
            if (e.kind == kind && (key.empty() || e.key == key)) {
                ++n;
            }
        }
        return n;
    }
};

inline std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The permission bits of a file, not following a link; 0 when there is no file.
inline unsigned FileMode(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A permissive umask for the holder's lifetime, so that only the store itself can make a file
// owner-only.
struct OpenUmask {
    mode_t previous = ::umask(0);
    OpenUmask() = default;
    OpenUmask(const OpenUmask&) = delete;
    OpenUmask& operator=(const OpenUmask&) = delete;
    ~OpenUmask() { ::umask(previous); }
};

// Runs SQL on a file behind the store's back, as damage or another program would.
inline bool RunSql(const std::filesystem::path& path, const std::string& sql) {
    sqlite::Database db;
    return db.Open(path.string(), true) && db.Exec(sql);
}

// The first column of the first row of a query run behind the store's back, or nothing.
inline std::optional<std::int64_t> QueryInt(const std::filesystem::path& path, const std::string& sql) {
    sqlite::Database db;
    if (!db.Open(path.string(), false)) {
        return std::nullopt;
    }
    sqlite::Statement st = db.Prepare(sql);
    if (!st.Step()) {
        return std::nullopt;
    }
    return st.Int(0);
}

}  // namespace dg::test
