/*
 * Turns fractional amounts of a unit into whole ticks and does the span arithmetic, stopping at
 * the ends of the int64 range instead of wrapping. The From functions for days down to seconds
 * share FromUnits, and the operators work directly on tick counts.
 */
#include "platform/util/TimeSpan.h"

#include <cmath>
#include <limits>

namespace dg {

namespace {

constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();

TimeSpan FromUnits(double amount, std::int64_t ticksPerUnit) {
    if (std::isnan(amount)) {
        return TimeSpan();
    }
    // Halves round away from zero. For 1.5 seconds this is 1.5 * 10,000,000 = 15,000,000 ticks.
    const double ticks = std::round(amount * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or past it saturates.
    if (ticks >= 9223372036854775808.0) {
        return TimeSpan::FromTicks(MAX);
    }
    if (ticks <= -9223372036854775808.0) {
        return TimeSpan::FromTicks(MIN);
    }
    // NaN and out-of-range values have returned by now, so the cast is defined.
    return TimeSpan::FromTicks(static_cast<std::int64_t>(ticks));
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) {
        // A sum overflows only when both operands have the same sign, so the sign of b tells which
        // end was passed.
        return b > 0 ? MAX : MIN;
    }
    return out;
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TICKS_PER_DAY);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TICKS_PER_HOUR);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TICKS_PER_MINUTE);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TICKS_PER_SECOND);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return TimeSpan(SaturatingAdd(a.m_ticks, b.m_ticks));
}

TimeSpan operator-(TimeSpan a) {
    // MIN has no positive counterpart in int64, so its negation becomes MAX.
    return TimeSpan(a.m_ticks == MIN ? MAX : -a.m_ticks);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    std::int64_t out = 0;
    if (__builtin_sub_overflow(a.m_ticks, b.m_ticks, &out)) {
        // A difference overflows only when the signs differ, so a negative b means the result was
        // too large. Adding -b instead would be one tick off for -1 - MIN, which is exactly MAX.
        return TimeSpan(b.m_ticks < 0 ? MAX : MIN);
    }
    return TimeSpan(out);
}

}  // namespace dg
