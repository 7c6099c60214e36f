/*
 * Tests the compact binary form of a list of records, which writes the field names and types once
 * and then the values of each record. Encode turns typed records into bytes, Decode matches the
 * stored fields by name to the members of the type being read, and Describe renders the bytes as
 * JSON text without being given a type. Two kinds of failure are kept apart: a single bad value
 * leaves that field at its default and is counted in FieldTrouble, while damage to the structure
 * fails the whole list and leaves the target alone. Several small record types act as writers for
 * a different reader type.
 */
#include "platform/storage/RecordTable.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "platform/storage/StorageTestSupport.h"
#include "platform/util/Json.h"

namespace dg {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::Stamp;

// A negative and a positive value, so that the sign of the underlying type has to survive storage.
enum class Tone : std::int8_t { Low = -2, High = 5 };

// One field of every kind a saved record may hold.
struct Every {
    std::string m_ID = "null";
    bool m_Lock = false;
    int m_Level = -1;
    std::int64_t m_Big = 0;
    std::uint32_t m_Mask = 0;
    Tone m_Tone = Tone::Low;
    float m_Rate = 0.0f;
    double m_Exact = 0.0;
    std::vector<int> m_Marks;
    std::vector<std::string> m_Names;
    Stamp m_Best;
    std::vector<Stamp> m_Stamps;
    // The names given here are what gets stored and matched, so renaming a member's string cuts it
    // off from values already written.
    static constexpr auto Fields() {
        using E = Every;
        return std::make_tuple(
            Field("m_ID", &E::m_ID), Field("m_Lock", &E::m_Lock), Field("m_Level", &E::m_Level),
            Field("m_Big", &E::m_Big), Field("m_Mask", &E::m_Mask), Field("m_Tone", &E::m_Tone),
            Field("m_Rate", &E::m_Rate), Field("m_Exact", &E::m_Exact), Field("m_Marks", &E::m_Marks),
            Field("m_Names", &E::m_Names), Field("m_Best", &E::m_Best), Field("m_Stamps", &E::m_Stamps));
    }
    // Equality compares floats by value and a NaN equals nothing, not even itself, so round trips
    // are compared on finite numbers only.
    bool operator==(const Every&) const = default;
};

// Covers ordinary values, the extremes of each number type, empty and non-empty lists, text
// outside ASCII, and a record left at its defaults. The text of 300 characters has a length that
// does not fit in one byte.
std::vector<Every> Sample() {
    return {
        {"c1", true, 7, 1, 2, Tone::High, 0.1f, 0.1, {1, 2}, {"a", ""}, {3, true}, {{1, true}, {2, false}}},
        {"カード", false, INT_MIN, INT64_MIN, UINT32_MAX, Tone::Low, -FLT_MAX, -0.0, {INT_MAX}, {}, {}, {}},
        {std::string(300, 'x'),
         true,
         INT_MAX,
         INT64_MAX,
         0,
         Tone::High,
         std::numeric_limits<float>::denorm_min(),
         DBL_MAX,
         {},
         {"名前"},
         {-1, false},
         {{}}},
        {},
    };
}

// Encodes records that are expected to be valid. A refusal is reported together with its problem
// text, and the test carries on with whatever bytes there are.
template <class T>
Bytes Encode(const std::vector<T>& records) {
    Bytes bytes;
    std::string problem;
    EXPECT_TRUE(RecordTable::Encode(records, bytes, problem)) << problem;
    return bytes;
}

TEST(RecordTable, EveryFieldKindReadsBackAndShowsAsTheJsonFormDid) {
    const std::vector<Every> records = Sample();
    const Bytes bytes = Encode(records);
    std::vector<Every> back;
    FieldTrouble trouble;
    ASSERT_TRUE(RecordTable::Decode(bytes, back, trouble));
    EXPECT_EQ(back, records);
    EXPECT_FALSE(trouble);
    // Describe gets nothing but the bytes, so the names and types it prints must come from the
    // stored field list.
    EXPECT_EQ(RecordTable::Describe(bytes), Json::WriteRecords(records));

    const Bytes empty = Encode(std::vector<Every>{});
    // Filled beforehand, so decoding an empty list has to replace the old contents and not merely
    // append nothing.
    back = records;
    ASSERT_TRUE(RecordTable::Decode(empty, back, trouble));
    EXPECT_TRUE(back.empty());
    EXPECT_EQ(RecordTable::Describe(empty), "[]");
}

TEST(RecordTable, EachFieldIsNamedOnceWhateverTheNumberOfRecords) {
    const std::string name = "m_Stamps";
    // Counts the positions at which the name starts. The bound is written as a sum because
    // bytes.size() - name.size() would wrap around for an input shorter than the name.
    auto occurrences = [&](const Bytes& bytes) {
        int n = 0;
        for (std::size_t i = 0; i + name.size() <= bytes.size(); ++i) {
            n += std::equal(name.begin(), name.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return n;
    };
    const std::vector<Every> many(500, Sample().front());
    EXPECT_EQ(occurrences(Encode(std::vector<Every>(1, Sample().front()))), 1);
    EXPECT_EQ(occurrences(Encode(many)), 1);
    // JSON repeats each field name in all 500 records, while the table stores them once, so the
    // size must fall below a third.
    EXPECT_LT(Encode(many).size(), Json::WriteRecords(many).size() / 3);
}

// Two generations of one record: the newer one reordered the fields, dropped two (one a list of
// records, which must be read past) and added m_Luck.
struct Gen1 {
    std::string m_ID;
    int m_Level = 1;
    std::vector<Stamp> m_Stamps;
    std::string m_Note;
    static constexpr auto Fields() {
        return std::make_tuple(Field("m_ID", &Gen1::m_ID), Field("m_Level", &Gen1::m_Level),
                               Field("m_Stamps", &Gen1::m_Stamps), Field("m_Note", &Gen1::m_Note));
    }
    bool operator==(const Gen1&) const = default;
};
struct Gen2 {
    int m_Luck = 7;
    int m_Level = 1;
    std::string m_ID;
    static constexpr auto Fields() {
        return std::make_tuple(Field("m_Luck", &Gen2::m_Luck), Field("m_Level", &Gen2::m_Level),
                               Field("m_ID", &Gen2::m_ID));
    }
    bool operator==(const Gen2&) const = default;
};

TEST(RecordTable, FieldsMatchByNameAcrossAddedRemovedAndReorderedFields) {
    FieldTrouble trouble;
    // The first record arrives as level 3 and ID "a", while m_Luck, which the older writer did not
    // have, keeps its default of 7. The stamps and the note have no member to go to, yet their
    // bytes must be consumed or the second record would start in the wrong place.
    std::vector<Gen2> upgraded;
    ASSERT_TRUE(RecordTable::Decode(
        Encode(std::vector<Gen1>{{"a", 3, {{1, true}}, "note"}, {"b", 4, {}, ""}}), upgraded, trouble));
    EXPECT_EQ(upgraded, (std::vector<Gen2>{{7, 3, "a"}, {7, 4, "b"}}));

    // In the other direction the stored m_Luck of 9 is dropped and the missing list and note stay
    // empty. Neither an unknown nor an absent field counts as trouble.
    std::vector<Gen1> downgraded;
    ASSERT_TRUE(RecordTable::Decode(Encode(std::vector<Gen2>{{9, 5, "c"}}), downgraded, trouble));
    EXPECT_EQ(downgraded, (std::vector<Gen1>{{"c", 5, {}, ""}}));
    EXPECT_FALSE(trouble);
}

// What every case below reads into; the writers hold some of its fields under other types.
struct Target {
    // The defaults such as -1, 0.5 and {9} differ from what the writers store, so a field that
    // kept its default can be told from one that was read.
    std::string m_ID = "null";
    int m_Level = -1;
    bool m_Lock = false;
    float m_Rate = 0.5f;
    std::vector<int> m_Marks = {9};
    static constexpr auto Fields() {
        return std::make_tuple(Field("m_ID", &Target::m_ID), Field("m_Level", &Target::m_Level),
                               Field("m_Lock", &Target::m_Lock), Field("m_Rate", &Target::m_Rate),
                               Field("m_Marks", &Target::m_Marks));
    }
    bool operator==(const Target&) const = default;
};
// Stores m_Level in 64 bits, so it can hold numbers the reader's int cannot. m_Lock follows it to
// show that reading continues correctly after a refused value.
struct WideLevel {
    std::string m_ID;
    std::int64_t m_Level = 0;
    bool m_Lock = false;
    static constexpr auto Fields() {
        return std::make_tuple(Field("m_ID", &WideLevel::m_ID), Field("m_Level", &WideLevel::m_Level),
                               Field("m_Lock", &WideLevel::m_Lock));
    }
};
// Stores m_Level as text. The reader has to step over the whole text, whatever its length, to find
// m_Lock behind it.
struct TextLevel {
    std::string m_ID;
    std::string m_Level;
    bool m_Lock = false;
    static constexpr auto Fields() {
        return std::make_tuple(Field("m_ID", &TextLevel::m_ID), Field("m_Level", &TextLevel::m_Level),
                               Field("m_Lock", &TextLevel::m_Lock));
    }
};
// Stores the list with 64-bit elements and puts m_Level after it, so a refused list must still be
// read to its end.
struct WideMarks {
    std::string m_ID;
    std::vector<std::int64_t> m_Marks;
    int m_Level = 0;
    static constexpr auto Fields() {
        return std::make_tuple(Field("m_ID", &WideMarks::m_ID), Field("m_Marks", &WideMarks::m_Marks),
                               Field("m_Level", &WideMarks::m_Level));
    }
};
struct IntRate {
    std::string m_ID;
    int m_Rate = 0;
    static constexpr auto Fields() {
        return std::make_tuple(Field("m_ID", &IntRate::m_ID), Field("m_Rate", &IntRate::m_Rate));
    }
};
// Writers whose last stored bytes are one value, for the cases that damage that value in place.
struct LastLock {
    std::string m_ID;
    bool m_Lock = false;
    static constexpr auto Fields() {
        return std::make_tuple(Field("m_ID", &LastLock::m_ID), Field("m_Lock", &LastLock::m_Lock));
    }
};
struct LastRate {
    std::string m_ID;
    float m_Rate = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(Field("m_ID", &LastRate::m_ID), Field("m_Rate", &LastRate::m_Rate));
    }
};
struct LastId {
    int m_Level = 0;
    std::string m_ID;
    static constexpr auto Fields() {
        return std::make_tuple(Field("m_Level", &LastId::m_Level), Field("m_ID", &LastId::m_ID));
    }
};

// Overwrites the last bytes in place and keeps the total length, so lengths stored earlier still
// hold. The input must be at least as long as the tail. It is taken by value, so the caller's
// bytes do not change.
Bytes WithTail(Bytes bytes, std::initializer_list<std::uint8_t> tail) {
    std::copy(tail.begin(), tail.end(), bytes.end() - static_cast<std::ptrdiff_t>(tail.size()));
    return bytes;
}

TEST(RecordTable, AFieldThatDoesNotDecodeKeepsItsDefaultAndTheRestReadsOn) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<Target> expected;
        std::size_t troubles;
        // Counted from 0. This and firstField are compared only when the case expects trouble.
        std::size_t firstRecord;
        const char* firstField;
    };
    // In the first case 3000000000 and -3000000000 are outside int, so records 1 and 2 keep -1,
    // giving two troubles with the first in record 1. In the list case 1 << 40 spoils one element
    // and the whole list falls back to {9}, not to the part already read. The tails for NaN and
    // infinity are the floats 0x7FC00000 and 0x7F800000 with the lowest byte first. In the text
    // case 0xC3 announces a second byte that 0x28 cannot be.
    const Case cases[] = {
        {"ints beyond the field",
         Encode(
             std::vector<WideLevel>{{"a", 5, true}, {"b", 3000000000LL, true}, {"c", -3000000000LL, false}}),
         {{"a", 5, true}, {"b", -1, true}, {"c", -1, false}},
         2,
         1,
         "m_Level"},
        {"a text where an int belongs",
         Encode(std::vector<TextLevel>{{"a", "5", true}}),
         {{"a", -1, true}},
         1,
         0,
         "m_Level"},
        {"a list with one element beyond the field",
         Encode(std::vector<WideMarks>{{"a", {1, 2}, 3}, {"b", {1, 1LL << 40}, 4}}),
         {{"a", 3, false, 0.5f, {1, 2}}, {"b", 4}},
         1,
         1,
         "m_Marks"},
        {"an int where a float belongs is a number all the same",
         Encode(std::vector<IntRate>{{"a", 2}}),
         {{"a", -1, false, 2.0f}},
         0,
         0,
         ""},
        {"a bool byte that is neither 0 nor 1",
         WithTail(Encode(std::vector<LastLock>{{"a", true}}), {7}),
         {{"a"}},
         1,
         0,
         "m_Lock"},
        {"a NaN",
         WithTail(Encode(std::vector<LastRate>{{"a", 1.0f}}), {0x00, 0x00, 0xC0, 0x7F}),
         {{"a"}},
         1,
         0,
         "m_Rate"},
        {"an infinity",
         WithTail(Encode(std::vector<LastRate>{{"a", 1.0f}}), {0x00, 0x00, 0x80, 0x7F}),
         {{"a"}},
         1,
         0,
         "m_Rate"},
        {"a text that is not UTF-8",
         WithTail(Encode(std::vector<LastId>{{4, "ab"}}), {0xC3, 0x28}),
         {{"null", 4}},
         1,
         0,
         "m_ID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Target> read;
        FieldTrouble trouble;
        // Decode still returns true here. Bad values are reported only through trouble, so a
        // caller that looks at the result alone would not notice them.
        ASSERT_TRUE(RecordTable::Decode(c.bytes, read, trouble));
        EXPECT_EQ(read, c.expected);
        EXPECT_EQ(trouble.count, c.troubles);
        if (c.troubles > 0) {
            EXPECT_EQ(trouble.firstRecord, c.firstRecord);
            EXPECT_EQ(trouble.firstField, c.firstField);
        }
    }
}

// Takes ints so that character literals and hex values can be mixed in one list without narrowing
// errors. Each value is cut to its low byte.
Bytes Raw(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) {
        out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

// A record of one field "a" of the given type code, then what follows the field list.
Bytes OneField(std::initializer_list<int> type, std::initializer_list<int> rest) {
    // The first byte is the layout version, the third the number of fields and the fourth the
    // length of the name. The damaged cases below change these one at a time.
    Bytes out = Raw({1, 8, 1, 1, 'a'});
    out.insert(out.end(), type.begin(), type.end());
    Bytes tail = Raw(rest);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

TEST(RecordTable, BytesDamagedAsAWholeFailTheListAndLeaveTheTargetAlone) {
    const Bytes good = Encode(Sample());
    Bytes deep = Raw({1, 8, 1, 1, 'a'});
    // Code 7 marks a list and is followed by the type of its elements. The last two bytes are the
    // innermost type and a record count of 0, so it is the nesting itself that must be refused,
    // before a value is read.
    deep.insert(deep.end(), 17, 7);  // a list of lists 17 deep
    deep.push_back(2);
    deep.push_back(0);
    Bytes trailing = good;
    trailing.push_back(0);
    Bytes newer = good;
    newer[0] = 2;
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Varints carry seven bits per byte, lowest first. The record count in the third case after
    // the empty one decodes to 0x10 << 56, or 2^60, and the list length to 4294967295, so both
    // must be checked against the bytes left before memory is reserved. In the varint case nine
    // bytes fill 63 bits, which leaves room for one more, and the tenth byte of 0x02 would set bit
    // 64.
    const Case cases[] = {
        {"empty", {}},
        {"a later layout version", newer},
        {"a byte after the last record", trailing},
        {"more records than bytes", OneField({1}, {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x10, 1})},
        {"a list longer than the bytes", OneField({7, 2}, {1, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 1})},
        {"a record without fields", Raw({1, 8, 0, 0})},
        {"a type code no build writes", OneField({42}, {0})},
        {"nesting beyond any record", deep},
        {"a varint of more than 64 bits",
         OneField({2}, {1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02})},
        {"a name running past the end", Raw({1, 8, 1, 9, 'a'})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One record with a marked ID, so both a cleared and a partly overwritten target would be
        // noticed.
        std::vector<Every> out(1);
        out[0].m_ID = "kept";
        FieldTrouble trouble;
        EXPECT_FALSE(RecordTable::Decode(c.bytes, out, trouble));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].m_ID, "kept");
        EXPECT_EQ(RecordTable::Describe(c.bytes), std::nullopt);
    }
    // Tries each proper prefix, from no bytes up to one byte short. Every cut must be refused,
    // since a shortened list that still decoded would silently lose records.
    for (std::size_t size = 0; size < good.size(); ++size) {
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        std::vector<Every> out;
        FieldTrouble trouble;
        EXPECT_FALSE(RecordTable::Decode(cut, out, trouble)) << "cut at " << size;
        EXPECT_EQ(RecordTable::Describe(cut), std::nullopt) << "cut at " << size;
    }
}

// Every byte overwritten in turn with values that break lengths, codes and varints: the decoder must
// read or refuse each, never read outside the bytes (the sanitizers watch), and a refusal must leave
// the target as it was.
TEST(RecordTable, OverwrittenBytesNeverReadOutOfBounds) {
    const Bytes good = Encode(Sample());
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (std::uint8_t value : {0x00, 0x01, 0x07, 0x7F, 0x80, 0xFF}) {
            Bytes bytes = good;
            bytes[at] = value;
            std::vector<Every> out(2);
            FieldTrouble trouble;
            // A changed byte may still give a valid table, for instance inside a text or when the
            // value equals the old one, so success is not judged. After a refusal the two records
            // put in must still be there, which differs from the four in the sample.
            if (!RecordTable::Decode(bytes, out, trouble)) {
                ASSERT_EQ(out.size(), 2u) << "byte " << at << " = " << int{value};
            }
            (void)RecordTable::Describe(bytes);
        }
    }
}

TEST(RecordTable, ANonFiniteFloatIsRefusedNamingItsRecordAndField) {
    struct Case {
        const char* name;
        std::size_t record;
        // The lambdas capture nothing and so convert to plain function pointers. Each one spoils a
        // single field of one record.
        void (*spoil)(Every&);
        const char* problem;
    };
    const Case cases[] = {
        {"NaN", 2, [](Every& e) { e.m_Rate = std::nanf(""); },
         "record 2 field \"m_Rate\" is not a finite number"},
        {"infinity", 0, [](Every& e) { e.m_Rate = HUGE_VALF; },
         "record 0 field \"m_Rate\" is not a finite number"},
        {"negative infinity in a double", 1, [](Every& e) { e.m_Exact = -HUGE_VAL; },
         "record 1 field \"m_Exact\" is not a finite number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Every> records = Sample();
        c.spoil(records[c.record]);
        // Filled beforehand to show that a refused Encode leaves the caller's bytes as they were,
        // without a partial table.
        Bytes out = {1, 2, 3};
        std::string problem;
        EXPECT_FALSE(RecordTable::Encode(records, out, problem));
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(out, (Bytes{1, 2, 3}));
    }
}

TEST(RecordTable, InvalidUtf8IsWrittenAsTheJsonFormWroteIt) {
    std::vector<Every> records(1);
    // The literal is split because a hex escape takes in as many hex digits as follow, and "\xFFb"
    // would be read as one oversized escape. 0xFF never occurs in UTF-8, and 0xC3 at the end lacks
    // its second byte.
    records[0].m_ID =
        "a\xFF"
        "b\xC3";
    // The first two bytes of a three-byte character. The JSON route decides how such a cut is
    // replaced, and the table has to give the same text.
    records[0].m_Names = {"\xE3\x81"};
    std::vector<Every> viaJson;
    ASSERT_TRUE(DecodeRecords(nlohmann::json::parse(Json::WriteRecords(records)), viaJson));
    std::vector<Every> viaTable;
    FieldTrouble trouble;
    ASSERT_TRUE(RecordTable::Decode(Encode(records), viaTable, trouble));
    EXPECT_EQ(viaTable, viaJson);
    // Each bad byte has become U+FFFD, which is EF BF BD in UTF-8. The replacement is made while
    // writing, so the stored text is valid and reading it back reports no trouble.
    EXPECT_EQ(viaTable[0].m_ID,
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
    EXPECT_FALSE(trouble);
}

}  // namespace
}  // namespace dg
