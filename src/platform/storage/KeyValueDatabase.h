#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/storage/Sqlite.h"
#include "platform/storage/StorageDiagnostic.h"
#include "platform/storage/StoredType.h"

namespace dg {

// The one SQLite file behind the save file and behind the preferences store: one row per key with a
// type tag and the encoded value. It owns everything about keeping the file sound: WAL with
// synchronous NORMAL (a commit survives the process being killed), recognising its own files and moving
// anything else aside, the read cache, batches, export and checked import.
//
// One object owns its file: two objects writing the same file would each trust a stale cache.
// Single-threaded, like the game code that calls it.
class KeyValueDatabase {
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string, std::vector<std::uint8_t>>;
    struct Row {
        int tag = 0;
        Value value;
    };

    // What tells our files apart: SQLite's application id in the file header, and a label for messages.
    struct Format {
        std::int32_t applicationId = 0;
        const char* label = "";
    };

    KeyValueDatabase(std::filesystem::path path, Format format, StorageDiagnosticHook onDiagnostic);
    ~KeyValueDatabase();
    KeyValueDatabase(const KeyValueDatabase&) = delete;
    KeyValueDatabase& operator=(const KeyValueDatabase&) = delete;

    // The stored row, or null when the key is absent or the file unreadable. The pointer lives until the
    // next change to the store.
    const Row* Find(std::string_view key);
    bool Put(std::string_view key, StoredType tag, Value value);
    bool Erase(std::string_view key);
    // Inside a batch the deletion commits or rolls back with the batch's other changes.
    bool EraseAll();

    // Typed scalars shared by both stores: a missing key gives the default silently, a value that does
    // not decode gives the default and is reported once.
    bool GetBool(std::string_view key, bool defaultValue);
    int GetInt(std::string_view key, int defaultValue);
    float GetFloat(std::string_view key, float defaultValue);
    std::string GetString(std::string_view key, std::string_view defaultValue);
    // A stored value as text whatever its type: "true", "42", "0.5", a string as it is, and anything
    // else as the encoded text it is kept as. Nothing when the key is absent.
    std::optional<std::string> Describe(std::string_view key);

    // Runs `changes` in one transaction; it returns false to abandon them. Nested calls join the outer
    // batch. False when anything inside failed or the commit did not happen; then nothing was written.
    bool Transact(const std::function<bool()>& changes);
    [[nodiscard]] bool InTransaction() const { return m_inTransaction; }
    // Called after every statement that changed the file and after every commit (crash tests).
    void SetWriteHook(std::function<void()> hook) { m_onWrite = std::move(hook); }

    [[nodiscard]] bool FileExists() const;
    bool DeleteFile();
    // A consistent image of the whole database, WAL content included.
    std::optional<std::vector<std::uint8_t>> Serialize();
    // Replaces the file with `bytes` once they have been verified as one of our files; more than
    // `maxBytes` is refused before anything is written.
    bool ReplaceWith(const std::vector<std::uint8_t>& bytes, std::size_t maxBytes);

    void ReportDecodeFailure(std::string_view key, std::string_view why);
    // A set refused before it reached the file (its value cannot be stored); it fails an open batch,
    // as a failed write does.
    void ReportWriteFailure(std::string_view key, std::string_view why);
    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }

private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using RowMap = std::unordered_map<std::string, std::optional<Row>, StringHash, std::equal_to<>>;
    enum class Verdict { Ours, Empty, NotOurs, Unreadable };

    bool EnsureOpen(bool create);
    bool OpenFile(bool create);
    bool PrepareStatements();
    bool InitialiseSchema();
    Verdict Inspect(sqlite::Database& db, bool thorough, std::string& why) const;
    bool MoveAside(const std::string& why);
    void Close();
    void Report(StorageDiagnostic::Kind kind, std::string_view key, std::string message);

    std::filesystem::path m_path;
    Format m_format;
    StorageDiagnosticHook m_onDiagnostic;

    sqlite::Database m_db;
    sqlite::Statement m_select;
    sqlite::Statement m_upsert;
    sqlite::Statement m_delete;

    RowMap m_cache;    // committed state, absent keys included
    RowMap m_pending;  // changes of the open batch, merged into the cache on commit
    bool m_inTransaction = false;
    bool m_batchFailed = false;
    bool m_pendingErasedAll = false;  // the open batch deleted every key before its own sets
    std::function<void()> m_onWrite;
    std::unordered_set<std::string, StringHash, std::equal_to<>> m_reported;
    std::string m_lastOpenError;
};

}  // namespace dg
