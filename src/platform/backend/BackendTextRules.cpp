/*
 * Judges texts before the backend stores or compares them. A display name is decoded to code
 * points and run against two range tables: one refuses the name outright, the other lists
 * characters that do not count as visible. Keys are checked byte by byte and need no decoding. The
 * functions keep no state and can be called in any order.
 */
#include "platform/backend/BackendTextRules.h"

#include <algorithm>

#include "platform/util/TextUtil.h"

namespace dg {
namespace {

// Both ends are included, so a single character has first equal to last.
struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range REFUSED[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD},   {0x061C, 0x061C}, {0x180E, 0x180E},
    {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x2064},   {0x2066, 0x206F}, {0xFDD0, 0xFDEF},
    {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB}, {0xE0000, 0xE007F}, {U'<', U'<'},     {U'>', U'>'},
};

constexpr Range BLANK[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x115F, 0x1160}, {0x1680, 0x1680}, {0x2000, 0x200A},
    {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFFA0, 0xFFA0},
};

template <std::size_t N>
bool In(const Range (&ranges)[N], char32_t c) {
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// Masks off the plane and the lowest bit: U+1FFFE and U+1FFFF both give 0xFFFE.
bool IsNonCharacter(char32_t c) {
    return (c & 0xFFFEu) == 0xFFFEu;
}

}  // namespace

std::optional<std::string> BackendTextRules::DisplayNameProblem(std::string_view name) {
    const auto codePoints = TextUtil::CodePointsIfWellFormed(name);
    if (!codePoints) {
        return "display name is not text";
    }
    bool visible = false;
    for (char32_t c : *codePoints) {
        if (In(REFUSED, c) || IsNonCharacter(c)) {
            return c == U'<' || c == U'>' ? "display name holds a rich-text bracket"
                                          : "display name holds a control or invisible character";
        }
        visible = visible || !In(BLANK, c);
    }
    // An empty name ends here too, as the loop never ran.
    if (!visible) {
        return "display name is blank";
    }
    return std::nullopt;
}

// An empty key passes, so callers test for that themselves.
bool BackendTextRules::IsKeyText(std::string_view key) {
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

bool BackendTextRules::SameKeyIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace dg
