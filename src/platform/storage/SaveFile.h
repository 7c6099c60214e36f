#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/RecordFields.h"
#include "platform/storage/RecordTable.h"
#include "platform/storage/StorageDiagnostic.h"
#include "platform/storage/StoredType.h"

namespace dg {

class KeyValueDatabase;

// A grid of strings as the party presets are kept: rows of cells, each a text or nothing at all.
// An absent cell (nullopt) is not the text "null", and the stored shape is kept as written, so a short
// or ragged grid reads back exactly as it was saved.
using StringGrid = std::vector<std::vector<std::optional<std::string>>>;

// The player's progress: typed values under string keys in one SQLite file.
//
// Every set is committed when it returns, so a process killed at any moment keeps every completed set.
// A missing key reads as the caller's default (a missing list as empty); a stored value that does not
// decode as the asked type reads as the default too and is reported once through the diagnostics hook.
// The file is created by the first write, owner-only (0600) like its journals, and never reached through
// a symbolic link; a file that is not a save is moved aside to
// "<file>.corrupt-<n>", never written over.
//
// One SaveFile owns its file, on the main thread.
class SaveFile {
public:
    // `onDiagnostic` receives every recovered trouble; without one they go to the log.
    explicit SaveFile(std::filesystem::path path, StorageDiagnosticHook onDiagnostic = {});
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    [[nodiscard]] bool GetBool(std::string_view key, bool defaultValue) const;
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const;
    [[nodiscard]] std::vector<int> GetIntList(std::string_view key,
                                              const std::vector<int>& defaultValue = {}) const;
    [[nodiscard]] std::vector<std::string> GetStringList(
        std::string_view key, const std::vector<std::string>& defaultValue = {}) const;
    [[nodiscard]] StringGrid GetStringGrid(std::string_view key, const StringGrid& defaultValue) const;
    // Records decode field by field: a field missing from the stored value keeps the record's default,
    // a stored field the record no longer has is ignored, and a stored field that does not decode (wrong
    // type, out of range, damaged) keeps that field's default and is reported; only a list or record
    // damaged as a whole reads as the caller's default. Lists read in both stored forms: the compact
    // table every SetRecords writes, and the JSON of older builds.
    template <HasFields T>
    [[nodiscard]] std::vector<T> GetRecords(std::string_view key,
                                            const std::vector<T>& defaultValue = {}) const;
    template <HasFields T>
    [[nodiscard]] T GetRecord(std::string_view key, const T& defaultValue) const;

    // Each returns false (and reports) when the value did not reach the file.
    bool SetBool(std::string_view key, bool value);
    bool SetInt(std::string_view key, int value);
    // A NaN cannot be stored and reads back as the default.
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool SetIntList(std::string_view key, const std::vector<int>& value);
    bool SetStringList(std::string_view key, const std::vector<std::string>& value);
    bool SetStringGrid(std::string_view key, const StringGrid& value);
    // A record or list holding a float that is not finite is refused (false, reported) and the stored
    // value stays as it was: it could not be read back as written.
    template <HasFields T>
    bool SetRecords(std::string_view key, const std::vector<T>& records);
    template <HasFields T>
    bool SetRecord(std::string_view key, const T& record);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    // The stored value as text whatever its type, for scenarios and diagnostics: "true", "42", "0.5",
    // a string as it is, lists, grids and records as compact JSON (objects with their keys sorted, the
    // same text for both forms of a record list). Nothing when the key is absent or its record table
    // is damaged (reported).
    [[nodiscard]] std::optional<std::string> DescribeValue(std::string_view key) const;

    // Writes several keys in one transaction: all of them reach the file or none does. `changes` makes
    // its sets through this SaveFile and returns false to abandon them; reads inside see the changes.
    // Returns true once everything is committed.
    bool Transact(const std::function<bool()>& changes);

    // Called after every write that reached the file (a set, a delete, a batch's statements and its
    // commit): crash tests count writes with it to stop a process at each point in turn.
    void SetWriteHook(std::function<void()> hook);

    [[nodiscard]] bool FileExists() const;
    // Removes the file; later reads give defaults and the next set starts a new save.
    bool DeleteFile();

    // The whole save as bytes (for the transfer upload), or nothing when there is no save.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadBytes();
    // Replaces the save with `bytes` only after they were written to a temporary file, opened and
    // verified as a sound save; otherwise the current save stays as it was and false is returned.
    // More than the import limit is refused before anything is written.
    bool ImportBytes(const std::vector<std::uint8_t>& bytes);
    // A save with all three boxes full is about 460 KiB, and the transfer uploads at most 8 MiB; the
    // limit stands well above both.
    static constexpr std::size_t DEFAULT_MAX_IMPORT_BYTES = 16u * 1024u * 1024u;
    void SetMaxImportBytes(std::size_t bytes);

    [[nodiscard]] const std::filesystem::path& Path() const;

private:
    // A stored record list in whichever form it was written: the table's bytes (valid until the next
    // change to the store), or the JSON of an older build. Neither when absent or unreadable.
    struct StoredList {
        const std::vector<std::uint8_t>* table = nullptr;
        std::optional<nlohmann::json> json;
    };

    [[nodiscard]] std::optional<nlohmann::json> ReadJson(std::string_view key, StoredType type) const;
    [[nodiscard]] StoredList ReadRecordList(std::string_view key) const;
    bool WriteJson(std::string_view key, StoredType type, const nlohmann::json& value);
    bool WriteTable(std::string_view key, std::vector<std::uint8_t> bytes);
    void ReportDecodeFailure(std::string_view key, std::string_view why) const;
    void ReportFieldTrouble(std::string_view key, const FieldTrouble& trouble, bool inList) const;
    bool RefuseWrite(std::string_view key, std::string_view why);

    std::unique_ptr<KeyValueDatabase> m_store;
    std::size_t m_maxImportBytes = DEFAULT_MAX_IMPORT_BYTES;
};

template <HasFields T>
std::vector<T> SaveFile::GetRecords(std::string_view key, const std::vector<T>& defaultValue) const {
    StoredList stored = ReadRecordList(key);
    std::vector<T> records;
    FieldTrouble trouble;
    if (stored.table) {
        if (!RecordTable::Decode(*stored.table, records, trouble)) {
            ReportDecodeFailure(key, "holds a damaged record table");
            return defaultValue;
        }
    } else if (stored.json) {
        if (!DecodeRecords(*stored.json, records, &trouble)) {
            ReportDecodeFailure(key, "holds records that do not match their fields");
            return defaultValue;
        }
    } else {
        return defaultValue;
    }
    if (trouble) {
        ReportFieldTrouble(key, trouble, true);
    }
    return records;
}

template <HasFields T>
T SaveFile::GetRecord(std::string_view key, const T& defaultValue) const {
    std::optional<nlohmann::json> json = ReadJson(key, StoredType::Record);
    if (!json) {
        return defaultValue;
    }
    T record{};
    FieldTrouble trouble;
    if (!DecodeRecord(*json, record, &trouble)) {
        ReportDecodeFailure(key, "holds a record that does not match its fields");
        return defaultValue;
    }
    if (trouble) {
        ReportFieldTrouble(key, trouble, false);
    }
    return record;
}

template <HasFields T>
bool SaveFile::SetRecords(std::string_view key, const std::vector<T>& records) {
    std::vector<std::uint8_t> bytes;
    std::string problem;
    if (!RecordTable::Encode(records, bytes, problem)) {
        return RefuseWrite(key, problem);
    }
    return WriteTable(key, std::move(bytes));
}

template <HasFields T>
bool SaveFile::SetRecord(std::string_view key, const T& record) {
    return WriteJson(key, StoredType::Record, EncodeRecord(record));
}

}  // namespace dg
