/*
 * Pins down a calendar clock stored as one count of 100-nanosecond ticks from the start of year 1,
 * and the signed tick span that goes with it. The tests build instants from calendar parts, Unix
 * milliseconds or tick text, move them with the Add methods and spans, and compare the result with
 * a second instant built directly from its parts. Subtracting two instants gives a TimeSpan, whose
 * whole parts and fractional totals are checked separately. Results past either end of the range
 * are expected to stop at that end instead of wrapping, and a NaN amount counts as no change.
 */
#include "platform/util/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "platform/util/TextUtil.h"

namespace dg {

// Readable failures: "2024-02-29 00:00:00".
static void PrintTo(const DateTime& t, std::ostream* os) {
    *os << t.Year() << '-' << TextUtil::TwoDigits(t.Month()) << '-' << TextUtil::TwoDigits(t.Day()) << ' '
        << TextUtil::TwoDigits(t.Hour()) << ':' << TextUtil::TwoDigits(t.Minute()) << ':'
        << TextUtil::TwoDigits(t.Second()) << " (" << t.Ticks() << ")";
}

namespace {

TEST(DateTime, CalendarPartsOfALiteral) {
    const DateTime t(2024, 2, 28, 23, 5, 9);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 28);
    EXPECT_EQ(t.Hour(), 23);
    EXPECT_EQ(t.Minute(), 5);
    EXPECT_EQ(t.Second(), 9);
    EXPECT_EQ(t.Weekday(), DayOfWeek::Wednesday);

    // These three fix the scale itself: tick 0 is midnight on 0001-01-01. A second has 10,000,000
    // ticks, so the last second of 9999 starts 9,999,999 ticks before MAX_TICKS, which is
    // therefore the final tick of that year.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UNIX_EPOCH_TICKS);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks(), DateTime::MAX_TICKS - 9'999'999);
}

// Each case adds a signed number of hours to a start and expects the carry to run through day,
// month and year. The February rows differ in the year alone, so a wrong leap rule fails on
// exactly one of them.
TEST(DateTime, AddingCrossesMonthYearAndLeapDayBoundaries) {
    struct Case {
        DateTime start;
        double hours;
        DateTime expected;
    };
    const Case cases[] = {
        {DateTime(2024, 2, 28, 23), 1, DateTime(2024, 2, 29)},      // leap year
        {DateTime(2023, 2, 28, 23), 1, DateTime(2023, 3, 1)},       // common year
        {DateTime(2000, 2, 28, 23), 1, DateTime(2000, 2, 29)},      // divisible by 400: leap
        {DateTime(1900, 2, 28, 23), 1, DateTime(1900, 3, 1)},       // divisible by 100: not
        {DateTime(2026, 12, 31), 9, DateTime(2026, 12, 31, 9)},     //
        {DateTime(2026, 12, 31, 20), 9, DateTime(2027, 1, 1, 5)},   // into the new year
        {DateTime(2024, 4, 30, 18), 9, DateTime(2024, 5, 1, 3)},    // a 30-day month
        {DateTime(2024, 3, 1), -1, DateTime(2024, 2, 29, 23)},      // backwards over the leap day
        {DateTime(2027, 1, 1, 5), -9, DateTime(2026, 12, 31, 20)},  //
        {DateTime(2024, 1, 1), 24 * 366, DateTime(2025, 1, 1)},     // a whole leap year
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.start.AddHours(c.hours), c.expected);
    }
    // One small unit is enough to carry through every larger one, whether it comes from an Add
    // method or from a TimeSpan operator.
    EXPECT_EQ(DateTime(2024, 1, 31, 23, 59, 59).AddSeconds(1), DateTime(2024, 2, 1));
    EXPECT_EQ(DateTime(2024, 12, 31, 23, 59).AddMinutes(1), DateTime(2025, 1, 1));
    EXPECT_EQ(DateTime(2024, 12, 31, 23, 59, 59) + TimeSpan::FromSeconds(1), DateTime(2025, 1, 1));
    EXPECT_EQ(DateTime(2025, 1, 1) - TimeSpan::FromDays(1), DateTime(2024, 12, 31));
}

// Parts outside their usual range are carried, not refused. Month 13 is January of the next year
// and month 0 is December of the year before. Day 30 of February 2023 is two days past the 28th,
// so it lands on March 2; in leap year 2024 it is one day past the 29th and lands on March 1.
TEST(DateTime, OutOfRangePartsRollOver) {
    EXPECT_EQ(DateTime(2024, 13, 1), DateTime(2025, 1, 1));
    EXPECT_EQ(DateTime(2024, 0, 1), DateTime(2023, 12, 1));
    EXPECT_EQ(DateTime(2023, 2, 30), DateTime(2023, 3, 2));
    EXPECT_EQ(DateTime(2024, 2, 30), DateTime(2024, 3, 1));
    EXPECT_EQ(DateTime(2024, 1, 1, 24), DateTime(2024, 1, 2));
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, -1), DateTime(2023, 12, 31, 23, 59, 59));
}

TEST(DateTime, StaysInsideItsRange) {
    const DateTime min = DateTime::FromTicks(DateTime::MIN_TICKS);
    const DateTime max = DateTime::FromTicks(DateTime::MAX_TICKS);
    EXPECT_EQ(min.AddHours(-1), min);
    EXPECT_EQ(max.AddSeconds(1), max);
    // The result of 1e300 seconds fits no 64-bit integer, and converting such a double is
    // undefined in C++, so the limit has to be applied before the conversion.
    EXPECT_EQ(max.AddSeconds(1e300), max);
    EXPECT_EQ(min.AddSeconds(-std::numeric_limits<double>::infinity()), min);
    // NaN compares false with both limits, so a plain clamp would let it through; it must leave
    // the instant where it was.
    EXPECT_EQ(DateTime(2024, 1, 1).AddHours(std::nan("")), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime::FromTicks(-5), min);
    EXPECT_EQ(DateTime(0, 12, 31), min);
    EXPECT_EQ(DateTime(10000, 1, 1), max);
    // With every part at the int maximum, carrying months into years or days into ticks must not
    // overflow on the way to the clamp.
    EXPECT_EQ(DateTime(std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                       std::numeric_limits<int>::max(), std::numeric_limits<int>::max()),
              max);
    EXPECT_EQ(DateTime(2024, 1, std::numeric_limits<int>::min()), min);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(std::numeric_limits<std::int64_t>::max()), max);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(std::numeric_limits<std::int64_t>::min()), min);
    // Just past the calendar's ends in milliseconds, where the ticks would no longer fit 64 bits.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'000'000'000'000'000), max);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1'000'000'000'000'000), min);
    // This value is 9e18 ticks, which still fits 64 bits by itself. Adding the epoch's 6.2e17
    // ticks gives about 9.62e18, past the limit of about 9.22e18, so checking the multiplication
    // alone would not be enough.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(900'000'000'000'000), max);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-900'000'000'000'000), min);
    EXPECT_EQ(max.Year(), 9999);
    EXPECT_EQ(max.Second(), 59);
}

TEST(DateTime, ServerMillisecondsPlusNineHoursIsTheGameClock) {
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0), DateTime(1970, 1, 1));
    // 2024-01-21 15:00:00 UTC: midnight of 2024-01-22 on the game clock.
    const DateTime now = DateTime::FromUnixMilliseconds(1'705'849'200'000).AddHours(9);
    EXPECT_EQ(now, DateTime(2024, 1, 22));
    // Milliseconds are kept.
    const DateTime later = DateTime::FromUnixMilliseconds(1'705'849'200'250);
    // 250 ms is 2,500,000 ticks, so the conversion may not round to whole seconds.
    EXPECT_EQ((later - DateTime(2024, 1, 21, 15)).Ticks(), 250 * TimeSpan::TICKS_PER_MILLISECOND);
    // Before the epoch: one millisecond earlier is the last millisecond of 1969.
    const DateTime before = DateTime::FromUnixMilliseconds(-1);
    // The instant is 23:59:59.999. Rounding the division toward zero would give 1970-01-01
    // 00:00:00 instead, so negative input shows whether the fraction is kept.
    EXPECT_EQ(before.Year(), 1969);
    EXPECT_EQ(before.Month(), 12);
    EXPECT_EQ(before.Day(), 31);
    EXPECT_EQ(before.Hour(), 23);
    EXPECT_EQ(before.Second(), 59);
}

TEST(DateTime, WeekdaysOfKnownDates) {
    struct Case {
        DateTime date;
        DayOfWeek day;
    };
    // Tick 0 falls on a Monday, so the weekday follows from the day number modulo 7: 1970-01-01 is
    // day 719,162, which leaves 3, a Thursday. The rows with a late hour show that the time of day
    // has no influence.
    const Case cases[] = {
        {DateTime(1, 1, 1), DayOfWeek::Monday},
        {DateTime(1970, 1, 1), DayOfWeek::Thursday},
        {DateTime(2000, 1, 1), DayOfWeek::Saturday},
        {DateTime(2023, 8, 21), DayOfWeek::Monday},
        {DateTime(2023, 8, 27, 23, 59, 59), DayOfWeek::Sunday},
        {DateTime(2024, 2, 29), DayOfWeek::Thursday},
        {DateTime(2026, 12, 31, 23), DayOfWeek::Thursday},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.Weekday(), c.day);
    }
}

TEST(DateTime, TicksTextRoundTripsAndRejectsAnythingElse) {
    // Both ends of the range are here, and the last sample carries a part of a second (1,234,567
    // ticks) that a text of whole seconds would lose.
    const DateTime samples[] = {DateTime::FromTicks(DateTime::MIN_TICKS),
                                DateTime::FromTicks(DateTime::MAX_TICKS), DateTime(2024, 2, 29, 12, 34, 56),
                                DateTime::FromTicks(DateTime(2026, 12, 31).Ticks() + 1'234'567)};
    for (const DateTime& t : samples) {
        const std::string text = t.ToTicksText();
        const auto back = DateTime::ParseTicksText(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, t);
    }
    // A round trip alone would pass with any reversible format; this fixes the text as plain
    // decimal ticks.
    EXPECT_EQ(DateTime(1970, 1, 1).ToTicksText(), "621355968000000000");

    // The text must be ASCII digits alone and within the range. Signs are refused even where the
    // value would be valid, as in "+5" and "-0", and so are surrounding spaces and digits of other
    // scripts.
    const char* malformed[] = {"",
                               "null",
                               " 1",
                               "1 ",
                               "+5",
                               "-1",
                               "-0",
                               "12a",
                               "1.5",
                               "0x10",
                               "1e10",
                               "٣",
                               "3155378976000000000",    // one past the end
                               "99999999999999999999"};  // past int64
    for (const char* text : malformed) {
        EXPECT_FALSE(DateTime::ParseTicksText(text).has_value()) << '"' << text << '"';
    }
    // Zero is the lowest valid instant, so it must come back as a value and not be mistaken for a
    // failed parse.
    EXPECT_EQ(DateTime::ParseTicksText("0"), DateTime::FromTicks(0));
}

TEST(DateTime, ComparesWholeInstants) {
    const DateTime start(2024, 1, 21);
    const DateTime end(2024, 1, 22);
    // The seasonal windows' test, both bounds inclusive.
    auto inside = [&](DateTime t) { return start <= t && t <= end; };
    EXPECT_TRUE(inside(start));
    EXPECT_TRUE(inside(end));
    EXPECT_FALSE(inside(end.AddSeconds(1)));
    EXPECT_FALSE(inside(start.AddSeconds(-1)));
    EXPECT_LT(DateTime(2023, 12, 28, 23, 59), DateTime(2023, 12, 29));
    // 1e-7 seconds is a single tick, the smallest step there is, and equality must still see it.
    EXPECT_NE(DateTime(2024, 1, 1), DateTime(2024, 1, 1).AddSeconds(1e-7));
}

// SameDayOfMonth compares just the day number and SameMonthOfYear just the month number. January
// 10 and February 10 therefore count as the same day, while two instants one second apart across
// midnight do not.
TEST(DateTime, DayAndMonthTestsIgnoreTheYear) {
    struct Case {
        DateTime a;
        DateTime b;
        bool sameDay;
        bool sameMonth;
    };
    const Case cases[] = {
        {DateTime(2025, 3, 10, 8), DateTime(2024, 3, 10, 23), true, true},  // another year only
        {DateTime(2024, 1, 31, 23, 59, 59), DateTime(2024, 2, 1), false, false},
        {DateTime(2024, 1, 10), DateTime(2024, 2, 10), true, false},
        {DateTime(2024, 5, 9, 23, 59, 59), DateTime(2024, 5, 10), false, true},
        {DateTime(2024, 5, 10), DateTime(2024, 5, 10, 23, 59, 59), true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.SameDayOfMonth(c.b), c.sameDay);
        EXPECT_EQ(c.a.SameMonthOfYear(c.b), c.sameMonth);
    }
}

// Each part is what remains after the larger ones are taken out, and all carry the sign of the
// span: -90 seconds is -1 minute and -30 seconds, not -2 minutes and +30. The parts thus add up to
// the span again.
TEST(TimeSpan, PartsTruncateTowardZeroAndKeepTheSign) {
    struct Case {
        TimeSpan span;
        int days;
        int hours;
        int minutes;
        int seconds;
    };
    const Case cases[] = {
        {TimeSpan::FromHours(27), 1, 3, 0, 0},
        {TimeSpan::FromMinutes(5 * 60 + 10), 0, 5, 10, 0},
        {TimeSpan::FromMinutes(90), 0, 1, 30, 0},
        {TimeSpan::FromHours(1), 0, 1, 0, 0},
        {TimeSpan::FromSeconds(86399), 0, 23, 59, 59},
        {TimeSpan::FromSeconds(-90), 0, 0, -1, -30},
        {TimeSpan::FromHours(-36), -1, -12, 0, 0},
        {DateTime(2024, 3, 1) - DateTime(2024, 2, 1), 29, 0, 0, 0},
        {DateTime(2023, 3, 1) - DateTime(2023, 2, 1), 28, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.Days(), c.days) << c.span.Ticks();
        EXPECT_EQ(c.span.Hours(), c.hours) << c.span.Ticks();
        EXPECT_EQ(c.span.Minutes(), c.minutes) << c.span.Ticks();
        EXPECT_EQ(c.span.Seconds(), c.seconds) << c.span.Ticks();
    }

    // The gacha's day counter: whole days since a start date, truncated toward zero.
    const DateTime origin(2023, 8, 21);
    // Truncation makes day 0 reach almost 24 hours to either side of the origin. Noon on August 20
    // is -12 hours and still gives 0; noon on August 19 is -36 hours and gives -1.
    EXPECT_EQ((DateTime(2023, 8, 21, 23, 59) - origin).Days(), 0);
    EXPECT_EQ((DateTime(2023, 8, 22) - origin).Days(), 1);
    EXPECT_EQ((DateTime(2023, 8, 20, 12) - origin).Days(), 0);
    EXPECT_EQ((DateTime(2023, 8, 19, 12) - origin).Days(), -1);
}

TEST(TimeSpan, TotalsAndArithmetic) {
    const TimeSpan span = TimeSpan::FromMinutes(1.5);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 90.0);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(0.25).TotalHours(), 6.0);
    // 10,000,000 / 60 is 166,666.67, so cutting off the fraction would give 166,666.
    EXPECT_EQ(TimeSpan::FromSeconds(1.0 / 60.0).Ticks(), 166'667);  // nearest tick
    // Milliseconds() is the part below a second, not the total, which would be 1500.
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Milliseconds(), 500);
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan());
    EXPECT_EQ(TimeSpan::FromHours(1) + TimeSpan::FromMinutes(30), TimeSpan::FromMinutes(90));
    EXPECT_EQ(TimeSpan::FromHours(1) - TimeSpan::FromHours(3), -TimeSpan::FromHours(2));
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan());

    const TimeSpan most = TimeSpan::FromTicks(std::numeric_limits<std::int64_t>::max());
    const TimeSpan least = TimeSpan::FromTicks(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(most + TimeSpan::FromSeconds(1), most);
    EXPECT_EQ(least - TimeSpan::FromSeconds(1), least);
    // The lowest 64-bit value has no positive counterpart, so plain negation would overflow; the
    // result stops at the highest value.
    EXPECT_EQ(-least, most);
    EXPECT_EQ(TimeSpan::FromDays(1e300), most);
}

}  // namespace
}  // namespace dg
