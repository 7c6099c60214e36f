#pragma once

#include <compare>
#include <cstdint>

namespace dg {

// A signed length of time in 100 ns ticks. The parts (Days, Hours, Minutes, Seconds) are each
// truncated toward zero and carry the span's sign, so -90 s is 0 d 0 h -1 min -30 s; the totals are
// the whole span in one unit, with fractions.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Rounded to the nearest tick; saturates at the int64 range, NaN gives an empty span.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);

    [[nodiscard]] constexpr std::int64_t Ticks() const { return m_ticks; }
    [[nodiscard]] constexpr int Days() const { return static_cast<int>(m_ticks / TICKS_PER_DAY); }
    [[nodiscard]] constexpr int Hours() const { return static_cast<int>(m_ticks / TICKS_PER_HOUR % 24); }
    [[nodiscard]] constexpr int Minutes() const { return static_cast<int>(m_ticks / TICKS_PER_MINUTE % 60); }
    [[nodiscard]] constexpr int Seconds() const { return static_cast<int>(m_ticks / TICKS_PER_SECOND % 60); }
    [[nodiscard]] constexpr int Milliseconds() const {
        return static_cast<int>(m_ticks / TICKS_PER_MILLISECOND % 1000);
    }

    [[nodiscard]] constexpr double TotalDays() const { return static_cast<double>(m_ticks) / TICKS_PER_DAY; }
    [[nodiscard]] constexpr double TotalHours() const {
        return static_cast<double>(m_ticks) / TICKS_PER_HOUR;
    }
    [[nodiscard]] constexpr double TotalMinutes() const {
        return static_cast<double>(m_ticks) / TICKS_PER_MINUTE;
    }
    [[nodiscard]] constexpr double TotalSeconds() const {
        return static_cast<double>(m_ticks) / TICKS_PER_SECOND;
    }

    // Saturating, like every other operation here: no overflow is undefined.
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a);
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;
    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;

private:
    explicit constexpr TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}

    std::int64_t m_ticks = 0;
};

}  // namespace dg
