#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/master/ContentError.h"
#include "core/master/MasterFiles.h"
#include "platform/storage/RecordFields.h"

namespace dg {

// Decodes one content file against the field lists of its records, collecting every problem instead
// of stopping at the first: a writer fixing a file wants the whole list at once. The master tables
// and the activities' content files are all read through here, so every file of data/ follows the
// same rules (data/master/README.md).
class MasterReader {
public:
    using json = nlohmann::json;

    MasterReader(std::string file, std::vector<ContentError>& errors)
        : m_file(std::move(file)), m_errors(errors) {}

    // Reads and parses one file; a missing file is one error for the whole file, broken JSON one error
    // at the entry where the text stops making sense.
    static bool ReadFile(const std::filesystem::path& path, const std::string& file, json& out,
                         std::vector<ContentError>& errors);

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
        Unknown<T>(j, entry, path);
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

    // A file that is one object of named parts: like Record, except that each list of records in
    // it is read as table rows named after the part ("Main[3] (EN04_EVILEHAT_DUNGEON)"), so an
    // error names the row as a writer counts it.
    template <HasFields T>
    void File(const json& j, T& out) {
        if (!j.is_object()) {
            Fail("", "expected an object");
            return;
        }
        std::apply(
            [&](const auto&... f) {
                (
                    [&] {
                        auto it = j.find(f.name);
                        if (it == j.end()) {
                            Fail("", "missing field " + std::string(f.name));
                        } else if constexpr (IsRecordList<
                                                 std::remove_cvref_t<decltype(out.*(f.member))>>::value) {
                            Rows(*it, out.*(f.member), f.name);
                        } else {
                            Value(*it, out.*(f.member), std::string(), f.name);
                        }
                    }(),
                    ...);
            },
            T::Fields());
        Unknown<T>(j, "", "");
    }

private:
    template <class V>
    struct IsVector : std::false_type {};
    template <class E>
    struct IsVector<std::vector<E>> : std::true_type {};
    template <class V>
    struct IsRecordList : std::false_type {};
    template <HasFields E>
    struct IsRecordList<std::vector<E>> : std::true_type {};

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
                          "content records hold bools, ints, floats, texts, records and lists");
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
    void Unknown(const json& j, const std::string& entry, const std::string& path) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!it.key().starts_with("_") && !IsField<T>(it.key())) {
                Fail(entry, "unknown field " + (path.empty() ? it.key() : path + "." + it.key()));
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

}  // namespace dg
