#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace dg {

// A saved record type lists its fields once, as
//
//     static constexpr auto Fields() {
//         return std::make_tuple(Field("m_ID", &CharcterData::m_ID), Field("m_Level",
//         &CharcterData::m_Level));
//     }
//
// and that one list drives the JSON encoding and decoding here and the save's compact record table
// (RecordTable), so none of them can drift apart.
template <class T, class M>
struct FieldDef {
    const char* name;
    M T::*member;
};

template <class T, class M>
constexpr FieldDef<T, M> Field(const char* name, M T::*member) {
    return FieldDef<T, M>{name, member};
}

template <class T>
concept HasFields = requires {
    T::Fields();
};

// What a forgiving decode (the save's) gave up on: fields whose stored value did not decode and that
// kept the record's default instead, as a damaged int or string key reads as its default. The first
// one is named for the diagnostic; the list decoders keep `record` at the entry being decoded.
struct FieldTrouble {
    std::size_t count = 0;
    std::size_t record = 0;
    std::string firstField;
    std::size_t firstRecord = 0;

    void Note(std::string_view field) {
        if (count++ == 0) {
            firstField = field;
            firstRecord = record;
        }
    }
    explicit operator bool() const { return count > 0; }
};

// Declared ahead so that a record holding records finds them by ordinary lookup; argument-dependent
// lookup alone misses them when the record type lives outside namespace dg.
template <HasFields T>
nlohmann::json EncodeRecord(const T& record);
template <HasFields T>
bool DecodeRecord(const nlohmann::json& j, T& out, FieldTrouble* trouble = nullptr);

namespace detail {

// Writes `out` only when the whole value decodes. With `trouble`, records inside decode forgivingly.
template <class M>
bool DecodeValue(const nlohmann::json& j, M& out, FieldTrouble* trouble = nullptr) {
    if constexpr (std::is_same_v<M, bool>) {
        if (!j.is_boolean()) {
            return false;
        }
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<M>) {
        if (!j.is_number_integer()) {
            return false;
        }
        // A value that does not fit the field is a decoding failure, not a silent wrap.
        if (j.is_number_unsigned()) {
            auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<M>::max())) {
                return false;
            }
            out = static_cast<M>(v);
        } else {
            auto v = j.get<std::int64_t>();
            if constexpr (std::is_signed_v<M>) {
                if (v < static_cast<std::int64_t>(std::numeric_limits<M>::min()) ||
                    v > static_cast<std::int64_t>(std::numeric_limits<M>::max())) {
                    return false;
                }
            } else {
                if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<M>::max()) {
                    return false;
                }
            }
            out = static_cast<M>(v);
        }
    } else if constexpr (std::is_floating_point_v<M>) {
        if (!j.is_number()) {
            return false;
        }
        // Nothing non-finite is ever written, and a number beyond the field's range would become an
        // infinity: both are damage.
        const double v = j.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<M>::max())) {
            return false;
        }
        out = static_cast<M>(v);
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (!j.is_string()) {
            return false;
        }
        out = j.get<std::string>();
    } else if constexpr (std::is_enum_v<M>) {
        // Through the integer rules, so an enumeration value that does not fit fails too.
        std::underlying_type_t<M> raw{};
        if (!DecodeValue(j, raw)) {
            return false;
        }
        out = static_cast<M>(raw);
    } else if constexpr (HasFields<M>) {
        return DecodeRecord(j, out, trouble);
    } else {
        // std::vector<...>
        if (!j.is_array()) {
            return false;
        }
        M values;
        values.reserve(j.size());
        for (const auto& item : j) {
            typename M::value_type v{};
            if (!DecodeValue(item, v, trouble)) {
                return false;
            }
            values.push_back(std::move(v));
        }
        out = std::move(values);
    }
    return true;
}

template <class M>
nlohmann::json EncodeValue(const M& value) {
    if constexpr (std::is_enum_v<M>) {
        return static_cast<std::underlying_type_t<M>>(value);
    } else if constexpr (HasFields<M>) {
        return EncodeRecord(value);
    } else if constexpr (std::is_same_v<M, float>) {
        // Written as the shortest decimal that reads back as the same float (0.1f as 0.1, not
        // 0.10000000149011612), so published data looks as a person would write it.
        char buf[32];
        auto res = std::to_chars(buf, buf + sizeof buf, value);
        // from_chars, unlike strtod, ignores the process locale's decimal separator.
        double shortest = 0.0;
        std::from_chars(buf, res.ptr, shortest);
        return shortest;
    } else if constexpr (std::is_arithmetic_v<M> || std::is_same_v<M, std::string>) {
        return value;
    } else {
        nlohmann::json arr = nlohmann::json::array();
        for (const auto& v : value) {
            arr.push_back(EncodeValue(v));
        }
        return arr;
    }
}

}  // namespace detail

template <HasFields T>
nlohmann::json EncodeRecord(const T& record) {
    nlohmann::json j = nlohmann::json::object();
    std::apply([&](const auto&... f) { ((j[f.name] = detail::EncodeValue(record.*(f.member))), ...); },
               T::Fields());
    return j;
}

// A field missing from the JSON keeps the record's default (older saves lack newer fields), a stored
// field the record no longer has is ignored. A field of the wrong type fails the whole record, or,
// given `trouble`, keeps its default and is noted there. Either way only a value that is not an
// object fails, and a failed decode leaves `out` untouched.
template <HasFields T>
bool DecodeRecord(const nlohmann::json& j, T& out, FieldTrouble* trouble) {
    if (!j.is_object()) {
        return false;
    }
    T record{};
    bool ok = true;
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    if (!ok) {
                        return;
                    }
                    auto it = j.find(f.name);
                    if (it == j.end() || detail::DecodeValue(*it, record.*(f.member), trouble)) {
                        return;
                    }
                    if (trouble) {
                        trouble->Note(f.name);
                    } else {
                        ok = false;
                    }
                }(),
                ...);
        },
        T::Fields());
    if (ok) {
        out = std::move(record);
    }
    return ok;
}

template <HasFields T>
nlohmann::json EncodeRecords(const std::vector<T>& records) {
    nlohmann::json arr = nlohmann::json::array();
    for (const auto& r : records) {
        arr.push_back(EncodeRecord(r));
    }
    return arr;
}

// An array of records, each decoded as DecodeRecord does; an entry that is not an object fails the
// whole list.
template <HasFields T>
bool DecodeRecords(const nlohmann::json& j, std::vector<T>& out, FieldTrouble* trouble = nullptr) {
    if (!j.is_array()) {
        return false;
    }
    std::vector<T> records;
    records.reserve(j.size());
    for (const auto& item : j) {
        if (trouble) {
            trouble->record = records.size();
        }
        T r{};
        if (!DecodeRecord(item, r, trouble)) {
            return false;
        }
        records.push_back(std::move(r));
    }
    out = std::move(records);
    return true;
}

}  // namespace dg
