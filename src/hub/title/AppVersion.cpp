/*
 * Turns dotted version text into a list of numbers and compares two such lists field by field.
 * Parse is all or nothing: one bad field rejects the whole text, so Compare works on valid
 * numbers. "1.10" becomes 1 and 10.
 */
#include "hub/title/AppVersion.h"

#include <algorithm>

namespace dg {
namespace {

constexpr std::size_t MAX_FIELD_DIGITS = 9;  // stays inside 32 bits

}  // namespace

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
    AppVersion version;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view field = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (field.empty() || field.size() > MAX_FIELD_DIGITS ||
            !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        std::int32_t value = 0;
        for (char c : field) {
            // Nine digits reach at most 999999999, below the 32-bit limit of 2147483647.
            value = value * 10 + (c - '0');
        }
        version.m_fields.push_back(value);
        if (dot == std::string_view::npos) {
            return version;
        }
        // After a trailing dot, as in "1.", the next field is empty and the text is rejected.
        start = dot + 1;
    }
}

int AppVersion::Compare(const AppVersion& other) const {
    const std::size_t n = std::max(m_fields.size(), other.m_fields.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t a = i < m_fields.size() ? m_fields[i] : 0;
        const std::int32_t b = i < other.m_fields.size() ? other.m_fields[i] : 0;
        if (a != b) {
            return a < b ? -1 : 1;
        }
    }
    return 0;
}

}  // namespace dg
