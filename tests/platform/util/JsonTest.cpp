/*
 * Checks how lists of plain structs are read from JSON text and written back. A struct takes part
 * by offering Fields(), which pairs each JSON key with a member. ParseRecords returns either the
 * filled list or an error text, so the tests look at Ok() before they touch the value.
 * WriteRecords produces one compact line that ParseRecords must accept again.
 */
#include "platform/util/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace dg {
namespace {

// Shaped like the banner list and the published endless party.
struct Banner {
    std::string Name;
    std::string SubName;
    std::vector<int> Pick;
    std::vector<int> ID;
    std::vector<int> Per;

    // The keys are spelled out here because C++ cannot list a struct's members by itself. A member
    // left out of this table would take no part in reading or writing.
    static constexpr auto Fields() {
        return std::make_tuple(Field("Name", &Banner::Name), Field("SubName", &Banner::SubName),
                               Field("Pick", &Banner::Pick), Field("ID", &Banner::ID),
                               Field("Per", &Banner::Per));
    }
    bool operator==(const Banner&) const = default;
};

struct Member {
    std::string Name;
    int LV = 0;
    int HP = 0;
    int ATK = 0;
    int VIT = 0;
    float SPD = 0;
    std::string WPN_Name;
    // The -1 defaults differ from what zeroing would give, so a test can tell a field that was
    // left alone from one that was set to 0.
    int WPN_RARE = -1;
    int WPN_IDX = -1;
    int WPN_LV = -1;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Name", &Member::Name), Field("LV", &Member::LV),
                               Field("HP", &Member::HP), Field("ATK", &Member::ATK),
                               Field("VIT", &Member::VIT), Field("SPD", &Member::SPD),
                               Field("WPN_Name", &Member::WPN_Name), Field("WPN_RARE", &Member::WPN_RARE),
                               Field("WPN_IDX", &Member::WPN_IDX), Field("WPN_LV", &Member::WPN_LV));
    }
    // Equality compares every member, the float exactly, so a single lost digit in the text fails
    // the round trip.
    bool operator==(const Member&) const = default;
};

TEST(Json, ReadsABannerList) {
    const std::string text = R"([
        {"Name": "ピックアップ召喚", "SubName": "期間限定", "Pick": [3, 7], "ID": [3, 7, 12], "Per": [50, 30, 20]},
        {"Name": "second", "SubName": "", "Pick": [], "ID": [1], "Per": [100]}
    ])";
    const auto result = Json::ParseRecords<Banner>(text);
    ASSERT_TRUE(result.Ok()) << result.error;
    ASSERT_EQ(result.value->size(), 2u);
    const Banner& first = (*result.value)[0];
    EXPECT_EQ(first.Name, "ピックアップ召喚");
    EXPECT_EQ(first.SubName, "期間限定");
    EXPECT_EQ(first.Pick, (std::vector<int>{3, 7}));
    EXPECT_EQ(first.ID, (std::vector<int>{3, 7, 12}));
    EXPECT_EQ(first.Per, (std::vector<int>{50, 30, 20}));
    EXPECT_EQ((*result.value)[1].Per, std::vector<int>{100});
}

TEST(Json, APartyWrittenReadsBackTheSameAndCompact) {
    // The rows cover what writing can spoil: non-ASCII text, a quote and a backslash that need
    // escaping, empty strings, negative numbers, and floats such as 0.1f with no exact decimal or
    // binary match.
    const std::vector<Member> party = {
        {"アーサー", 12, 0, 340, 120, 1.5f, "聖剣", 3, 4, 100},
        {"リム", 99, 0, 1200, 800, 0.1f, "なし", -1, -1, -1},
        {"a\"quote\\", 1, 0, 1, 1, 2.45f, "", 0, 0, 1},
        {"", 0, 0, 0, 0, 0.0f, "なし", -1, -1, -1},
    };
    const std::string text = Json::WriteRecords(party);
    // No sample string holds a line break or a colon followed by a space, so finding either would
    // mean the writer added layout.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find(": "), std::string::npos);
    EXPECT_EQ(text.rfind("[{", 0), 0u);
    EXPECT_NE(text.find(R"("LV":12)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("WPN_Name":"なし")"), std::string::npos) << text;

    const auto back = Json::ParseRecords<Member>(text);
    ASSERT_TRUE(back.Ok()) << back.error;
    EXPECT_EQ(*back.value, party);  // floats included, bit for bit
}

TEST(Json, MissingFieldsKeepDefaultsAndAnEmptyListIsAList) {
    const auto one = Json::ParseRecords<Member>(R"([{"Name":"x","LV":3}])");
    ASSERT_TRUE(one.Ok()) << one.error;
    EXPECT_EQ((*one.value)[0].LV, 3);
    EXPECT_EQ((*one.value)[0].WPN_LV, -1);

    const auto none = Json::ParseRecords<Banner>("[]");
    ASSERT_TRUE(none.Ok());
    EXPECT_TRUE(none.value->empty());  // whether an empty list is usable is the caller's call

    // An int field accepts no fraction; a float field takes an integer.
    const auto whole = Json::ParseRecords<Member>(R"([{"SPD":2}])");
    ASSERT_TRUE(whole.Ok()) << whole.error;
    EXPECT_EQ((*whole.value)[0].SPD, 2.0f);
}

TEST(Json, MalformedInputIsAnErrorValue) {
    // 10,000 open brackets would make a parser that recurses without a limit use up the stack; the
    // outcome has to be an ordinary error.
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    const std::string cases[] = {
        "",
        "not json",
        "[1, 2",
        "[{}] trailing",
        "[{\"Name\": \"x\",}]",     // trailing comma
        "// c\n[]",                 // comments
        R"({"Name":"x"})",          // an object, not an array
        R"("text")",                //
        "[1]",                      // an entry that is not an object
        "[{}, null]",               //
        R"([{"Name": 5}])",         // wrong types
        R"([{"Pick": [1, "2"]}])",  //
        R"([{"Pick": [1.5]}])",     //
        R"([{"Pick": 1}])",         //
        R"([{"ID": null}])",        //
        "[{\"Name\": \"\xFF\"}]",   // not UTF-8
        deep,                       // nested far too deep for a banner, and not one
    };
    // One bad entry fails the whole list, as "[{}, null]" shows, and each failure must bring a
    // message. The printed text is cut to 40 bytes because the nested case is 20,000 long.
    for (const std::string& text : cases) {
        const auto result = Json::ParseRecords<Banner>(text);
        EXPECT_FALSE(result.Ok()) << text.substr(0, 40);
        EXPECT_FALSE(result.error.empty()) << text.substr(0, 40);
    }
    const auto plain = Json::Parse("{oops");
    EXPECT_FALSE(plain.Ok());
    EXPECT_FALSE(plain.error.empty());
    // Parse accepts any well-formed document, here an object with mixed values and outer spaces;
    // the demand for an array of objects belongs to ParseRecords.
    EXPECT_TRUE(Json::Parse(" {\"a\": [1, 2.5, true, null]} ").Ok());
}

TEST(Json, WritingBadUtf8ReplacesItInsteadOfFailing) {
    const std::vector<Member> party = {{"bad\xFF", 1, 0, 0, 0, 1.0f, "なし", -1, -1, -1}};
    const std::string text = Json::WriteRecords(party);
    // EF BF BD is U+FFFD, the replacement character, in UTF-8. The name is changed for good, but
    // the rest of the record survives and the text stays readable.
    EXPECT_NE(text.find("bad\xEF\xBF\xBD"), std::string::npos) << text;
    EXPECT_TRUE(Json::ParseRecords<Member>(text).Ok());
}

}  // namespace
}  // namespace dg
