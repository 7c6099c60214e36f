/*
 * Exercises the save store's typed values from first write to reading back, including damaged
 * data, batches, deletes and whole-file copies. Most tests write through one store, open another
 * on the same path and compare, so that results come from the file rather than from memory. Damage
 * is made with plain SQL on the entries table between the two opens. The fixture's log collects
 * the diagnostics of every store a test opens, so an empty log is itself a check, and the
 * table-driven tests clear it between cases.
 */
#include "platform/storage/SaveFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/storage/StorageTestSupport.h"

namespace dg {
namespace {

using test::DiagnosticLog;
using test::QueryInt;
using test::RunSql;
using test::Stamp;
using test::TempDir;
using Kind = StorageDiagnostic::Kind;

// A record holding records: it only compiles when nested records are found from any namespace.
struct Card {
    // These initializers matter to the tests: a field that is absent from the stored record, or
    // does not decode, reads as the value given here.
    std::string m_ID = "null";
    int m_Level = 1;
    float m_Rate = 0.0f;
    std::vector<int> m_Marks;
    std::vector<Stamp> m_Stamps;
    // The names given here are the keys of the JSON form, as the SQL in the tests below shows with
    // m_ID, m_Level and m_Rate.
    static constexpr auto Fields() {
        return std::make_tuple(Field("m_ID", &Card::m_ID), Field("m_Level", &Card::m_Level),
                               Field("m_Rate", &Card::m_Rate), Field("m_Marks", &Card::m_Marks),
                               Field("m_Stamps", &Card::m_Stamps));
    }
    // Floats are compared exactly, and a NaN would make a record unequal even to itself.
    bool operator==(const Card&) const = default;
};

// Two generations of one saved record: the newer build added m_Luck.
struct OldChar {
    std::string m_ID;
    int m_Level = 1;
    static constexpr auto Fields() {
        return std::make_tuple(Field("m_ID", &OldChar::m_ID), Field("m_Level", &OldChar::m_Level));
    }
};
struct NewChar {
    std::string m_ID;
    int m_Level = 1;
    // A default of 1 rather than 0 lets the upgrade test tell the record's own default from a
    // zeroed int.
    int m_Luck = 1;
    static constexpr auto Fields() {
        return std::make_tuple(Field("m_ID", &NewChar::m_ID), Field("m_Level", &NewChar::m_Level),
                               Field("m_Luck", &NewChar::m_Luck));
    }
};

class SaveFileTest : public ::testing::Test {
protected:
    std::filesystem::path SavePath() const { return m_dir / "save.sqlite"; }
    // In "save = Open()" the new store is built before the old one is destroyed, so for a moment
    // both have the same file open.
    std::unique_ptr<SaveFile> Open() { return std::make_unique<SaveFile>(SavePath(), m_log.Hook()); }

    TempDir m_dir;
    DiagnosticLog m_log;
};

TEST_F(SaveFileTest, EveryTypeReadsBackAfterReopening) {
    // Covers an absent cell beside the text "null", an empty row, and rows of different lengths.
    const StringGrid grid = {{"a1", std::nullopt, "null"}, {}, {"b1"}};
    const std::vector<Card> cards = {
        {"c1", 7, 0.1f, {1, 2}, {{1, true}, {2, false}}},
        {"カード", -3, -2.5f, {}, {}},
    };
    // The int limits sit inside a list within a record, so narrowing in the nested encoding would
    // show as well.
    const Card single{"one", 99, 1.5f, {INT_MIN, INT_MAX}, {{5, true}}};
    {
        auto save = Open();
        ASSERT_TRUE(save->SetBool("KeyTAP", false));
        ASSERT_TRUE(save->SetInt("KeyMin", INT_MIN));
        ASSERT_TRUE(save->SetInt("KeyMax", INT_MAX));
        // 0.1f has no exact binary form, so the exact comparison after reopening proves that no
        // precision was lost. Its text must still be "0.1", not the 0.10000000149011612 that
        // widening to double would print.
        ASSERT_TRUE(save->SetFloat("KeyRate", 0.1f));
        ASSERT_TRUE(save->SetString("KeyName", "名無しのギルド"));
        ASSERT_TRUE(save->SetString("KeyEmpty", ""));
        ASSERT_TRUE(save->SetIntList("KeyPotion", {0, -1, 999999}));
        ASSERT_TRUE(save->SetIntList("KeyNone", {}));
        ASSERT_TRUE(save->SetStringList("KeyIds", {"x", "", "ｙ"}));
        ASSERT_TRUE(save->SetStringGrid("KeyParty", grid));
        ASSERT_TRUE(save->SetRecords("KeyChar", cards));
        ASSERT_TRUE(save->SetRecord("KeyOne", single));
    }
    auto save = Open();
    // Each default passed here differs from the stored value, so a read that fell back would fail.
    // For KeyEmpty and KeyNone this also separates a stored empty value from a missing key.
    EXPECT_FALSE(save->GetBool("KeyTAP", true));
    EXPECT_EQ(save->GetInt("KeyMin", 0), INT_MIN);
    EXPECT_EQ(save->GetInt("KeyMax", 0), INT_MAX);
    EXPECT_EQ(save->GetFloat("KeyRate", 0.0f), 0.1f);
    EXPECT_EQ(save->GetString("KeyName", ""), "名無しのギルド");
    EXPECT_EQ(save->GetString("KeyEmpty", "default"), "");
    EXPECT_EQ(save->GetIntList("KeyPotion"), (std::vector<int>{0, -1, 999999}));
    EXPECT_EQ(save->GetIntList("KeyNone", {4}), std::vector<int>{});
    EXPECT_EQ(save->GetStringList("KeyIds"), (std::vector<std::string>{"x", "", "ｙ"}));
    EXPECT_EQ(save->GetStringGrid("KeyParty", {}), grid);
    EXPECT_EQ(save->GetRecords<Card>("KeyChar"), cards);
    EXPECT_EQ(save->GetRecord<Card>("KeyOne", Card{}), single);
    EXPECT_TRUE(m_log.entries.empty());

    // The text form scenarios compare against.
    const std::pair<const char*, const char*> described[] = {
        {"KeyTAP", "false"},           {"KeyMin", "-2147483648"},      {"KeyRate", "0.1"},
        {"KeyName", "名無しのギルド"}, {"KeyPotion", "[0,-1,999999]"},
    };
    for (const auto& [key, text] : described) {
        EXPECT_EQ(save->DescribeValue(key), std::optional<std::string>(text)) << key;
    }
    EXPECT_EQ(save->DescribeValue("KeyAbsent"), std::nullopt);
}

// All reads come before the first write, because any write would create the file and make the
// FileExists check meaningless.
TEST_F(SaveFileTest, MissingKeysReadAsDefaultsAndReadsCreateNoFile) {
    auto save = Open();
    EXPECT_TRUE(save->GetBool("KeyReview", true));
    EXPECT_EQ(save->GetInt("KeyGold", 100), 100);
    EXPECT_EQ(save->GetFloat("KeyRate", 2.5f), 2.5f);
    EXPECT_EQ(save->GetString("KeyStTime", "null"), "null");
    EXPECT_TRUE(save->GetIntList("KeyKillMonster").empty());
    EXPECT_EQ(save->GetIntList("KeyPotion", {0, 0}), (std::vector<int>{0, 0}));
    EXPECT_TRUE(save->GetStringList("KeyIds").empty());
    EXPECT_TRUE(save->GetRecords<Card>("KeyChar").empty());
    Card fallback;
    fallback.m_ID = "dflt";
    EXPECT_EQ(save->GetRecord<Card>("KeyOne", fallback), fallback);
    EXPECT_FALSE(save->HasKey("KeyGold"));
    // Deleting a key that does not exist counts as success, and it must not create the file
    // either.
    EXPECT_TRUE(save->DeleteKey("KeyGold"));
    // With no file the result is nullopt, not an empty vector.
    EXPECT_FALSE(save->ReadBytes().has_value());
    EXPECT_FALSE(save->FileExists()) << "reads alone must leave no save behind";

    ASSERT_TRUE(save->SetInt("KeyGold", 5));
    EXPECT_TRUE(save->FileExists());
    EXPECT_TRUE(save->HasKey("KeyGold"));
    EXPECT_TRUE(m_log.entries.empty());
}

TEST_F(SaveFileTest, GridKeepsTheTextNullApartFromAnAbsentCellAndAnAbsentKey) {
    // Five rows of four cells, each holding the four-letter text "null", which is an ordinary
    // string to the store.
    const StringGrid allNull(5, std::vector<std::optional<std::string>>(4, std::string("null")));
    {
        auto save = Open();
        EXPECT_EQ(save->GetStringGrid("KeyParty", allNull), allNull)
            << "absent key gives the caller's default";
        StringGrid stored = allNull;
        stored[0][3] = std::nullopt;  // a cell with no text at all
        stored[1][0] = "c01";
        ASSERT_TRUE(save->SetStringGrid("KeyParty", stored));
    }
    auto save = Open();
    // The default has the same 5 by 4 shape as the stored grid, so the sizes alone prove nothing.
    // The cells at [0][3] and [1][0] do, since both hold the text "null" in the default.
    StringGrid read = save->GetStringGrid("KeyParty", allNull);
    ASSERT_EQ(read.size(), 5u);
    ASSERT_EQ(read[0].size(), 4u);
    EXPECT_FALSE(read[0][3].has_value());
    EXPECT_EQ(read[0][2], std::optional<std::string>("null"));
    EXPECT_EQ(read[1][0], std::optional<std::string>("c01"));
}

TEST_F(SaveFileTest, RecordsReadAcrossAddedAndRemovedFields) {
    auto save = Open();
    ASSERT_TRUE(save->SetRecords("KeyOld", std::vector<OldChar>{{"a", 3}, {"b", 4}}));
    std::vector<NewChar> upgraded = save->GetRecords<NewChar>("KeyOld");
    // Stops the test before the indexing below could run past a shorter result.
    ASSERT_EQ(upgraded.size(), 2u);
    EXPECT_EQ(upgraded[1].m_ID, "b");
    EXPECT_EQ(upgraded[1].m_Level, 4);
    EXPECT_EQ(upgraded[1].m_Luck, 1) << "a field the old build never wrote keeps the record's default";

    // m_Luck is 9 in the file but has no member in OldChar. The read must skip it, fill the other
    // fields and report nothing.
    ASSERT_TRUE(save->SetRecords("KeyNew", std::vector<NewChar>{{"c", 5, 9}}));
    std::vector<OldChar> downgraded = save->GetRecords<OldChar>("KeyNew");
    ASSERT_EQ(downgraded.size(), 1u);
    EXPECT_EQ(downgraded[0].m_ID, "c");
    EXPECT_EQ(downgraded[0].m_Level, 5);
    EXPECT_TRUE(m_log.entries.empty());
}

TEST_F(SaveFileTest, OldJsonRecordListsStillReadAndTakeTheCompactFormAtTheirNextSet) {
    const std::vector<Card> cards = {
        {"c1", 7, 0.1f, {1, 2}, {{1, true}, {2, false}}},
        {"カード", -3, -2.5f, {}, {}},
    };
    // The JSON text serves twice: as the old-form value put in by SQL, and as the text
    // DescribeValue must give for both forms.
    const std::string legacy = EncodeRecords(cards).dump();
    {
        auto save = Open();
        // This write only makes the store create the file and its entries table, which the INSERT
        // below needs.
        ASSERT_TRUE(save->SetInt("KeyGold", 1));
    }
    // The JSON goes into the SQL between single quotes without escaping, which works because no
    // card text contains one. Type 8 marks the value as a JSON record list.
    ASSERT_TRUE(RunSql(SavePath(), "INSERT INTO entries VALUES('KeyChar', 8, '" + legacy + "')"));
    const std::string typeOf = "SELECT type FROM entries WHERE key = 'KeyChar'";

    auto save = Open();
    EXPECT_EQ(save->GetRecords<Card>("KeyChar"), cards);
    EXPECT_EQ(save->DescribeValue("KeyChar"), legacy);
    EXPECT_EQ(QueryInt(SavePath(), typeOf), 8) << "a read leaves the old form as it is";

    ASSERT_TRUE(save->SetRecords("KeyChar", cards));
    EXPECT_EQ(QueryInt(SavePath(), typeOf), static_cast<int>(StoredType::RecordTable));
    // The comparison yields 1 in SQLite when the value is a blob, which lets an integer query
    // check the storage class.
    EXPECT_EQ(QueryInt(SavePath(), "SELECT typeof(value) = 'blob' FROM entries WHERE key = 'KeyChar'"), 1);
    // The first pass reads through the object that did the write, the second through a new one, so
    // both must agree.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "same object" : "after reopening");
        EXPECT_EQ(save->GetRecords<Card>("KeyChar"), cards);
        EXPECT_EQ(save->DescribeValue("KeyChar"), legacy) << "both forms show alike";
        save = Open();
    }
    EXPECT_TRUE(m_log.entries.empty());
}

// Writes bytes as an SQLite blob literal, high half of each byte first: 0x0a and 0xff become
// X'0aff'.
std::string HexLiteral(const std::vector<std::uint8_t>& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out = "X'";
    for (std::uint8_t b : bytes) {
        out += DIGITS[b >> 4];
        out += DIGITS[b & 15];
    }
    return out + "'";
}

// A table of Stamps whose last value, the second record's "get", is the byte 7.
std::string TableWithABadBool() {
    std::vector<std::uint8_t> bytes;
    std::string problem;
    RecordTable::Encode(std::vector<Stamp>{{1, true}, {2, true}}, bytes, problem);
    // Overwriting one byte keeps the table's length, so the damage stays within one field of the
    // second record.
    bytes.back() = 7;
    return HexLiteral(bytes);
}

// One bad field must cost only that field: its neighbours keep their stored values, and the
// caller's default is not used. Damage to the structure of a whole value is handled differently,
// as the later test on undecodable values shows.
TEST_F(SaveFileTest, ASingleBadFieldReadsAsItsDefaultInEitherForm) {
    struct Case {
        const char* name;
        // Holds no WHERE clause; the loop adds the one for "Key" before running it.
        std::string update;  // SQL run on the stored "Key"
        std::function<bool(SaveFile&)> readsAsExpected;
        const char* reported;
    };
    // Builds a check that reads with the default {8, false}. No case expects that record, so a
    // fallback of the whole list would be noticed.
    auto stamps = [](std::vector<Stamp> expected) {
        return [expected](SaveFile& s) { return s.GetRecords<Stamp>("Key", {{8, false}}) == expected; };
    };
    // In the first case, the text "one" gives type 0 while its get stays true, and the second
    // record's absent get reads as false. The result is {0, true}, {2, false}, and the report
    // names record 0.
    const Case cases[] = {
        {"a text where the JSON form held an int",
         "UPDATE entries SET type = 8, value = '[{\"type\":\"one\",\"get\":true},{\"type\":2}]'",
         stamps({{0, true}, {2, false}}), "record 0 field \"type\" does not decode"},
        {"the null an older build wrote for a NaN",
         "UPDATE entries SET type = 8, value = '[{\"m_ID\":\"a\",\"m_Level\":3,\"m_Rate\":null}]'",
         [](SaveFile& s) {
             return s.GetRecords<Card>("Key") == std::vector<Card>{{"a", 3, 0.0f, {}, {}}};
         },
         "record 0 field \"m_Rate\" does not decode"},
        {"a damaged bool in the compact form", "UPDATE entries SET type = 10, value = " + TableWithABadBool(),
         stamps({{1, true}, {2, false}}), "record 1 field \"get\" does not decode"},
        {"one record", "UPDATE entries SET type = 9, value = '{\"type\":[1],\"get\":true}'",
         [](SaveFile& s) {
             // The array under "type" gives 0 while "get" stays true. A fallback for the whole
             // record would give {8, false}.
             return s.GetRecord<Stamp>("Key", {8, false}) == Stamp{0, true};
         },
         "field \"type\" does not decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(SavePath());
        m_log.entries.clear();
        {
            auto save = Open();
            // Creates the row that the UPDATE then turns into the damaged value, replacing both
            // its type and its content.
            ASSERT_TRUE(save->SetInt("Key", 0));
        }
        ASSERT_TRUE(RunSql(SavePath(), c.update + " WHERE key = 'Key'"));
        auto save = Open();
        EXPECT_TRUE(c.readsAsExpected(*save));
        EXPECT_TRUE(c.readsAsExpected(*save)) << "a second read is the same";
        // Two reads must produce a single report. The check is an ASSERT because the next line
        // takes the first log entry, which must exist.
        ASSERT_EQ(m_log.Count(Kind::DecodeFailed, "Key"), 1);
        EXPECT_NE(m_log.entries.front().message.find(c.reported), std::string::npos)
            << m_log.entries.front().message;
    }
}

TEST_F(SaveFileTest, ANonFiniteFloatIsNeverWrittenAndTheStoredValueStays) {
    const std::vector<Card> cards = {{"a", 1, 0.5f, {}, {}}};
    auto save = Open();
    ASSERT_TRUE(save->SetRecords("KeyChar", cards));
    ASSERT_TRUE(save->SetRecord("KeyOne", cards[0]));

    // The bad record comes second, so the report must name record 1, and the sound first record
    // must not be stored without it.
    std::vector<Card> spoilt = cards;
    spoilt.push_back({"b", 2, std::nanf(""), {}, {}});
    Card infinite = cards[0];
    infinite.m_Rate = HUGE_VALF;
    EXPECT_FALSE(save->SetRecords("KeyChar", spoilt));
    EXPECT_FALSE(save->SetRecord("KeyOne", infinite));
    // The function ignores the failed SetRecords and returns true, yet the batch must still fail
    // and undo KeyGold, which is checked further down.
    EXPECT_FALSE(save->Transact([&] {
        save->SetInt("KeyGold", 5);
        save->SetRecords("KeyChar", spoilt);
        return true;
    })) << "a refused set abandons its batch";

    // One report from the direct call and one from the call inside the batch, so write failures
    // are not limited to one per key.
    ASSERT_EQ(m_log.Count(Kind::WriteFailed, "KeyChar"), 2);
    ASSERT_EQ(m_log.Count(Kind::WriteFailed, "KeyOne"), 1);
    for (const auto& e : m_log.entries) {
        // Lists name the record's index before the field; a single record has no index to name.
        const char* where = e.key == "KeyChar" ? "record 1 field \"m_Rate\"" : "field \"m_Rate\"";
        EXPECT_NE(e.message.find(std::string(where) + " is not a finite number"), std::string::npos)
            << e.message;
    }
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "same object" : "after reopening");
        EXPECT_EQ(save->GetRecords<Card>("KeyChar"), cards);
        EXPECT_EQ(save->GetRecord<Card>("KeyOne", Card{}), cards[0]);
        EXPECT_FALSE(save->HasKey("KeyGold"));
        save = Open();
    }
}

// Each case stores something under "Key" and then damages or mistypes it behind the store's back.
struct DamageCase {
    const char* name;
    std::function<void(SaveFile&)> write;
    // Unlike the SQL in the previous table, these statements carry their own WHERE clause. Null
    // means that the stored value is sound and is simply read as another type.
    const char* damage;  // SQL run on the file afterwards, or null
    std::function<bool(SaveFile&)> readsDefault;
};

// Here the value as a whole cannot be used, so the caller's default must come back complete. Each
// default differs from what was stored, or from what a careless conversion would give.
TEST_F(SaveFileTest, UndecodableValuesReadAsDefaultAndAreReportedOncePerKey) {
    auto setInt = [](SaveFile& s) { s.SetInt("Key", 1); };
    auto setList = [](SaveFile& s) { s.SetIntList("Key", {1, 2}); };
    // -7 is neither the stored 1 nor the 12 that parsing the string case would give.
    auto intIsDefault = [](SaveFile& s) { return s.GetInt("Key", -7) == -7; };
    auto listIsDefault = [](SaveFile& s) { return s.GetIntList("Key", {9}) == std::vector<int>{9}; };
    auto setStamps = [](SaveFile& s) { s.SetRecords("Key", std::vector<Stamp>{{1, true}}); };
    auto stampsAreDefault = [](SaveFile& s) {
        return s.GetRecords<Stamp>("Key", {{8, false}}) == std::vector<Stamp>{{8, false}};
    };
    // The large numbers catch silent truncation: cut to 32 bits, 4294967296 would become 0 and
    // 5000000000 would become 705032704. Both must be rejected instead. For record lists, an entry
    // that is not an object, or a table one byte short, discards the whole list and not just one
    // record.
    const std::vector<DamageCase> cases = {
        {"int read as bool", setInt, nullptr, [](SaveFile& s) { return s.GetBool("Key", true); }},
        {"string read as int", [](SaveFile& s) { s.SetString("Key", "12"); }, nullptr, intIsDefault},
        {"int list read as string list", setList, nullptr,
         [](SaveFile& s) { return s.GetStringList("Key", {"d"}) == std::vector<std::string>{"d"}; }},
        {"records read as a grid", setStamps, nullptr,
         [](SaveFile& s) { return s.GetStringGrid("Key", {{"d"}}) == StringGrid{{"d"}}; }},
        {"truncated JSON", setList, "UPDATE entries SET value = '[1,2' WHERE key = 'Key'", listIsDefault},
        {"text inside an int list", setList, "UPDATE entries SET value = '[1,\"a\"]' WHERE key = 'Key'",
         listIsDefault},
        {"list element beyond 32 bits", setList,
         "UPDATE entries SET value = '[4294967296]' WHERE key = 'Key'", listIsDefault},
        {"int beyond 32 bits", setInt, "UPDATE entries SET value = 5000000000 WHERE key = 'Key'",
         intIsDefault},
        {"bool that is neither 0 nor 1", [](SaveFile& s) { s.SetBool("Key", true); },
         "UPDATE entries SET value = 7 WHERE key = 'Key'",
         [](SaveFile& s) { return !s.GetBool("Key", false); }},
        {"unknown type tag", setInt, "UPDATE entries SET type = 99 WHERE key = 'Key'", intIsDefault},
        {"NULL string", [](SaveFile& s) { s.SetString("Key", "x"); },
         "UPDATE entries SET value = NULL WHERE key = 'Key'",
         [](SaveFile& s) { return s.GetString("Key", "d") == "d"; }},
        {"record entry that is not an object", setStamps,
         "UPDATE entries SET type = 8, value = '[{\"type\":1},2]' WHERE key = 'Key'", stampsAreDefault},
        {"record table cut short", setStamps,
         "UPDATE entries SET value = substr(value, 1, length(value) - 1) WHERE key = 'Key'",
         stampsAreDefault},
        {"record table holding text", setStamps, "UPDATE entries SET value = '[]' WHERE key = 'Key'",
         stampsAreDefault},
        {"grid cell that is a number", [](SaveFile& s) { s.SetStringGrid("Key", {{"a"}}); },
         "UPDATE entries SET value = '[[1]]' WHERE key = 'Key'",
         [](SaveFile& s) { return s.GetStringGrid("Key", {{"d"}}) == StringGrid{{"d"}}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file and clearing the log keeps the cases independent, since all of them
        // use the same path and key.
        std::filesystem::remove(SavePath());
        m_log.entries.clear();
        {
            auto save = Open();
            c.write(*save);
        }
        if (c.damage) {
            ASSERT_TRUE(RunSql(SavePath(), c.damage));
        }
        auto save = Open();
        EXPECT_TRUE(c.readsDefault(*save));
        EXPECT_TRUE(c.readsDefault(*save)) << "a second read is the same";
        EXPECT_EQ(m_log.Count(Kind::DecodeFailed, "Key"), 1);
        // Together with the count above, this shows that the damage caused no other diagnostic; in
        // particular the file was not moved aside.
        EXPECT_EQ(m_log.entries.size(), 1u);
        EXPECT_TRUE(save->HasKey("Key")) << "the damaged value stays for a later repair";

        // The key may now hold another type, or a type the store does not know, so the write has
        // to replace the type as well as the value.
        ASSERT_TRUE(save->SetInt("Key", 42));
        EXPECT_EQ(save->GetInt("Key", 0), 42) << "a new value under the key reads normally";
    }
}

TEST_F(SaveFileTest, DeleteKeyAndDeleteFile) {
    auto save = Open();
    ASSERT_TRUE(save->SetInt("KeyTmpData1", 1));
    ASSERT_TRUE(save->SetInt("KeyGold", 50));
    ASSERT_TRUE(save->DeleteKey("KeyTmpData1"));
    EXPECT_FALSE(save->HasKey("KeyTmpData1"));
    EXPECT_EQ(save->GetInt("KeyTmpData1", -1), -1);
    save = Open();
    EXPECT_FALSE(save->HasKey("KeyTmpData1")) << "the delete reached the file";
    EXPECT_EQ(save->GetInt("KeyGold", 0), 50);

    ASSERT_TRUE(save->DeleteFile());
    EXPECT_FALSE(save->FileExists());
    // SQLite keeps these files beside a database in WAL mode. One left behind could be taken as
    // belonging to a new save of the same name.
    for (const char* side : {"-wal", "-shm"}) {
        EXPECT_FALSE(std::filesystem::exists(SavePath().string() + side)) << side;
    }
    EXPECT_EQ(save->GetInt("KeyGold", 100), 100) << "the same object reads defaults after the delete";
    // The store must create a new file here, because the one it had open is gone.
    ASSERT_TRUE(save->SetInt("KeyJemCoin", 5));
    save = Open();
    EXPECT_EQ(save->GetInt("KeyJemCoin", 0), 5);
    EXPECT_FALSE(save->HasKey("KeyGold")) << "a new save starts empty";
    EXPECT_TRUE(m_log.entries.empty());
}

// The return value of the function decides the batch: true keeps every change, false drops them
// all, and Transact returns whether they were kept.
TEST_F(SaveFileTest, TransactWritesAllKeysOrNone) {
    auto save = Open();
    ASSERT_TRUE(save->SetInt("KeyGold", 10));
    bool committed = save->Transact([&] {
        bool ok = save->SetInt("KeyGold", 20) && save->SetRecords("KeyChar", std::vector<Stamp>{{1, true}});
        EXPECT_EQ(save->GetInt("KeyGold", 0), 20) << "reads inside the batch see its changes";
        // A nested batch joins the outer one.
        ok = ok && save->Transact([&] { return save->SetBool("KeyFirstParty", false); });
        return ok;
    });
    EXPECT_TRUE(committed);

    // The batch overwrites, deletes and adds a key, so the checks below cover undoing each kind of
    // change.
    bool abandoned = save->Transact([&] {
        save->SetInt("KeyGold", 999);
        save->DeleteKey("KeyChar");
        save->SetInt("KeyNew", 1);
        return false;
    });
    EXPECT_FALSE(abandoned);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "same object" : "after reopening");
        // 20 comes from the committed batch. 10 would mean that it was lost, 999 that the
        // abandoned one got through.
        EXPECT_EQ(save->GetInt("KeyGold", 0), 20);
        EXPECT_EQ(save->GetRecords<Stamp>("KeyChar").size(), 1u);
        EXPECT_FALSE(save->GetBool("KeyFirstParty", true));
        EXPECT_FALSE(save->HasKey("KeyNew"));
        save = Open();
    }
    // DeleteFile returns false inside a batch, and passing that on makes Transact fail too.
    EXPECT_FALSE(save->Transact([&] { return save->DeleteFile(); })) << "no file delete inside a batch";
    EXPECT_TRUE(save->FileExists());
}

TEST_F(SaveFileTest, ReadBytesHoldTheLatestWrites) {
    auto save = Open();
    ASSERT_TRUE(save->SetInt("KeyGold", 1));
    ASSERT_TRUE(save->SetString("KeyName", "ギルド"));
    // The newest write is still only in the WAL; the bytes must hold it anyway.
    std::optional<std::vector<std::uint8_t>> bytes = save->ReadBytes();
    ASSERT_TRUE(bytes.has_value());

    std::filesystem::path copy = m_dir / "copy.sqlite";
    test::WriteFileBytes(copy, *bytes);
    // The copy has no WAL file beside it, so both values must come from the returned bytes alone.
    SaveFile other(copy, m_log.Hook());
    EXPECT_EQ(other.GetInt("KeyGold", 0), 1);
    EXPECT_EQ(other.GetString("KeyName", ""), "ギルド");
    EXPECT_TRUE(m_log.entries.empty());
}

}  // namespace
}  // namespace dg
