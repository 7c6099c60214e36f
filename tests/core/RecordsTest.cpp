/*
 * Checks that each record type keeps the JSON shape a stored save relies on. For every type, a
 * specialisation of a template holds the expected field names, the encoded defaults and a filled
 * sample, and three typed tests compare these with what the record's own field table and the
 * shared codec produce. Two further tests decode literal JSON, so that a mistake made alike in
 * encoding and decoding still shows. No state is shared between the tests.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "core/records/AllCharcterData.h"
#include "core/records/AllMonsterData.h"
#include "core/records/AllWeponData.h"
#include "core/records/CharcterData.h"
#include "core/records/GachaMaster.h"
#include "core/records/ItemData.h"
#include "core/records/MugenPartyKanri.h"
#include "core/records/ST_GET_DATA.h"
#include "core/records/ST_GET_WPN_DATA.h"
#include "core/records/WeponData.h"
#include "platform/storage/RecordFields.h"

namespace dg {
namespace {

using nlohmann::json;

// Fields() returns a tuple of field descriptors. std::apply unpacks it into one parameter pack,
// and the comma fold appends the names strictly left to right, so the result keeps the tuple's
// order.
template <class T>
std::vector<std::string> FieldNames() {
    std::vector<std::string> names;
    std::apply([&](const auto&... f) { (names.emplace_back(f.name), ...); }, T::Fields());
    return names;
}

// Per record: the field names in their order, the JSON a default-made record encodes to, and a record
// with every field away from its default.
template <class T>
struct Expected;

// The general template is only declared, so a record type without a specialisation like this one
// fails to compile instead of going untested.
template <>
struct Expected<CharcterData> {
    // The order counts as well as the spelling, because the names are compared as a vector.
    static std::vector<std::string> Names() {
        return {"m_ID",   "m_SlotUse1", "m_SlotUse2", "m_SlotUse3", "m_SlotUse4", "m_SlotUse5", "m_Job",
                "m_Rare", "m_Idx",      "m_LV",       "m_Mult",     "m_Zokusei",  "m_WeponId",  "m_Colect",
                "m_Lock", "m_HPP",      "m_ATKP",     "m_VITP",     "m_SPDP"};
    }
    // The id defaults are the four-letter string "null", not a JSON null. Number fields start at
    // -1, except the last four, which start at 0.
    static const char* Defaults() {
        return R"({"m_ID":"null","m_SlotUse1":false,"m_SlotUse2":false,"m_SlotUse3":false,"m_SlotUse4":false,
                   "m_SlotUse5":false,"m_Job":-1,"m_Rare":-1,"m_Idx":-1,"m_LV":-1,"m_Mult":-1,"m_Zokusei":-1,
                   "m_WeponId":"null","m_Colect":false,"m_Lock":false,"m_HPP":0,"m_ATKP":0,"m_VITP":0,"m_SPDP":0})";
    }
    // The values are positional and match Names() one for one: after the five slot flags come
    // m_Job 3, m_Rare 2, m_Idx 7 and m_LV 55. Neighbours of the same type, such as m_HPP to
    // m_SPDP, could trade places without a compile error.
    static CharcterData Sample() {
        return {"a1b2", true, false,  true, false, true, 3,  2,  7, 55,
                12,     4,    "zz09", true, true,  10,   20, 30, 40};
    }
};

template <>
struct Expected<WeponData> {
    static std::vector<std::string> Names() {
        return {"m_ID", "m_Rare", "m_Idx", "m_LV", "m_Use", "m_Colect", "m_Lock"};
    }
    static const char* Defaults() {
        return R"({"m_ID":"null","m_Rare":-1,"m_Idx":-1,"m_LV":-1,"m_Use":false,"m_Colect":false,"m_Lock":false})";
    }
    static WeponData Sample() { return {"0000", 3, 40, 100, true, true, true}; }
};

template <>
struct Expected<ItemData> {
    static std::vector<std::string> Names() { return {"m_ID", "m_Idx", "m_UseRenkinSlot", "m_Colect"}; }
    static const char* Defaults() {
        return R"({"m_ID":"null","m_Idx":-1,"m_UseRenkinSlot":-1,"m_Colect":false})";
    }
    static ItemData Sample() { return {"qq7r", 20, 2, true}; }
};

template <>
struct Expected<ST_GET_DATA> {
    static std::vector<std::string> Names() { return {"rare", "idx", "kakutei"}; }
    static const char* Defaults() { return R"({"rare":0,"idx":0,"kakutei":false})"; }
    static ST_GET_DATA Sample() { return {3, 79, true}; }
};

template <>
struct Expected<ST_GET_WPN_DATA> {
    static std::vector<std::string> Names() { return {"rare", "idx", "lv"}; }
    static const char* Defaults() { return R"({"rare":0,"idx":0,"lv":0})"; }
    static ST_GET_WPN_DATA Sample() { return {2, 21, 100}; }
};

template <>
struct Expected<AllCharcterData> {
    static std::vector<std::string> Names() { return {"m_Job", "m_Rare", "m_Idx"}; }
    static const char* Defaults() { return R"({"m_Job":-1,"m_Rare":-1,"m_Idx":-1})"; }
    static AllCharcterData Sample() { return {4, 1, 9}; }
};

template <>
struct Expected<AllMonsterData> {
    static std::vector<std::string> Names() { return {"m_Set", "m_Idx", "m_Zokusei"}; }
    static const char* Defaults() { return R"({"m_Set":false,"m_Idx":-1,"m_Zokusei":-1})"; }
    static AllMonsterData Sample() { return {true, 360, 5}; }
};

template <>
struct Expected<AllWeponData> {
    static std::vector<std::string> Names() { return {"m_Rare", "m_Idx"}; }
    static const char* Defaults() { return R"({"m_Rare":-1,"m_Idx":-1})"; }
    static AllWeponData Sample() { return {0, 3}; }
};

template <>
struct Expected<GachaMaster> {
    static std::vector<std::string> Names() { return {"Name", "SubName", "Pick", "ID", "Per"}; }
    static const char* Defaults() { return R"({"Name":"","SubName":"","Pick":[],"ID":[],"Per":[]})"; }
    // Per runs parallel to ID, so both hold four entries: row 40 weighs 85 beside three rows of 5,
    // which makes 100. The Japanese text also takes non-ASCII strings through the round trip.
    static GachaMaster Sample() {
        return {"ピックアップ", "期間限定", {1, 2, 3}, {1, 2, 3, 40}, {5, 5, 5, 85}};
    }
};

template <>
struct Expected<MugenPartyKanri> {
    static std::vector<std::string> Names() {
        return {"Name", "LV", "HP", "ATK", "VIT", "SPD", "WPN_Name", "WPN_RARE", "WPN_IDX", "WPN_LV"};
    }
    static const char* Defaults() {
        return R"({"Name":"","LV":0,"HP":0,"ATK":0,"VIT":0,"SPD":0.0,"WPN_Name":"","WPN_RARE":0,"WPN_IDX":0,"WPN_LV":0})";
    }
    // 1.25 is exact in binary, so SPD survives the trip through decimal text and compares equal
    // without a tolerance. The weapon numbers use -1 because their default here is 0.
    static MugenPartyKanri Sample() { return {"戦士", 100, 0, 812, 340, 1.25f, "なし", -1, -1, -1}; }
};

// Holds nothing itself; it only gives the typed tests a fixture to be instantiated with each
// record type.
template <class T>
class RecordsTest : public testing::Test {};

using Records = testing::Types<CharcterData, WeponData, ItemData, ST_GET_DATA, ST_GET_WPN_DATA,
                               AllCharcterData, AllMonsterData, AllWeponData, GachaMaster, MugenPartyKanri>;
// Runs every typed test below once for each type in Records. A new record needs an entry in that
// list as well as its own Expected.
TYPED_TEST_SUITE(RecordsTest, Records);

TYPED_TEST(RecordsTest, FieldsAreNamedAndOrderedAsStored) {
    EXPECT_EQ(FieldNames<TypeParam>(), Expected<TypeParam>::Names());
}

// Objects in nlohmann::json compare by key and value whatever order the keys were written in, so
// this test says nothing about field order; the name test above covers that.
TYPED_TEST(RecordsTest, FreshRecordHoldsItsDefaults) {
    EXPECT_EQ(EncodeRecord(TypeParam{}), json::parse(Expected<TypeParam>::Defaults()));
}

TYPED_TEST(RecordsTest, ListRoundTripsThroughJson) {
    // The filled record comes first and a default one second, so the list also shows that values
    // of one entry do not leak into the next.
    const std::vector<TypeParam> list = {Expected<TypeParam>::Sample(), TypeParam{}};
    // If both were equal, a decoder that left every field at its default would still pass the
    // comparison below.
    ASSERT_FALSE(list[0] == list[1]) << "the sample must differ from the defaults";
    const json encoded = EncodeRecords(list);
    // Stored as text and read back, as the save file does.
    std::vector<TypeParam> decoded;
    // Dumping and parsing again drops the in-memory number types, so the decoder sees only what
    // the text can carry.
    ASSERT_TRUE(DecodeRecords(json::parse(encoded.dump()), decoded));
    EXPECT_EQ(decoded, list);
}

// A list written by an earlier build, with the exact keys a stored save holds.
TEST(RecordsJsonTest, StoredCharacterListReadsBack) {
    // The keys are spelled out here on purpose: a round trip would still pass if a key were
    // renamed for writing and reading alike, while this text would no longer fill the field.
    const json stored =
        json::parse(R"([{"m_ID":"k3x9","m_SlotUse1":true,"m_SlotUse2":false,"m_SlotUse3":false,
        "m_SlotUse4":false,"m_SlotUse5":false,"m_Job":2,"m_Rare":3,"m_Idx":12,"m_LV":45,"m_Mult":5,"m_Zokusei":0,
        "m_WeponId":"w001","m_Colect":false,"m_Lock":true,"m_HPP":1,"m_ATKP":2,"m_VITP":3,"m_SPDP":4}])");
    std::vector<CharcterData> box;
    ASSERT_TRUE(DecodeRecords(stored, box));
    // An assertion and not an expectation, because indexing box[0] in an empty vector would be
    // undefined.
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].m_ID, "k3x9");
    EXPECT_TRUE(box[0].m_SlotUse1);
    EXPECT_EQ(box[0].m_Job, 2);
    EXPECT_EQ(box[0].m_Rare, 3);
    EXPECT_EQ(box[0].m_Idx, 12);
    EXPECT_EQ(box[0].m_LV, 45);
    EXPECT_EQ(box[0].m_Mult, 5);
    EXPECT_EQ(box[0].m_WeponId, "w001");
    EXPECT_TRUE(box[0].m_Lock);
    EXPECT_EQ(box[0].m_SPDP, 4);
}

TEST(RecordsJsonTest, GatyaMasterTitleDataParses) {
    const json title = json::parse(R"([
        {"Name":"ピックアップガチャ","SubName":"UR確率アップ！","Pick":[3,7,11],"ID":[3,7,11,20],"Per":[10,10,10,70]},
        {"Name":"炎のガチャ","SubName":"","Pick":[1],"ID":[1,2],"Per":[50,50]}])");
    std::vector<GachaMaster> banners;
    ASSERT_TRUE(DecodeRecords(title, banners));
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0].Name, "ピックアップガチャ");
    EXPECT_EQ(banners[0].Pick, (std::vector<int>{3, 7, 11}));
    EXPECT_EQ(banners[0].Per, (std::vector<int>{10, 10, 10, 70}));
    // The second banner has lists of another length than the first, so entries left over from the
    // first would show here.
    EXPECT_EQ(banners[1].ID, (std::vector<int>{1, 2}));
    // A banner whose weights are not numbers is refused as a whole, not half read.
    std::vector<GachaMaster> bad;
    // Name is valid in this row and only Per has the wrong element type, so the empty list below
    // shows that the readable part was not kept either.
    EXPECT_FALSE(DecodeRecords(json::parse(R"([{"Name":"x","Per":["a"]}])"), bad));
    EXPECT_TRUE(bad.empty());
}

}  // namespace
}  // namespace dg
