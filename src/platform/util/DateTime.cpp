#include "platform/util/DateTime.h"

#include <charconv>
#include <chrono>

namespace dg {

namespace {

// Days from 0001-01-01 to 1970-01-01, the epoch of std::chrono's civil calendar.
constexpr std::int64_t DAYS_TO_UNIX_EPOCH = 719'162;

std::int64_t Clamp(std::int64_t ticks) {
    return ticks < DateTime::MIN_TICKS ? DateTime::MIN_TICKS
                                       : (ticks > DateTime::MAX_TICKS ? DateTime::MAX_TICKS : ticks);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    // Months roll into years first, so the civil conversion only ever sees a valid month; the day,
    // hour, minute and second then roll over as plain offsets from the first of that month.
    const std::int64_t months = static_cast<std::int64_t>(year) * 12 + (static_cast<std::int64_t>(month) - 1);
    std::int64_t y = FloorDiv(months, 12);
    const auto m = static_cast<unsigned>(months - y * 12 + 1);
    // Years far outside the range would overflow the calendar; they clamp to its ends anyway.
    if (y < -1) {
        y = -1;
    } else if (y > 10000) {
        y = 10000;
    }
    const sys_days first = year_month_day{std::chrono::year{static_cast<int>(y)}, std::chrono::month{m}, 1d};
    const std::int64_t days =
        first.time_since_epoch().count() + DAYS_TO_UNIX_EPOCH + (static_cast<std::int64_t>(day) - 1);
    const std::int64_t seconds = static_cast<std::int64_t>(hour) * 3600 +
                                 static_cast<std::int64_t>(minute) * 60 + static_cast<std::int64_t>(second);
    // In whole seconds this cannot overflow for any int parts; in ticks it could, so clamp first.
    const std::int64_t total = days * 86'400 + seconds;
    if (total < 0) {
        m_ticks = MIN_TICKS;
    } else if (total > MAX_TICKS / TimeSpan::TICKS_PER_SECOND) {
        m_ticks = MAX_TICKS;
    } else {
        m_ticks = total * TimeSpan::TICKS_PER_SECOND;
    }
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime t;
    t.m_ticks = Clamp(ticks);
    return t;
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    // Past either end of the calendar the answer is that end; the bounds are taken in milliseconds so
    // that the conversion to ticks below can never overflow.
    constexpr std::int64_t AFTER_LAST = (MAX_TICKS - UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_MILLISECOND;
    constexpr std::int64_t BEFORE_FIRST = (MIN_TICKS - UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_MILLISECOND;
    if (milliseconds > AFTER_LAST) {
        return FromTicks(MAX_TICKS);
    }
    if (milliseconds < BEFORE_FIRST) {
        return FromTicks(MIN_TICKS);
    }
    return FromTicks(UNIX_EPOCH_TICKS + milliseconds * TimeSpan::TICKS_PER_MILLISECOND);
}

std::optional<DateTime> DateTime::ParseTicksText(std::string_view text) {
    std::int64_t ticks = 0;
    const char* end = text.data() + text.size();
    const auto res = std::from_chars(text.data(), end, ticks);
    if (text.empty() || text.front() < '0' || text.front() > '9' || res.ec != std::errc() || res.ptr != end ||
        ticks < MIN_TICKS || ticks > MAX_TICKS) {
        return std::nullopt;
    }
    return FromTicks(ticks);
}

std::string DateTime::ToTicksText() const {
    return std::to_string(m_ticks);
}

DateTime DateTime::Add(TimeSpan span) const {
    // The limits are taken from in-range ticks, so neither the tests nor the sum can overflow.
    const std::int64_t delta = span.Ticks();
    if (delta > MAX_TICKS - m_ticks) {
        return FromTicks(MAX_TICKS);
    }
    if (delta < MIN_TICKS - m_ticks) {
        return FromTicks(MIN_TICKS);
    }
    return FromTicks(m_ticks + delta);
}

DateTime DateTime::AddHours(double hours) const {
    return Add(TimeSpan::FromHours(hours));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return Add(TimeSpan::FromMinutes(minutes));
}
DateTime DateTime::AddSeconds(double seconds) const {
    return Add(TimeSpan::FromSeconds(seconds));
}

DateTime::Civil DateTime::Date() const {
    using namespace std::chrono;
    const sys_days d{days{m_ticks / TimeSpan::TICKS_PER_DAY - DAYS_TO_UNIX_EPOCH}};
    const year_month_day ymd{d};
    return Civil{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                 static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int DateTime::Year() const {
    return Date().year;
}
int DateTime::Month() const {
    return Date().month;
}
int DateTime::Day() const {
    return Date().day;
}
int DateTime::Hour() const {
    return static_cast<int>(m_ticks / TimeSpan::TICKS_PER_HOUR % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(m_ticks / TimeSpan::TICKS_PER_MINUTE % 60);
}
int DateTime::Second() const {
    return static_cast<int>(m_ticks / TimeSpan::TICKS_PER_SECOND % 60);
}

DayOfWeek DateTime::Weekday() const {
    using namespace std::chrono;
    const sys_days d{days{m_ticks / TimeSpan::TICKS_PER_DAY - DAYS_TO_UNIX_EPOCH}};
    return static_cast<DayOfWeek>(weekday{d}.c_encoding());
}

}  // namespace dg
