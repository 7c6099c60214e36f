#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/storage/RecordFields.h"

namespace dg {

// The save's compact form of a record list, driven by the record's field list. The field names and
// types are written once, ahead of the values of every record:
//
//     layout version | field list | record count | values of record 0 | values of record 1 | ...
//
// The field list gives each field's name and type, nested records and lists spelt out. Integers are
// LEB128 varints (signed ones zigzagged), floats their IEEE bits in little-endian order, texts a length
// and UTF-8 bytes, a list its length and its values, a nested record its values in the order of its
// own field list. All of it is part of the file format.
//
// Decoding goes straight into the records, matching fields by name, under the save's field rules: a
// field the bytes lack keeps the record's default, a stored field the record no longer has is skipped,
// and a single value that does not fit its field keeps that field's default and is noted in the
// FieldTrouble. Only bytes damaged as a whole fail the list.
class RecordTable {
public:
    // Encodes `records`. Fails, naming the record and field in `problem`, when a float is not finite:
    // no number the save keeps is ever written as something that cannot be read back.
    template <HasFields T>
    static bool Encode(const std::vector<T>& records, std::vector<std::uint8_t>& out, std::string& problem);

    // Decodes into `out`, which is left untouched when the bytes are damaged as a whole.
    template <HasFields T>
    static bool Decode(std::span<const std::uint8_t> bytes, std::vector<T>& out, FieldTrouble& trouble);

    // The list as the compact JSON the older form was written in (an array of objects keyed by field
    // name, keys sorted), so that both forms show alike. Nothing when the bytes are damaged.
    static std::optional<std::string> Describe(std::span<const std::uint8_t> bytes);

private:
    static constexpr std::uint8_t LAYOUT_VERSION = 1;
    static constexpr int MAX_DEPTH = 16;

    // Type codes of the field list.
    enum class Kind : std::uint8_t {
        Bool = 1,
        Int = 2,
        UInt = 3,
        Float = 4,
        Double = 5,
        Text = 6,
        List = 7,
        Record = 8,
    };

    // One type of a stored field list, as parsed from the bytes (names view the bytes).
    struct Node {
        Kind kind = Kind::Bool;
        std::vector<Node> children;           // a list's element, or a record's fields
        std::vector<std::string_view> names;  // a record's field names
        // A record's member for each stored field (-1: skipped), worked out on first use. A node is
        // only ever read into one type: the one of the member (or list element) it was matched with.
        mutable std::vector<int> binding;
        mutable bool bound = false;
    };

    // How one stored value went into its field.
    enum class Fit {
        Ok,
        Bad,      // read past, but it does not fit the field, which keeps its default
        Damaged,  // the bytes end or contradict themselves: nothing after this can be trusted
    };

    class Writer {
    public:
        explicit Writer(std::vector<std::uint8_t>& out) : m_out(out) {}
        void Byte(std::uint8_t b) { m_out.push_back(b); }
        void Code(Kind kind) { m_out.push_back(static_cast<std::uint8_t>(kind)); }
        void Varint(std::uint64_t v) {
            while (v >= 0x80u) {
                m_out.push_back(static_cast<std::uint8_t>(v | 0x80u));
                v >>= 7u;
            }
            m_out.push_back(static_cast<std::uint8_t>(v));
        }
        void Signed(std::int64_t v) {
            Varint((static_cast<std::uint64_t>(v) << 1u) ^ static_cast<std::uint64_t>(v >> 63));
        }
        void Fixed(std::uint64_t bits, int bytes) {
            for (int i = 0; i < bytes; ++i) {
                m_out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
            }
        }
        // Invalid UTF-8 is written with U+FFFD in its place, as the JSON form always did.
        void Text(std::string_view text);

    private:
        std::vector<std::uint8_t>& m_out;
    };

    class Reader {
    public:
        explicit Reader(std::span<const std::uint8_t> bytes)
            : m_at(bytes.data()), m_end(bytes.data() + bytes.size()) {}
        [[nodiscard]] std::size_t Remaining() const { return static_cast<std::size_t>(m_end - m_at); }
        bool Byte(std::uint8_t& out) {
            if (m_at == m_end) {
                return false;
            }
            out = *m_at++;
            return true;
        }
        bool Varint(std::uint64_t& out) {
            std::uint64_t v = 0;
            for (unsigned shift = 0; shift < 64; shift += 7) {
                if (m_at == m_end) {
                    return false;
                }
                const std::uint8_t b = *m_at++;
                if (shift == 63 && b > 1) {
                    return false;  // more than 64 bits
                }
                v |= static_cast<std::uint64_t>(b & 0x7Fu) << shift;
                if ((b & 0x80u) == 0) {
                    out = v;
                    return true;
                }
            }
            return false;
        }
        bool Signed(std::int64_t& out) {
            std::uint64_t v = 0;
            if (!Varint(v)) {
                return false;
            }
            out = static_cast<std::int64_t>(v >> 1u) ^ -static_cast<std::int64_t>(v & 1u);
            return true;
        }
        bool Fixed(int bytes, std::uint64_t& bits) {
            if (Remaining() < static_cast<std::size_t>(bytes)) {
                return false;
            }
            bits = 0;
            for (int i = 0; i < bytes; ++i) {
                bits |= static_cast<std::uint64_t>(*m_at++) << (8 * i);
            }
            return true;
        }
        bool Text(std::string_view& out) {
            std::uint64_t size = 0;
            if (!Varint(size) || size > Remaining()) {
                return false;
            }
            out = std::string_view(reinterpret_cast<const char*>(m_at), static_cast<std::size_t>(size));
            m_at += size;
            return true;
        }
        // The layout version, the field list and the record count. A count is never above the bytes
        // left, since every record takes at least one, so a damaged count cannot make us allocate.
        bool Header(Node& root, std::uint64_t& count);
        // Reads past one value of that type.
        bool Skip(const Node& node);

    private:
        bool ParseNode(Node& node, int depth);

        const std::uint8_t* m_at;
        const std::uint8_t* m_end;
    };

    static bool WellFormedText(std::string_view text);
    static bool DescribeValue(Reader& reader, const Node& node, nlohmann::json& out);

    template <class M>
    static constexpr bool IsFloat = std::is_same_v<M, float> || std::is_same_v<M, double>;

    // --- the field list -------------------------------------------------------------------------

    template <class M>
    static void WriteType(Writer& w) {
        if constexpr (std::is_same_v<M, bool>) {
            w.Code(Kind::Bool);
        } else if constexpr (std::is_enum_v<M>) {
            WriteType<std::underlying_type_t<M>>(w);
        } else if constexpr (std::is_integral_v<M>) {
            w.Code(std::is_signed_v<M> ? Kind::Int : Kind::UInt);
        } else if constexpr (std::is_same_v<M, float>) {
            w.Code(Kind::Float);
        } else if constexpr (std::is_same_v<M, double>) {
            w.Code(Kind::Double);
        } else if constexpr (std::is_same_v<M, std::string>) {
            w.Code(Kind::Text);
        } else if constexpr (HasFields<M>) {
            static_assert(std::tuple_size_v<decltype(M::Fields())> > 0, "a saved record lists its fields");
            w.Code(Kind::Record);
            w.Varint(std::tuple_size_v<decltype(M::Fields())>);
            std::apply(
                [&](const auto&... f) {
                    ((w.Text(f.name),
                      WriteType<std::remove_cvref_t<decltype(std::declval<M&>().*(f.member))>>(w)),
                     ...);
                },
                M::Fields());
        } else {
            static_assert(std::is_same_v<M, std::vector<typename M::value_type>>,
                          "a field type the save keeps");
            w.Code(Kind::List);
            WriteType<typename M::value_type>(w);
        }
    }

    // --- values ---------------------------------------------------------------------------------

    template <class M>
    static bool WriteValue(Writer& w, const M& value, std::string& problem) {
        if constexpr (std::is_same_v<M, bool>) {
            w.Byte(value ? 1 : 0);
        } else if constexpr (std::is_enum_v<M>) {
            return WriteValue(w, static_cast<std::underlying_type_t<M>>(value), problem);
        } else if constexpr (std::is_integral_v<M>) {
            if constexpr (std::is_signed_v<M>) {
                w.Signed(value);
            } else {
                w.Varint(value);
            }
        } else if constexpr (IsFloat<M>) {
            if (!std::isfinite(value)) {
                return false;
            }
            if constexpr (std::is_same_v<M, float>) {
                w.Fixed(std::bit_cast<std::uint32_t>(value), 4);
            } else {
                w.Fixed(std::bit_cast<std::uint64_t>(value), 8);
            }
        } else if constexpr (std::is_same_v<M, std::string>) {
            w.Text(value);
        } else if constexpr (HasFields<M>) {
            return WriteFields(w, value, problem);
        } else {
            w.Varint(value.size());
            for (const auto& item : value) {
                if (!WriteValue<typename M::value_type>(w, item, problem)) {
                    return false;
                }
            }
        }
        return true;
    }

    template <HasFields T>
    static bool WriteFields(Writer& w, const T& record, std::string& problem) {
        return std::apply(
            [&](const auto&... f) {
                return ([&] {
                    if (WriteValue(w, record.*(f.member), problem)) {
                        return true;
                    }
                    if (problem.empty()) {
                        problem = std::string("field \"") + f.name + "\"";
                    }
                    return false;
                }() && ...);
            },
            T::Fields());
    }

    static Fit Mismatch(Reader& r, const Node& node) { return r.Skip(node) ? Fit::Bad : Fit::Damaged; }

    // A value that does not fit the field is bad, never wrapped.
    template <class M, class V>
    static Fit Narrow(V value, M& out) {
        if (!std::in_range<M>(value)) {
            return Fit::Bad;
        }
        out = static_cast<M>(value);
        return Fit::Ok;
    }

    template <class M>
    static Fit ReadValue(Reader& r, const Node& node, M& out, FieldTrouble& trouble) {
        if constexpr (std::is_same_v<M, bool>) {
            if (node.kind != Kind::Bool) {
                return Mismatch(r, node);
            }
            std::uint8_t b = 0;
            if (!r.Byte(b)) {
                return Fit::Damaged;
            }
            if (b > 1) {
                return Fit::Bad;
            }
            out = b != 0;
        } else if constexpr (std::is_enum_v<M>) {
            std::underlying_type_t<M> raw{};
            const Fit fit = ReadValue(r, node, raw, trouble);
            if (fit == Fit::Ok) {
                out = static_cast<M>(raw);
            }
            return fit;
        } else if constexpr (std::is_integral_v<M>) {
            std::int64_t signedValue = 0;
            std::uint64_t unsignedValue = 0;
            if (node.kind == Kind::Int) {
                return r.Signed(signedValue) ? Narrow(signedValue, out) : Fit::Damaged;
            }
            if (node.kind == Kind::UInt) {
                return r.Varint(unsignedValue) ? Narrow(unsignedValue, out) : Fit::Damaged;
            }
            return Mismatch(r, node);
        } else if constexpr (IsFloat<M>) {
            double v = 0.0;
            std::uint64_t bits = 0;
            std::int64_t i = 0;
            switch (node.kind) {
                case Kind::Int:
                    if (!r.Signed(i)) {
                        return Fit::Damaged;
                    }
                    v = static_cast<double>(i);
                    break;
                case Kind::UInt:
                    if (!r.Varint(bits)) {
                        return Fit::Damaged;
                    }
                    v = static_cast<double>(bits);
                    break;
                case Kind::Float:
                    if (!r.Fixed(4, bits)) {
                        return Fit::Damaged;
                    }
                    v = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
                    break;
                case Kind::Double:
                    if (!r.Fixed(8, bits)) {
                        return Fit::Damaged;
                    }
                    v = std::bit_cast<double>(bits);
                    break;
                default:
                    return Mismatch(r, node);
            }
            if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<M>::max())) {
                return Fit::Bad;
            }
            out = static_cast<M>(v);
        } else if constexpr (std::is_same_v<M, std::string>) {
            if (node.kind != Kind::Text) {
                return Mismatch(r, node);
            }
            std::string_view text;
            if (!r.Text(text)) {
                return Fit::Damaged;
            }
            if (!WellFormedText(text)) {
                return Fit::Bad;
            }
            out.assign(text);
        } else if constexpr (HasFields<M>) {
            if (node.kind != Kind::Record) {
                return Mismatch(r, node);
            }
            // From the nested record's own defaults, as the JSON form decodes it.
            M record{};
            if (!ReadFields(r, node, record, trouble)) {
                return Fit::Damaged;
            }
            out = std::move(record);
        } else {
            if (node.kind != Kind::List) {
                return Mismatch(r, node);
            }
            std::uint64_t count = 0;
            if (!r.Varint(count) || count > r.Remaining()) {
                return Fit::Damaged;
            }
            M values;
            values.reserve(static_cast<std::size_t>(count));
            Fit fit = Fit::Ok;
            for (std::uint64_t n = 0; n < count; ++n) {
                typename M::value_type item{};
                const Fit one = ReadValue(r, node.children.front(), item, trouble);
                if (one == Fit::Damaged) {
                    return one;
                }
                if (one == Fit::Bad) {
                    fit = Fit::Bad;  // the rest is still read, to stay in step
                }
                values.push_back(std::move(item));
            }
            if (fit == Fit::Ok) {
                out = std::move(values);
            }
            return fit;
        }
        return Fit::Ok;
    }

    template <HasFields T, std::size_t I>
    static Fit ReadMember(Reader& r, const Node& node, T& record, FieldTrouble& trouble) {
        return ReadValue(r, node, record.*(std::get<I>(T::Fields()).member), trouble);
    }

    template <HasFields T, std::size_t... Is>
    static constexpr auto MemberReaders(std::index_sequence<Is...>) {
        return std::array<Fit (*)(Reader&, const Node&, T&, FieldTrouble&), sizeof...(Is)>{
            &ReadMember<T, Is>...};
    }

    template <HasFields T>
    static constexpr auto FieldNames() {
        return std::apply(
            [](const auto&... f) { return std::array<std::string_view, sizeof...(f)>{f.name...}; },
            T::Fields());
    }

    // Matches the stored fields of `node` with T's by name; the usual case, the same list in the same
    // order, costs one comparison per field.
    template <HasFields T>
    static const std::vector<int>& Bind(const Node& node) {
        if (!node.bound) {
            constexpr auto names = FieldNames<T>();
            node.binding.assign(node.names.size(), -1);
            for (std::size_t k = 0; k < node.names.size(); ++k) {
                if (k < names.size() && names[k] == node.names[k]) {
                    node.binding[k] = static_cast<int>(k);
                    continue;
                }
                for (std::size_t m = 0; m < names.size(); ++m) {
                    if (names[m] == node.names[k]) {
                        node.binding[k] = static_cast<int>(m);
                        break;
                    }
                }
            }
            node.bound = true;
        }
        return node.binding;
    }

    // Reads one stored record into `record`, which holds T's defaults. False when the bytes are damaged.
    template <HasFields T>
    static bool ReadFields(Reader& r, const Node& node, T& record, FieldTrouble& trouble) {
        constexpr std::size_t FIELDS = std::tuple_size_v<decltype(T::Fields())>;
        static constexpr auto readers = MemberReaders<T>(std::make_index_sequence<FIELDS>{});
        constexpr auto names = FieldNames<T>();
        const std::vector<int>& binding = Bind<T>(node);
        for (std::size_t k = 0; k < node.children.size(); ++k) {
            const int member = binding[k];
            if (member < 0) {
                if (!r.Skip(node.children[k])) {
                    return false;
                }
                continue;
            }
            const Fit fit = readers[static_cast<std::size_t>(member)](r, node.children[k], record, trouble);
            if (fit == Fit::Damaged) {
                return false;
            }
            if (fit == Fit::Bad) {
                trouble.Note(names[static_cast<std::size_t>(member)]);
            }
        }
        return true;
    }
};

template <HasFields T>
bool RecordTable::Encode(const std::vector<T>& records, std::vector<std::uint8_t>& out,
                         std::string& problem) {
    std::vector<std::uint8_t> bytes;
    // About what a record of a few short texts and small numbers takes, to spare most regrowth.
    bytes.reserve(64 + records.size() * 2 * std::tuple_size_v<decltype(T::Fields())>);
    Writer w(bytes);
    w.Byte(LAYOUT_VERSION);
    WriteType<T>(w);
    w.Varint(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::string where;
        if (!WriteFields(w, records[i], where)) {
            problem = "record " + std::to_string(i) + " " + where + " is not a finite number";
            return false;
        }
    }
    out = std::move(bytes);
    return true;
}

template <HasFields T>
bool RecordTable::Decode(std::span<const std::uint8_t> bytes, std::vector<T>& out, FieldTrouble& trouble) {
    Reader r(bytes);
    Node root;
    std::uint64_t count = 0;
    if (!r.Header(root, count)) {
        return false;
    }
    std::vector<T> records;
    records.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        trouble.record = static_cast<std::size_t>(i);
        if (!ReadFields(r, root, records.emplace_back(), trouble)) {
            return false;
        }
    }
    if (r.Remaining() != 0) {
        return false;
    }
    out = std::move(records);
    return true;
}

}  // namespace dg
