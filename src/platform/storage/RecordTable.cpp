/*
 * Handles the part of the compact record form that needs no C++ record type. Header parses the
 * stored field list into a tree of nodes, and Skip and DescribeValue then walk that tree in step
 * with the value bytes. Values carry no type of their own, so each walk must consume exactly what
 * the node calls for, or every later value is misread. Describe joins these steps to turn a whole
 * list into JSON text.
 */
#include "platform/storage/RecordTable.h"

#include "platform/util/Json.h"
#include "platform/util/TextUtil.h"

namespace dg {

void RecordTable::Writer::Text(std::string_view text) {
    if (!WellFormedText(text)) {
        // The JSON writer's own replacement, so both forms keep the same text.
        const std::string replaced = nlohmann::json::parse(Json::Write(std::string(text))).get<std::string>();
        // The length must be that of the replaced text, since U+FFFD takes three bytes: an "a"
        // followed by one stray 0xFF byte grows from two bytes to four.
        Varint(replaced.size());
        m_out.insert(m_out.end(), replaced.begin(), replaced.end());
        return;
    }
    Varint(text.size());
    m_out.insert(m_out.end(), text.begin(), text.end());
}

// The chain reads the parts in file order and stops at the first failure, so `root` and `count`
// mean something only when it returns true.
bool RecordTable::Reader::Header(Node& root, std::uint64_t& count) {
    std::uint8_t version = 0;
    return Byte(version) && version == LAYOUT_VERSION && ParseNode(root, 0) && root.kind == Kind::Record &&
           Varint(count) && count <= Remaining();
}

bool RecordTable::Reader::ParseNode(Node& node, int depth) {
    std::uint8_t code = 0;
    if (!Byte(code)) {
        return false;
    }
    // The cast accepts any byte; a code outside the enumeration, such as 0 or 9, matches no case
    // and falls through to the final return.
    node.kind = static_cast<Kind>(code);
    switch (node.kind) {
        case Kind::Bool:
        case Kind::Int:
        case Kind::UInt:
        case Kind::Float:
        case Kind::Double:
        case Kind::Text:
            return true;
        case Kind::List:
            // The root is at depth 0, so lists and records may sit at depths 0 to 15 and a plain
            // value at 16. The limit keeps damaged bytes, such as a long run of list codes, from
            // exhausting the stack.
            if (depth >= MAX_DEPTH) {
                return false;
            }
            node.children.resize(1);
            return ParseNode(node.children.front(), depth + 1);
        case Kind::Record: {
            std::uint64_t fields = 0;
            // A field takes two bytes at least (an empty name and a type); a record without fields would
            // let a damaged count stand for any number of records.
            if (depth >= MAX_DEPTH || !Varint(fields) || fields == 0 || fields > Remaining() / 2) {
                return false;
            }
            // The check above bounds this allocation: with 9 bytes left, a count of 5 is refused.
            node.children.resize(static_cast<std::size_t>(fields));
            node.names.resize(static_cast<std::size_t>(fields));
            for (std::size_t k = 0; k < node.children.size(); ++k) {
                if (!Text(node.names[k]) || !ParseNode(node.children[k], depth + 1)) {
                    return false;
                }
            }
            return true;
        }
    }
    return false;  // a type code no build wrote
}

bool RecordTable::Reader::Skip(const Node& node) {
    std::uint64_t scratch = 0;
    std::string_view text;
    switch (node.kind) {
        case Kind::Bool:
            return Fixed(1, scratch);
        // The zigzag is not undone, because only the length of the varint matters here.
        case Kind::Int:
        case Kind::UInt:
            return Varint(scratch);
        case Kind::Float:
            return Fixed(4, scratch);
        case Kind::Double:
            return Fixed(8, scratch);
        case Kind::Text:
            return Text(text);
        case Kind::List: {
            std::uint64_t count = 0;
            // Every element takes at least one byte, even a record, which has at least one field.
            // A count above the bytes left is therefore damage.
            if (!Varint(count) || count > Remaining()) {
                return false;
            }
            for (std::uint64_t n = 0; n < count; ++n) {
                if (!Skip(node.children.front())) {
                    return false;
                }
            }
            return true;
        }
        case Kind::Record:
            // No count is stored with the values; the number of fields comes from the field list.
            for (const Node& child : node.children) {
                if (!Skip(child)) {
                    return false;
                }
            }
            return true;
    }
    return false;
}

bool RecordTable::WellFormedText(std::string_view text) {
    // Only whether a length exists matters; the length itself is dropped.
    return TextUtil::Utf16LengthIfWellFormed(text).has_value();
}

// Returns false only when the bytes cannot be followed any further. A boolean byte of 2 is still
// consumed and shown as null, so the values after it stay in step.
bool RecordTable::DescribeValue(Reader& r, const Node& node, nlohmann::json& out) {
    std::uint64_t bits = 0;
    std::int64_t signedValue = 0;
    std::string_view text;
    switch (node.kind) {
        case Kind::Bool:
            if (!r.Fixed(1, bits)) {
                return false;
            }
            // Anything but 0 and 1 is damage, which a read would give as the field's default.
            out = bits > 1 ? nlohmann::json(nullptr) : nlohmann::json(bits == 1);
            return true;
        case Kind::Int:
            // Signed undoes the zigzag: a stored byte 0x53 is 83, which gives -42.
            if (!r.Signed(signedValue)) {
                return false;
            }
            out = signedValue;
            return true;
        case Kind::UInt:
            if (!r.Varint(bits)) {
                return false;
            }
            out = bits;
            return true;
        case Kind::Float:
            if (!r.Fixed(4, bits)) {
                return false;
            }
            // Uses the JSON form's own float encoder, so a stored 0.1f shows as 0.1 in both forms.
            out = detail::EncodeValue(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
            return true;
        case Kind::Double:
            if (!r.Fixed(8, bits)) {
                return false;
            }
            out = std::bit_cast<double>(bits);
            return true;
        case Kind::Text:
            if (!r.Text(text)) {
                return false;
            }
            out = std::string(text);
            return true;
        case Kind::List: {
            std::uint64_t count = 0;
            if (!r.Varint(count) || count > r.Remaining()) {
                return false;
            }
            out = nlohmann::json::array();
            for (std::uint64_t n = 0; n < count; ++n) {
                nlohmann::json item;
                if (!DescribeValue(r, node.children.front(), item)) {
                    return false;
                }
                out.push_back(std::move(item));
            }
            return true;
        }
        case Kind::Record:
            out = nlohmann::json::object();
            for (std::size_t k = 0; k < node.children.size(); ++k) {
                nlohmann::json value;
                if (!DescribeValue(r, node.children[k], value)) {
                    return false;
                }
                // The JSON object sorts its keys, so the stored field order does not show; if a
                // name is stored twice, the later value wins.
                out[std::string(node.names[k])] = std::move(value);
            }
            return true;
    }
    return false;
}

// For example, the bytes 01 08 01 01 61 02 01 0A are version 1, a record of one field, a one-byte
// name "a", type Int, one record, and the zigzagged value 10, which is 5. The result is an array
// holding one object with "a" set to 5. A count of zero gives an empty array, not nullopt.
std::optional<std::string> RecordTable::Describe(std::span<const std::uint8_t> bytes) {
    Reader r(bytes);
    Node root;
    std::uint64_t count = 0;
    if (!r.Header(root, count)) {
        return std::nullopt;
    }
    nlohmann::json list = nlohmann::json::array();
    for (std::uint64_t i = 0; i < count; ++i) {
        nlohmann::json record;
        if (!DescribeValue(r, root, record)) {
            return std::nullopt;
        }
        list.push_back(std::move(record));
    }
    // Bytes left after the last record mean that the count and the values disagree, so the whole
    // list is refused.
    if (r.Remaining() != 0) {
        return std::nullopt;
    }
    return Json::Write(list);
}

}  // namespace dg
