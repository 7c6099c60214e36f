#include "core/content/ContentDay.h"

#include <charconv>

namespace dg {

namespace {

bool Digits(std::string_view text, size_t from, size_t count, int& out) {
    const char* first = text.data() + from;
    const char* last = first + count;
    for (const char* c = first; c != last; ++c) {
        if (*c < '0' || *c > '9') {
            return false;
        }
    }
    return std::from_chars(first, last, out).ec == std::errc();
}

}  // namespace

std::optional<DateTime> ContentDay::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !Digits(text, 0, 4, year) ||
        !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day) || year < 1 || month < 1 || month > 12 ||
        day < 1) {
        return std::nullopt;
    }
    // DateTime rolls day 30 of February into March; a day that does not come back as written is
    // not in the calendar.
    const DateTime t(year, month, day);
    if (t.Year() != year || t.Month() != month || t.Day() != day) {
        return std::nullopt;
    }
    return t;
}

}  // namespace dg
