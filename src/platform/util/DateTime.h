#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/util/TimeSpan.h"

namespace dg {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A wall-clock instant on the game clock: 100 ns ticks since 0001-01-01 00:00:00 of the proleptic
// Gregorian calendar, with no time zone. The game clock is the server's UTC time plus 9 hours
// (FromUnixMilliseconds(server).AddHours(9)); saved instants are the same ticks as decimal text.
// The machine's own zone and clock never enter: parts are computed from the ticks alone.
//
// The range is 0001-01-01 00:00:00 to 9999-12-31 23:59:59.9999999. Arithmetic that would leave it
// stops at its ends instead of wrapping.
class DateTime {
public:
    static constexpr std::int64_t MIN_TICKS = 0;
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;
    // 1970-01-01 00:00:00 in ticks.
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    // 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    // A calendar literal such as DateTime(2024, 1, 21). Parts out of their ranges roll over
    // (month 13 is January of the next year, February 30 is in March, hour 24 the next day).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromTicks(std::int64_t ticks);
    // The backend's server time: milliseconds since 1970-01-01 00:00:00 UTC.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    // The saved form: the ticks in decimal digits and nothing else (no sign, no spaces). Anything
    // else, or ticks outside the range, is nullopt.
    static std::optional<DateTime> ParseTicksText(std::string_view text);
    [[nodiscard]] std::string ToTicksText() const;

    [[nodiscard]] constexpr std::int64_t Ticks() const { return m_ticks; }

    // Rounded to the nearest tick, clamped to the range.
    [[nodiscard]] DateTime AddHours(double hours) const;
    [[nodiscard]] DateTime AddMinutes(double minutes) const;
    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime Add(TimeSpan span) const;

    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;  // 1..12
    [[nodiscard]] int Day() const;    // 1..31
    [[nodiscard]] int Hour() const;
    [[nodiscard]] int Minute() const;
    [[nodiscard]] int Second() const;
    [[nodiscard]] DayOfWeek Weekday() const;

    // The day and month tests of the day change, which look at one calendar part each and never at
    // the year: 2025-03-10 and 2024-03-10 have the same day of the month and the same month.
    [[nodiscard]] bool SameDayOfMonth(DateTime other) const { return Day() == other.Day(); }
    [[nodiscard]] bool SameMonthOfYear(DateTime other) const { return Month() == other.Month(); }

    friend DateTime operator+(DateTime t, TimeSpan s) { return t.Add(s); }
    friend DateTime operator-(DateTime t, TimeSpan s) { return t.Add(-s); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan::FromTicks(a.m_ticks - b.m_ticks); }
    friend constexpr auto operator<=>(DateTime a, DateTime b) = default;
    friend constexpr bool operator==(DateTime a, DateTime b) = default;

private:
    struct Civil {
        int year;
        int month;
        int day;
    };
    [[nodiscard]] Civil Date() const;

    std::int64_t m_ticks = 0;
};

}  // namespace dg
