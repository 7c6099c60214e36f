#include "core/master/MasterLoader.h"

#include <cmath>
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
            Guarded(entry, [&] { Record(row, out[i], entry, ""); });
        }
    }

    // Runs one entry's reading; whatever it throws is that entry's error, and the next entry is
    // still read.
    template <class F>
    void Guarded(const std::string& entry, F&& read) {
        try {
            read();
        } catch (const std::exception& e) {
            Fail(entry, std::string("cannot be read: ") + e.what());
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
            // A double past the float range has no float to become.
            const double d = v.get<double>();
            if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
                return Fail(entry, field + ": " + v.dump() + " is out of range");
            }
            out = static_cast<float>(d);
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

// Follows a parse up to where it stops: the keys and list positions leading to the value being read,
// and the "Name" of each object on the way. A number no double holds ("1e400") stops the parse, and
// this puts that failure at its row and field like any other bad value.
class ParseTrail {
public:
    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(json::number_integer_t) { return Value(); }
    bool number_unsigned(json::number_unsigned_t) { return Value(); }
    bool number_float(json::number_float_t, const json::string_t&) { return Value(); }
    bool string(json::string_t& text) {
        if (!m_frames.empty() && !m_frames.back().array && m_frames.back().key == "Name") {
            m_frames.back().name = text;
        }
        return Value();
    }
    bool binary(json::binary_t&) { return Value(); }
    bool start_object(std::size_t) {
        m_frames.push_back(Frame{false, 0, {}, {}});
        return true;
    }
    bool key(json::string_t& key) {
        m_frames.back().key = key;
        return true;
    }
    bool end_object() { return Leave(); }
    bool start_array(std::size_t) {
        m_frames.push_back(Frame{true, 0, {}, {}});
        return true;
    }
    bool end_array() { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        m_error = e.what();
        return false;
    }

    // The failure as the loader reports any other: the row ("get[3] (名前)" or "[3] (名前)") and the
    // field path inside it.
    ContentError ToError(const std::string& file) const {
        // Rows stand in the top list (items, monsters) or in the list under "get" (the tables).
        std::size_t first = 0;
        std::string entry;
        if (!m_frames.empty() && m_frames[0].array) {
            first = 1;
        } else if (m_frames.size() >= 2 && m_frames[0].key == "get" && m_frames[1].array) {
            first = 2;
        }
        if (first > 0) {
            const Frame& list = m_frames[first - 1];
            const bool inRow = first < m_frames.size() && !m_frames[first].array;
            entry =
                MasterFiles::RowLabel(first == 2 ? "get" : "", list.index, inRow ? m_frames[first].name : "");
        }
        std::string field;
        for (std::size_t i = first; i < m_frames.size(); ++i) {
            const Frame& f = m_frames[i];
            if (f.array) {
                field += "[" + std::to_string(f.index) + "]";
            } else if (!f.key.empty()) {
                field += (field.empty() ? "" : ".") + f.key;
            }
        }
        return ContentError{file, entry,
                            (field.empty() ? "" : field + ": ") + "is not valid JSON: " + m_error};
    }

private:
    struct Frame {
        bool array = false;
        std::size_t index = 0;  // in a list: the position of the value being read
        std::string key;        // in an object: the key of the value being read
        std::string name;
    };

    bool Value() {
        if (!m_frames.empty() && m_frames.back().array) {
            ++m_frames.back().index;
        }
        return true;
    }
    bool Leave() {
        m_frames.pop_back();
        return Value();
    }

    std::vector<Frame> m_frames;
    std::string m_error;
};

// Reads and parses one file; a missing file is one error for the whole file, broken JSON one error at
// the entry where the text stops making sense.
bool ReadJson(const std::filesystem::path& path, const std::string& file, json& out,
              std::vector<ContentError>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(ContentError{file, "", "cannot be read (" + path.string() + ")"});
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Nothing the parser throws (syntax, a number out of range, memory) leaves this function.
    try {
        out = json::parse(text.str());
        return true;
    } catch (const json::exception&) {
        ParseTrail trail;
        json::sax_parse(text.str(), &trail);
        errors.push_back(trail.ToError(file));
    } catch (const std::exception& e) {
        errors.push_back(ContentError{file, "", std::string("cannot be read: ") + e.what()});
    }
    return false;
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

    // Rows guard themselves; this catches what a file's outer layer may still throw, so one file's
    // trouble is that file's error and the other files are read all the same.
    const auto guarded = [&](const std::string& file, const auto& read) {
        try {
            read();
        } catch (const std::exception& e) {
            errors.push_back(ContentError{file, "", std::string("cannot be read: ") + e.what()});
        }
    };

    tables.m_CharInfo.resize(MasterFiles::RARE_KEYS.size());
    tables.m_WeponInfo.resize(MasterFiles::RARE_KEYS.size());
    for (int rare = 0; rare < static_cast<int>(MasterFiles::RARE_KEYS.size()); ++rare) {
        const auto r = static_cast<size_t>(rare);
        const std::string charFile = MasterFiles::CharFile(rare);
        const std::string weponFile = MasterFiles::WeponFile(rare);
        guarded(charFile, [&] { ReadTable(masterDir, charFile, tables.m_CharInfo[r], errors); });
        guarded(weponFile, [&] { ReadTable(masterDir, weponFile, tables.m_WeponInfo[r], errors); });
    }

    const auto rows = [&](std::string_view name, auto& out) {
        const std::string file(name);
        guarded(file, [&] {
            json j;
            if (ReadJson(masterDir / file, file, j, errors)) {
                Reader(file, errors).Rows(j, out, "");
            }
        });
    };
    rows(MasterFiles::ITEMS, tables.m_ItemInfo);
    rows(MasterFiles::MONSTERS, tables.m_MonsterInfo);

    const std::string pictureFile(MasterFiles::PICTURES);
    guarded(pictureFile, [&] {
        json j;
        if (ReadJson(masterDir / pictureFile, pictureFile, j, errors)) {
            Pictures pictures;
            Reader(pictureFile, errors).Record(j, pictures, "", "");
            tables.m_JobMat = std::move(pictures.m_JobMat);
            tables.m_RareMat = std::move(pictures.m_RareMat);
            tables.m_ShopFrame = std::move(pictures.m_ShopFrame);
            tables.m_ZokuseiSprite = std::move(pictures.m_ZokuseiSprite);
            tables.m_BuffSprite = std::move(pictures.m_BuffSprite);
        }
    });
    return result;
}

}  // namespace dg
