/*
 * Pins down the text helpers with tables of inputs and exact expected outputs, covering UTF-16
 * counting and cutting of UTF-8 text, number formatting, and conversion of doubles to int. Two
 * tests go beyond tables: one tries every cut length on a mixed string, the other formats floats
 * built from pseudo-random bits and parses them back. The cut tests lean on the length function,
 * so a miscount there can show up as a failing cut as well.
 */
#include "platform/util/TextUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "platform/util/Pcg32.h"

namespace dg {
namespace {

// U+1F600, a surrogate pair in UTF-16.
const std::string EMOJI = "\xF0\x9F\x98\x80";

TEST(TextUtil, Utf16LengthCountsPairsTwiceAndBadBytesOnce) {
    struct Case {
        std::string text;
        std::size_t units;
        // Defaults to true, so only the malformed rows spell it out.
        bool wellFormed = true;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"ギルド", 3},                   // 3-byte sequences
        {"é", 1},                        // 2-byte sequence
        {EMOJI, 2},                      //
        {"a" + EMOJI + "b", 4},          //
        {"\xFF", 1, false},              // not a lead byte
        {"\xE3\x82", 2, false},          // a sequence cut short: two lone bytes
        {"\xED\xA0\x80", 3, false},      // an encoded surrogate is not well-formed UTF-8
        {"\xC0\xAF", 2, false},          // overlong
        {"\xF4\x90\x80\x80", 4, false},  // past U+10FFFF
        {"a\x80", 2, false},             // a lone continuation byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextUtil::Utf16Length(c.text), c.units) << c.text;
        // The strict count agrees on well-formed text and refuses the rest.
        EXPECT_EQ(TextUtil::Utf16LengthIfWellFormed(c.text),
                  c.wellFormed ? std::optional<std::size_t>(c.units) : std::nullopt)
            << c.text;
    }
}

TEST(TextUtil, Utf16CutKeepsWholeCharactersAndPairs) {
    struct Case {
        std::string text;
        // The limit is in UTF-16 units while the strings hold UTF-8 bytes: ten units of the first
        // row are ten kana and kanji, or thirty bytes.
        std::size_t units;
        std::string cut;
    };
    const Case cases[] = {
        {"ドラゴンと勇者たちのギルドです", 10, "ドラゴンと勇者たちの"},
        {"abcdefghi" + EMOJI, 10, "abcdefghi"},  // the pair would straddle the limit: left out
        {"abcdefgh" + EMOJI + "x", 10, "abcdefgh" + EMOJI},
        {EMOJI + EMOJI + EMOJI, 3, EMOJI},
        {EMOJI, 1, ""},
        {"あいう", 0, ""},
        {"ab", 10, "ab"},
        {"ギ\xFF"
         "ル",
         2, "ギ\xFF"},  // a lone bad byte is one unit and kept as it is
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextUtil::Utf16Cut(c.text, c.units), c.cut) << c.text << " @" << c.units;
    }
}

TEST(TextUtil, EveryCutIsAPrefixOfWholeSequencesAtMostOneUnitShort) {
    const std::string text = "名" + EMOJI + "a" + EMOJI + EMOJI + "é^A" + "\xFF" + "ド";
    const std::size_t total = TextUtil::Utf16Length(text);
    // Runs one past the total so that a limit beyond the end is covered too; there the whole text
    // must come back.
    for (std::size_t n = 0; n <= total + 1; ++n) {
        const std::string cut = TextUtil::Utf16Cut(text, n);
        ASSERT_EQ(text.compare(0, cut.size(), cut), 0) << n;
        const std::size_t units = TextUtil::Utf16Length(cut);
        EXPECT_LE(units, n);
        // For n = 2 the first character takes one unit and the emoji needs two more, so the cut
        // stops at 1 unit, and 1 + 1 still reaches 2. A cut two units short would fail.
        EXPECT_GE(units + 1, std::min(n, total)) << "only a straddling pair may be left out, at " << n;
        // The cut ends on a sequence boundary: what is left starts a sequence (not a continuation
        // byte), so the two halves count exactly as the whole.
        EXPECT_EQ(units + TextUtil::Utf16Length(std::string_view(text).substr(cut.size())), total) << n;
    }
}

// The sign stays outside the grouping, so -999 gets no comma. The int64 minimum is the hard row:
// its magnitude is one more than the int64 maximum, so it cannot be negated within the type.
TEST(TextUtil, FormatN0GroupsByThousands) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {-999, "-999"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {std::numeric_limits<int>::max(), "2,147,483,647"},
        {std::numeric_limits<int>::min(), "-2,147,483,648"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextUtil::FormatN0(c.value), c.text);
    }
}

// Rounding goes by the exact binary value, not by the decimal written in the source. Float rows
// widen to double without change, which is why 0.35f falls below its tie and gives 0.3. A negative
// count of decimals acts as zero, missing places are padded with zeros, and a result that rounds
// to zero loses its minus sign.
TEST(TextUtil, FormatFixedRoundsTheStoredValueHalfAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {1.25, 1, "1.3"},     // an exact tie: away from zero (ties-to-even would say 1.2)
        {0.35f, 1, "0.3"},    // the float is 0.3499999940...: below the tie
        {0.05f, 1, "0.1"},    // 0.0500000007...: above it
        {2.45f, 1, "2.5"},    // 2.4500000476...: above it
        {-1.25, 1, "-1.3"},   //
        {0.125, 2, "0.13"},   //
        {2.5, 0, "3"},        //
        {-2.5, 0, "-3"},      //
        {0.5, 0, "1"},        //
        {2.45f, 3, "2.450"},  // "f3"
        {1.5f, 1, "1.5"},     //
        {15.0f, 1, "15.0"},   //
        {1.0 / 3.0, 3, "0.333"},
        {12.3456, 0, "12"},
        {0.0, 1, "0.0"},
        {-0.0, 1, "0.0"},
        {-0.01, 1, "0.0"},  // no "-0.0"
        {1234567.0, 1, "1234567.0"},
        {5.0, -3, "5"},
        {nan, 1, "NaN"},
        {inf, 1, "Infinity"},
        {-inf, 2, "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextUtil::FormatFixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
    }
}

// Unlike the fixed format, negative zero keeps its sign here. The rows also fix where the notation
// switches: 1e14 and 1e-5 are written out, 1e15 and 1.5e-7 take an exponent of at least two
// digits. 123456789 is stored as the float 123456792, and 123456790 is the text with the fewest
// significant digits that still reads back as it.
TEST(TextUtil, FormatDefaultGivesTheShortestRoundTripText) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {1.5f, "1.5"},
        {2.0f, "2"},
        {0.1f, "0.1"},
        {59.94f, "59.94"},
        {1330.0001f, "1330.0001"},
        {-2.75f, "-2.75"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {0.0001f, "0.0001"},
        {1e-5f, "0.00001"},
        {1.5e-7f, "1.5E-07"},
        {123456789.0f, "123456790"},
        {1e14f, "100000000000000"},
        {1e15f, "1E+15"},
        {1e20f, "1E+20"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextUtil::FormatDefault(c.value), c.text);
    }

    // Whatever the bits, the text reads back as the same float.
    Pcg32 bits(1);
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t raw = bits.NextU32();
        float f = 0;
        // Copying the bytes reinterprets the bits as a float without breaking the aliasing rules,
        // and reaches subnormals and both signs.
        std::memcpy(&f, &raw, sizeof f);
        // Infinities and NaNs have their own rows above, and a NaN's payload bits could not
        // survive being written as text.
        if (!std::isfinite(f)) {
            continue;
        }
        const std::string text = TextUtil::FormatDefault(f);
        const float back = std::strtof(text.c_str(), nullptr);
        // Compares bits because == would accept 0 for -0 and hide a lost sign.
        ASSERT_EQ(std::memcmp(&back, &f, sizeof f), 0) << text;
    }
}

// The padding counts digits and not the sign, so -5 becomes -05. Longer numbers are kept whole
// rather than cut to two digits.
TEST(TextUtil, TwoDigitsPadsClockFields) {
    EXPECT_EQ(TextUtil::TwoDigits(0), "00");
    EXPECT_EQ(TextUtil::TwoDigits(5), "05");
    EXPECT_EQ(TextUtil::TwoDigits(59), "59");
    EXPECT_EQ(TextUtil::TwoDigits(123), "123");
    EXPECT_EQ(TextUtil::TwoDigits(-5), "-05");
    EXPECT_EQ(TextUtil::TwoDigits(std::numeric_limits<int>::min()), "-2147483648");
}

// The order matters because converting a double outside the int range is undefined behaviour in
// C++. 2147483646.9 is still in range and only loses its fraction, while 2147483647.5 is held at
// the maximum. NaN compares false with every bound, so clamping alone would not catch it; its
// result is fixed at 0.
TEST(TextUtil, TruncToIntClampsThenTruncatesTowardZero) {
    struct Case {
        double value;
        int result;
    };
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.99999, 0},
        {-0.5, 0},
        {2147483646.9, 2147483646},
        {2147483647.5, MAX},
        {1e10, MAX},
        {inf, MAX},
        {-2147483648.9, MIN},
        {-1e10, MIN},
        {-inf, MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextUtil::TruncToInt(c.value), c.result) << c.value;
    }
}

}  // namespace
}  // namespace dg
