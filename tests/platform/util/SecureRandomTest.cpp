/*
 * Checks random text and bounded random numbers by properties that hold for every draw, since the
 * values themselves cannot be predicted. Both calls return an optional, so a refused request is
 * told apart from an empty or zero result.
 */
#include "platform/util/SecureRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace dg {
namespace {

TEST(SecureRandom, TextHasTheLengthAndOnlyAlphabetCharacters) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const auto a = SecureRandom::Text(alphabet, 32);
    const auto b = SecureRandom::Text(alphabet, 32);
    ASSERT_TRUE(a.has_value());
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(a->size(), 32u);
    EXPECT_EQ(a->find_first_not_of(alphabet), std::string::npos);
    // 36^32 outcomes: equal texts would mean the source is not random at all.
    EXPECT_NE(*a, *b);

    // Every character of a small alphabet turns up, none from outside it.
    const auto digits = SecureRandom::Text("0123456789", 2000);
    ASSERT_TRUE(digits.has_value());
    // With 2000 uniform draws, a given digit is missing with probability 0.9^2000, so a failure
    // here points to the generator and not to bad luck.
    for (char c = '0'; c <= '9'; ++c) {
        EXPECT_NE(digits->find(c), std::string::npos) << c;
    }
    EXPECT_EQ(digits->find_first_not_of("0123456789"), std::string::npos);
}

TEST(SecureRandom, EdgeCasesAreValuesNotSurprises) {
    // The result must hold a value to equal a string, so this also proves that zero length
    // succeeds even with no alphabet.
    EXPECT_EQ(SecureRandom::Text("", 0), std::string());
    EXPECT_EQ(SecureRandom::Text("abc", 0), std::string());
    EXPECT_FALSE(SecureRandom::Text("", 5).has_value());
    EXPECT_EQ(SecureRandom::Text("x", 4), std::string("xxxx"));
    EXPECT_FALSE(SecureRandom::Uniform(0).has_value());
    EXPECT_EQ(SecureRandom::Uniform(1), 0u);
}

TEST(SecureRandom, UniformStaysBelowItsBoundAndCoversIt) {
    std::array<int, 10> seen{};
    for (int i = 0; i < 5000; ++i) {
        const auto v = SecureRandom::Uniform(10);
        ASSERT_TRUE(v.has_value());
        // Must stop the test on failure, because the value indexes the ten-element array next.
        ASSERT_LT(*v, 10u);
        ++seen[*v];
    }
    for (int count : seen) {
        EXPECT_GT(count, 0);
    }
}

}  // namespace
}  // namespace dg
