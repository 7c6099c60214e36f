/*
 * Turns typed reads and writes on string keys into tagged rows of a KeyValueDatabase. Scalars pass
 * straight to the store, while lists, grids and single records travel as JSON text through
 * WriteJson and ReadJson, and record lists as the bytes of a record table. A read checks the row's
 * tag, then its form, then its content, and the first check that fails is reported and gives the
 * caller's default. The record templates in the header rely on the non-template helpers here,
 * since KeyValueDatabase is only declared there.
 */
#include "platform/storage/SaveFile.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/storage/KeyValueDatabase.h"
#include "platform/util/Json.h"

namespace dg {
namespace {

constexpr KeyValueDatabase::Format SAVE_FORMAT{0x44475356 /* "DGSV" */, "save file"};

// Wraps the out-parameter decode so that a failure gives nullopt and whatever was already put in
// `out` is dropped.
std::optional<std::vector<int>> DecodeIntList(const nlohmann::json& j) {
    std::vector<int> out;
    if (!detail::DecodeValue(j, out)) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::vector<std::string>> DecodeStringList(const nlohmann::json& j) {
    std::vector<std::string> out;
    if (!detail::DecodeValue(j, out)) {
        return std::nullopt;
    }
    return out;
}

// Cells are texts or JSON null (an absent cell); rows may be of any length.
std::optional<StringGrid> DecodeGrid(const nlohmann::json& j) {
    if (!j.is_array()) {
        return std::nullopt;
    }
    StringGrid grid;
    grid.reserve(j.size());
    for (const auto& row : j) {
        // One bad row or cell rejects the whole grid, so a caller never gets part of it. For
        // example [["a",null],[]] gives a row of two cells and then an empty row, while [["a",1]]
        // gives nothing.
        if (!row.is_array()) {
            return std::nullopt;
        }
        auto& cells = grid.emplace_back();
        cells.reserve(row.size());
        for (const auto& cell : row) {
            if (cell.is_null()) {
                cells.emplace_back(std::nullopt);
            } else if (cell.is_string()) {
                cells.emplace_back(cell.get<std::string>());
            } else {
                return std::nullopt;
            }
        }
    }
    return grid;
}

// The path of the first number in `j` that is not finite ("m_Stamps[1].rate", empty for `j` itself),
// if any: the JSON writer would turn it into null, which no read takes back as a number.
std::optional<std::string> FindNonFinite(const nlohmann::json& j) {
    // Builds the path from the inside out as the recursion returns. For an infinite rate in the
    // second stamp, "rate" joined to "" stays "rate", "[1]" joined to that gives "[1].rate", and
    // "m_Stamps" joined to that gives "m_Stamps[1].rate", with no dot before a bracket.
    auto join = [](const std::string& head, const std::string& inner) {
        return inner.empty() || inner.front() == '[' ? head + inner : head + "." + inner;
    };
    if (j.is_number_float()) {
        // An empty string means that `j` itself is the bad number, which differs from nullopt for
        // no bad number at all. Callers must therefore test the optional and not the text.
        return std::isfinite(j.get<double>()) ? std::nullopt : std::optional<std::string>("");
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (std::optional<std::string> inner = FindNonFinite(it.value())) {
                return join(it.key(), *inner);
            }
        }
    } else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (std::optional<std::string> inner = FindNonFinite(j[i])) {
                return join("[" + std::to_string(i) + "]", *inner);
            }
        }
    }
    return std::nullopt;
}

nlohmann::json EncodeGrid(const StringGrid& grid) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& row : grid) {
        nlohmann::json cells = nlohmann::json::array();
        for (const auto& cell : row) {
            // An absent cell becomes JSON null, which DecodeGrid turns back into nullopt, so it
            // stays distinct from an empty text. Both arms are spelled as json because the
            // conditional needs one common type.
            cells.push_back(cell ? nlohmann::json(*cell) : nlohmann::json(nullptr));
        }
        out.push_back(std::move(cells));
    }
    return out;
}

}  // namespace

SaveFile::SaveFile(std::filesystem::path path, StorageDiagnosticHook onDiagnostic)
    : m_store(std::make_unique<KeyValueDatabase>(std::move(path), SAVE_FORMAT, std::move(onDiagnostic))) {}

// Defined here because destroying the unique_ptr needs the complete KeyValueDatabase, which the
// header only forward declares.
SaveFile::~SaveFile() = default;

bool SaveFile::GetBool(std::string_view key, bool defaultValue) const {
    return m_store->GetBool(key, defaultValue);
}

int SaveFile::GetInt(std::string_view key, int defaultValue) const {
    return m_store->GetInt(key, defaultValue);
}

float SaveFile::GetFloat(std::string_view key, float defaultValue) const {
    return m_store->GetFloat(key, defaultValue);
}

std::string SaveFile::GetString(std::string_view key, std::string_view defaultValue) const {
    return m_store->GetString(key, defaultValue);
}

std::vector<int> SaveFile::GetIntList(std::string_view key, const std::vector<int>& defaultValue) const {
    std::optional<nlohmann::json> json = ReadJson(key, StoredType::IntList);
    // Nothing is reported here: ReadJson has already reported a bad row, and a missing key is no
    // trouble.
    if (!json) {
        return defaultValue;
    }
    std::optional<std::vector<int>> list = DecodeIntList(*json);
    if (!list) {
        ReportDecodeFailure(key, "holds a damaged int list");
        return defaultValue;
    }
    // The list sits inside an optional, so without the move this return would copy it.
    return std::move(*list);
}

std::vector<std::string> SaveFile::GetStringList(std::string_view key,
                                                 const std::vector<std::string>& defaultValue) const {
    std::optional<nlohmann::json> json = ReadJson(key, StoredType::StringList);
    if (!json) {
        return defaultValue;
    }
    std::optional<std::vector<std::string>> list = DecodeStringList(*json);
    if (!list) {
        ReportDecodeFailure(key, "holds a damaged string list");
        return defaultValue;
    }
    return std::move(*list);
}

StringGrid SaveFile::GetStringGrid(std::string_view key, const StringGrid& defaultValue) const {
    std::optional<nlohmann::json> json = ReadJson(key, StoredType::StringGrid);
    if (!json) {
        return defaultValue;
    }
    std::optional<StringGrid> grid = DecodeGrid(*json);
    // This tests whether decoding worked, not whether the grid has rows: a stored [] reads back as
    // an empty grid and not as the default.
    if (!grid) {
        ReportDecodeFailure(key, "holds a damaged string grid");
        return defaultValue;
    }
    return std::move(*grid);
}

bool SaveFile::SetBool(std::string_view key, bool value) {
    // Stored as the integer 1 or 0, like an int, so the tag is what tells the two types apart.
    return m_store->Put(key, StoredType::Bool, std::int64_t{value ? 1 : 0});
}

bool SaveFile::SetInt(std::string_view key, int value) {
    return m_store->Put(key, StoredType::Int, std::int64_t{value});
}

bool SaveFile::SetFloat(std::string_view key, float value) {
    // A double holds every finite float exactly, so widening loses nothing.
    return m_store->Put(key, StoredType::Float, static_cast<double>(value));
}

bool SaveFile::SetString(std::string_view key, std::string_view value) {
    return m_store->Put(key, StoredType::String, std::string(value));
}

bool SaveFile::SetIntList(std::string_view key, const std::vector<int>& value) {
    return WriteJson(key, StoredType::IntList, detail::EncodeValue(value));
}

bool SaveFile::SetStringList(std::string_view key, const std::vector<std::string>& value) {
    return WriteJson(key, StoredType::StringList, detail::EncodeValue(value));
}

bool SaveFile::SetStringGrid(std::string_view key, const StringGrid& value) {
    return WriteJson(key, StoredType::StringGrid, EncodeGrid(value));
}

bool SaveFile::HasKey(std::string_view key) const {
    // True for a row of any type, even one whose content does not decode, so a getter may still
    // return its default after this.
    return m_store->Find(key) != nullptr;
}

bool SaveFile::DeleteKey(std::string_view key) {
    return m_store->Erase(key);
}

bool SaveFile::Transact(const std::function<bool()>& changes) {
    return m_store->Transact(changes);
}

void SaveFile::SetWriteHook(std::function<void()> hook) {
    m_store->SetWriteHook(std::move(hook));
}

bool SaveFile::FileExists() const {
    return m_store->FileExists();
}

bool SaveFile::DeleteFile() {
    return m_store->DeleteFile();
}

std::optional<std::vector<std::uint8_t>> SaveFile::ReadBytes() {
    return m_store->Serialize();
}

bool SaveFile::ImportBytes(const std::vector<std::uint8_t>& bytes) {
    // The limit is read at the time of the call, so SetMaxImportBytes affects later imports only.
    return m_store->ReplaceWith(bytes, m_maxImportBytes);
}

void SaveFile::SetMaxImportBytes(std::size_t bytes) {
    m_maxImportBytes = bytes;
}

const std::filesystem::path& SaveFile::Path() const {
    return m_store->Path();
}

std::optional<std::string> SaveFile::DescribeValue(std::string_view key) const {
    const KeyValueDatabase::Row* row = m_store->Find(key);
    if (row && row->tag == static_cast<int>(StoredType::RecordTable)) {
        // A row tagged as a table but holding no bytes, and bytes that cannot be described, both
        // fall through to the same report below.
        if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&row->value)) {
            if (std::optional<std::string> text = RecordTable::Describe(*bytes)) {
                return text;
            }
        }
        ReportDecodeFailure(key, "holds a damaged record table");
        return std::nullopt;
    }
    return m_store->Describe(key);
}

std::optional<nlohmann::json> SaveFile::ReadJson(std::string_view key, StoredType type) const {
    const KeyValueDatabase::Row* row = m_store->Find(key);
    if (!row) {
        return std::nullopt;
    }
    // The tag has to be checked before the text, because several types share the text form.
    // Without it, a plain string "[1,2]" would parse and pass for an int list.
    if (row->tag != static_cast<int>(type)) {
        ReportDecodeFailure(key, "holds a value of another type");
        return std::nullopt;
    }
    const auto* text = std::get_if<std::string>(&row->value);
    if (!text) {
        ReportDecodeFailure(key, "holds no encoded text");
        return std::nullopt;
    }
    // Parsing without exceptions: damaged text is a value to report, not an error to throw.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    // With exceptions off, malformed text comes back as a discarded value, which must be caught
    // before anyone decodes it.
    if (json.is_discarded()) {
        ReportDecodeFailure(key, "holds malformed JSON");
        return std::nullopt;
    }
    return json;
}

// Picks the stored form by tag: a table row gives a pointer to the bytes inside the store, without
// a copy, and everything else goes to ReadJson, which deals with missing keys and wrong types.
// GetRecords decodes at once, before the store can change under the pointer.
SaveFile::StoredList SaveFile::ReadRecordList(std::string_view key) const {
    const KeyValueDatabase::Row* row = m_store->Find(key);
    if (row && row->tag == static_cast<int>(StoredType::RecordTable)) {
        if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&row->value)) {
            return StoredList{bytes, std::nullopt};
        }
        ReportDecodeFailure(key, "holds no encoded bytes");
        // Both members stay empty, so GetRecords returns the default without a second report.
        return {};
    }
    return StoredList{nullptr, ReadJson(key, StoredType::RecordList)};
}

bool SaveFile::WriteJson(std::string_view key, StoredType type, const nlohmann::json& value) {
    // Checked before the Put, so a refusal leaves the stored value untouched. An empty path gives
    // "the value is not a finite number", and any other path names the field.
    if (std::optional<std::string> where = FindNonFinite(value)) {
        return RefuseWrite(key, (where->empty() ? std::string("the value") : "field \"" + *where + "\"") +
                                    " is not a finite number");
    }
    // Invalid UTF-8 inside a text becomes U+FFFD rather than failing the write of a whole list.
    return m_store->Put(key, type, Json::Write(value));
}

// Table bytes skip the FindNonFinite check of WriteJson; SetRecords gets here only after
// RecordTable::Encode has accepted the records.
bool SaveFile::WriteTable(std::string_view key, std::vector<std::uint8_t> bytes) {
    return m_store->Put(key, StoredType::RecordTable, std::move(bytes));
}

void SaveFile::ReportDecodeFailure(std::string_view key, std::string_view why) const {
    m_store->ReportDecodeFailure(key, why);
}

void SaveFile::ReportFieldTrouble(std::string_view key, const FieldTrouble& trouble, bool inList) const {
    // For firstRecord 2, firstField "rate" and count 3 in a list, the text becomes: record 2 field
    // "rate" (and 2 more) does not decode. A single record leaves out the record number.
    std::string why = inList ? "record " + std::to_string(trouble.firstRecord) + " field \"" : "field \"";
    why += trouble.firstField + "\"";
    if (trouble.count > 1) {
        why += " (and " + std::to_string(trouble.count - 1) + " more)";
    }
    // The store adds that the default was used: here the field's, the rest reads as stored.
    why += " does not decode";
    m_store->ReportDecodeFailure(key, why);
}

// Returns false in every case so that a setter can report and fail in one return statement. Call
// it before any Put, since its message promises that the stored value is kept.
bool SaveFile::RefuseWrite(std::string_view key, std::string_view why) {
    m_store->ReportWriteFailure(key, std::string(why) + "; not written, the stored value is kept");
    return false;
}

}  // namespace dg
