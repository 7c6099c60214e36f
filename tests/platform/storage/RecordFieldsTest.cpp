/*
 * Converts a small record to JSON and back through its Fields list, which pairs each stored name
 * with a member. The tests fix how floats are printed, which JSON values are refused, and what
 * happens to the target when a decode fails or a field is absent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/RecordFields.h"

namespace dg {
namespace {

struct Sample {
    int m_Level = 1;
    float m_Rate = 0.0f;
    std::string m_ID = "null";
    std::vector<int> m_List;
    static constexpr auto Fields() {
        return std::make_tuple(Field("m_Level", &Sample::m_Level), Field("m_Rate", &Sample::m_Rate),
                               Field("m_ID", &Sample::m_ID), Field("m_List", &Sample::m_List));
    }
};

TEST(RecordFields, FloatsAreWrittenAsTheirShortestDecimal) {
    Sample s;
    s.m_Rate = 0.1f;
    // Widened to double, 0.1f would print as 0.10000000149011612. The keys come out in
    // alphabetical order because nlohmann::json sorts its objects, not in the order of Fields.
    EXPECT_EQ(EncodeRecord(s).dump(), R"({"m_ID":"null","m_Level":1,"m_List":[],"m_Rate":0.1})");
    Sample back;
    ASSERT_TRUE(DecodeRecord(EncodeRecord(s), back));
    EXPECT_EQ(back.m_Rate, 0.1f);
}

TEST(RecordFields, DecodingRejectsWrongTypesAndIntegersThatDoNotFit) {
    struct Case {
        const char* json;
        bool ok;
    };
    // An int ends at 2147483647, so 3000000000 does not fit, and 1e39 is beyond the float maximum
    // of about 3.4e38. A whole number is accepted for a float field.
    const Case cases[] = {
        {R"({"m_Level":5})", true},
        {R"({"m_Level":3000000000})", false},
        {R"({"m_Level":-3000000000})", false},
        {R"({"m_Level":"5"})", false},
        {R"({"m_List":[1,"x"]})", false},
        {R"({"m_Rate":2})", true},
        {R"({"m_Rate":1e39})", false},
        {R"({"m_Rate":null})", false},
        {R"([1,2])", false},
    };
    for (const auto& c : cases) {
        Sample s;
        // Differs from the default of 1, so a decode that reset the record before failing would be
        // noticed.
        s.m_Level = 7;
        EXPECT_EQ(DecodeRecord(nlohmann::json::parse(c.json), s), c.ok) << c.json;
        if (!c.ok) {
            EXPECT_EQ(s.m_Level, 7) << "a failed decode leaves the target untouched: " << c.json;
        }
    }
}

TEST(RecordFields, MissingFieldsKeepTheirDefaults) {
    Sample s;
    ASSERT_TRUE(DecodeRecord(nlohmann::json::parse(R"({"m_Level":9})"), s));
    EXPECT_EQ(s.m_Level, 9);
    EXPECT_EQ(s.m_ID, "null");
}

}  // namespace
}  // namespace dg
