#include "core/master/MasterLoader.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/master/MasterFiles.h"
#include "platform/storage/RecordFields.h"

namespace dg {

namespace {

using nlohmann::json;

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};

// Decodes one file against the field lists of the records, collecting every problem instead of
// stopping at the first: a writer fixing a file wants the whole list at once.
class Reader {
public:
    Reader(std::string file, std::vector<ContentError>& errors) : m_file(std::move(file)), m_errors(errors) {}

    void Fail(const std::string& entry, const std::string& message) {
        m_errors.push_back(ContentError{m_file, entry, message});
    }

    // A record: every listed field must be there with the right type; keys starting with "_" are
    // notes for the people editing the file and are skipped.
    template <HasFields T>
    void Record(const json& j, T& out, const std::string& entry, const std::string& path) {
        if (!j.is_object()) {
            Fail(entry, Where(path) + "expected an object");
            return;
        }
        std::apply(
            [&](const auto&... f) {
                (
                    [&] {
                        const std::string field = path.empty() ? f.name : path + "." + f.name;
                        auto it = j.find(f.name);
                        if (it == j.end()) {
                            Fail(entry, "missing field " + field);
                        } else {
                            Value(*it, out.*(f.member), entry, field);
                        }
                    }(),
                    ...);
            },
            T::Fields());
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!it.key().starts_with("_") && !IsField<T>(it.key())) {
                Fail(entry, "unknown field " + (path.empty() ? it.key() : path + "." + it.key()));
            }
        }
    }

    // A list of table rows ("get", or a whole file): each row is labelled by its position and
    // name, and a "_row" note must match the position, so that a row added or removed in the
    // middle of a file (which moves every later row) is caught.
    template <HasFields T>
    void Rows(const json& j, std::vector<T>& out, std::string_view list) {
        if (!j.is_array()) {
            Fail(std::string(list), "expected a list of rows");
            return;
        }
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            const json& row = j[i];
            std::string name;
            if (row.is_object()) {
                auto n = row.find("Name");
                if (n != row.end() && n->is_string()) {
                    name = n->get<std::string>();
                }
            }
            const std::string entry = MasterFiles::RowLabel(list, i, name);
            if (row.is_object()) {
                auto note = row.find("_row");
                if (note != row.end() &&
                    (!note->is_number_integer() || note->get<int64_t>() != static_cast<int64_t>(i))) {
                    Fail(entry, "_row is " + note->dump() + " but the row stands at position " +
                                    std::to_string(i) + " (was a row added or removed above it?)");
                }
            }
            Record(row, out[i], entry, "");
        }
    }

private:
    template <class M>
    void Value(const json& v, M& out, const std::string& entry, const std::string& field) {
        if constexpr (std::is_same_v<M, bool>) {
            if (!v.is_boolean()) {
                return Fail(entry, field + ": expected true or false, found " + v.dump());
            }
            out = v.get<bool>();
        } else if constexpr (std::is_same_v<M, int>) {
            if (!v.is_number_integer()) {
                return Fail(entry, field + ": expected a whole number, found " + v.dump());
            }
            // Unsigned JSON numbers above INT64_MAX do not fit the signed read below.
            if (v.is_number_unsigned() &&
                v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
                return Fail(entry, field + ": " + v.dump() + " is out of range");
            }
            const int64_t n = v.get<int64_t>();
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
                return Fail(entry, field + ": " + v.dump() + " is out of range");
            }
            out = static_cast<int>(n);
        } else if constexpr (std::is_same_v<M, float>) {
            if (!v.is_number()) {
                return Fail(entry, field + ": expected a number, found " + v.dump());
            }
            out = static_cast<float>(v.get<double>());
        } else if constexpr (std::is_same_v<M, std::string>) {
            if (!v.is_string()) {
                return Fail(entry, field + ": expected a text, found " + v.dump());
            }
            out = v.get<std::string>();
        } else if constexpr (HasFields<M>) {
            Record(v, out, entry, field);
        } else {
            static_assert(IsVector<M>::value,
                          "master records hold bools, ints, floats, texts, records and lists");
            if (!v.is_array()) {
                return Fail(entry, field + ": expected a list, found " + v.dump());
            }
            out.resize(v.size());
            for (size_t i = 0; i < v.size(); ++i) {
                Value(v[i], out[i], entry, field + "[" + std::to_string(i) + "]");
            }
        }
    }

    template <HasFields T>
    static bool IsField(const std::string& key) {
        return std::apply([&](const auto&... f) { return ((key == f.name) || ...); }, T::Fields());
    }

    static std::string Where(const std::string& path) { return path.empty() ? std::string() : path + ": "; }

    std::string m_file;
    std::vector<ContentError>& m_errors;
};

// The shared pictures file: one list of asset keys per ParameterManager picture table.
struct Pictures {
    std::vector<std::string> m_JobMat;
    std::vector<std::string> m_RareMat;
    std::vector<std::string> m_ShopFrame;
    std::vector<std::string> m_ZokuseiSprite;
    std::vector<std::string> m_BuffSprite;

    static constexpr auto Fields() {
        return std::make_tuple(Field("m_JobMat", &Pictures::m_JobMat),
                               Field("m_RareMat", &Pictures::m_RareMat),
                               Field("m_ShopFrame", &Pictures::m_ShopFrame),
                               Field("m_ZokuseiSprite", &Pictures::m_ZokuseiSprite),
                               Field("m_BuffSprite", &Pictures::m_BuffSprite));
    }
};

// Reads and parses one file; a missing file or broken JSON is one error for the whole file.
bool ReadJson(const std::filesystem::path& path, const std::string& file, json& out,
              std::vector<ContentError>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(ContentError{file, "", "cannot be read (" + path.string() + ")"});
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The parse error names line and column; it never leaves this function.
    try {
        out = json::parse(text.str());
    } catch (const json::parse_error& e) {
        errors.push_back(ContentError{file, "", std::string("is not valid JSON: ") + e.what()});
        return false;
    }
    return true;
}

// A character or weapon table file: {"Rare": label, "get": [rows]}.
template <class Info>
void ReadTable(const std::filesystem::path& dir, const std::string& file, Info& info,
               std::vector<ContentError>& errors) {
    json j;
    if (!ReadJson(dir / file, file, j, errors)) {
        return;
    }
    Reader reader(file, errors);
    if (!j.is_object()) {
        return reader.Fail("", "expected an object with \"Rare\" and \"get\"");
    }
    auto get = j.find("get");
    if (get == j.end()) {
        reader.Fail("", "missing field get");
    } else {
        reader.Rows(*get, info.get, "get");
    }
    auto label = j.find("Rare");
    if (label == j.end() || !label->is_string()) {
        reader.Fail("", "missing or non-text field Rare");
    } else {
        info.Rare = label->get<std::string>();
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it.key().starts_with("_") && it.key() != "get" && it.key() != "Rare") {
            reader.Fail("", "unknown field " + it.key());
        }
    }
}

}  // namespace

MasterLoadResult MasterLoader::Load(const std::filesystem::path& masterDir) {
    MasterLoadResult result;
    auto& errors = result.errors;
    auto& tables = result.tables;

    tables.m_CharInfo.resize(MasterFiles::RARE_KEYS.size());
    tables.m_WeponInfo.resize(MasterFiles::RARE_KEYS.size());
    for (int rare = 0; rare < static_cast<int>(MasterFiles::RARE_KEYS.size()); ++rare) {
        const auto r = static_cast<size_t>(rare);
        ReadTable(masterDir, MasterFiles::CharFile(rare), tables.m_CharInfo[r], errors);
        ReadTable(masterDir, MasterFiles::WeponFile(rare), tables.m_WeponInfo[r], errors);
    }

    json j;
    if (ReadJson(masterDir / MasterFiles::ITEMS, std::string(MasterFiles::ITEMS), j, errors)) {
        Reader(std::string(MasterFiles::ITEMS), errors).Rows(j, tables.m_ItemInfo, "");
    }
    if (ReadJson(masterDir / MasterFiles::MONSTERS, std::string(MasterFiles::MONSTERS), j, errors)) {
        Reader(std::string(MasterFiles::MONSTERS), errors).Rows(j, tables.m_MonsterInfo, "");
    }
    if (ReadJson(masterDir / MasterFiles::PICTURES, std::string(MasterFiles::PICTURES), j, errors)) {
        Pictures pictures;
        Reader(std::string(MasterFiles::PICTURES), errors).Record(j, pictures, "", "");
        tables.m_JobMat = std::move(pictures.m_JobMat);
        tables.m_RareMat = std::move(pictures.m_RareMat);
        tables.m_ShopFrame = std::move(pictures.m_ShopFrame);
        tables.m_ZokuseiSprite = std::move(pictures.m_ZokuseiSprite);
        tables.m_BuffSprite = std::move(pictures.m_BuffSprite);
    }
    return result;
}

}  // namespace dg
