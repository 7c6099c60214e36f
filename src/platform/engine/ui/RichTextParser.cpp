/*
 * Splits marked-up text into runs of one style each. Parse walks the text once and asks TagLength
 * at each '<' whether a tag starts there; if not, the character is kept as a letter. A tag first
 * closes the run gathered so far, then changes the bold and italic depths or the colour and size
 * stacks, from which the style of the following text is taken. Tags left open last to the end of
 * the text, and surplus closing tags do nothing.
 */
#include "platform/engine/ui/RichTextParser.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace dg {
namespace {

bool IsTagName(std::string_view name) {
    // Tags named material and quad are recognised, so they vanish from the text, but Parse gives
    // them no effect on the style.
    static constexpr std::array<std::string_view, 6> NAMES = {"b", "i", "color", "size", "material", "quad"};
    for (std::string_view n : NAMES) {
        if (n == name) {
            return true;
        }
    }
    return false;
}

struct NamedColor {
    std::string_view name;
    Color32 color;
};

constexpr std::array<NamedColor, 23> NAMED_COLORS = {{
    {"aqua", {0, 255, 255, 255}},    {"black", {0, 0, 0, 255}},           {"blue", {0, 0, 255, 255}},
    {"brown", {165, 42, 42, 255}},   {"cyan", {0, 255, 255, 255}},        {"darkblue", {0, 0, 160, 255}},
    {"fuchsia", {255, 0, 255, 255}}, {"green", {0, 128, 0, 255}},         {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},  {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},
    {"magenta", {255, 0, 255, 255}}, {"maroon", {128, 0, 0, 255}},        {"navy", {0, 0, 128, 255}},
    {"olive", {128, 128, 0, 255}},   {"orange", {255, 165, 0, 255}},      {"purple", {128, 0, 128, 255}},
    {"red", {255, 0, 0, 255}},       {"silver", {192, 192, 192, 255}},    {"teal", {0, 128, 128, 255}},
    {"white", {255, 255, 255, 255}}, {"yellow", {255, 255, 0, 255}},
}};

std::optional<std::uint8_t> HexByte(std::string_view two) {
    std::uint8_t out = 0;
    const auto [end, ec] = std::from_chars(two.data(), two.data() + two.size(), out, 16);
    // The end check matters because from_chars stops quietly at the first bad character: "1g"
    // would otherwise read as 1.
    if (ec != std::errc{} || end != two.data() + two.size()) {
        return std::nullopt;
    }
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

}  // namespace

// Returns the length with both brackets, or 0 when the text is not a tag: "<b>" gives 3 and
// "</color>" gives 8. Names are matched in lower case only, so "<B>" stays text, as do "<b1>" and
// "</b >".
std::size_t RichTextParser::TagLength(std::string_view s, std::size_t i) {
    const std::size_t close = s.find('>', i + 1);
    if (close == std::string_view::npos) {
        return 0;
    }
    std::string_view body = s.substr(i + 1, close - i - 1);
    const bool closing = !body.empty() && body.front() == '/';
    if (closing) {
        body.remove_prefix(1);
    }
    std::size_t nameEnd = 0;
    while (nameEnd < body.size() && body[nameEnd] >= 'a' && body[nameEnd] <= 'z') {
        ++nameEnd;
    }
    if (!IsTagName(body.substr(0, nameEnd))) {
        return 0;
    }
    const std::string_view rest = body.substr(nameEnd);
    if (closing && !rest.empty()) {
        return 0;
    }
    if (!rest.empty() && rest.front() != '=' && rest.front() != ' ') {
        return 0;
    }
    return close - i + 1;
}

std::optional<Color32> RichTextParser::ParseColor(std::string_view value) {
    value = Trim(value);
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
        if (value.size() != 6 && value.size() != 8) {
            return std::nullopt;
        }
        // Alpha starts at 255 for the six-digit form: "#ff8000" fills three channels and gives
        // 255, 128, 0, 255.
        std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
        for (std::size_t k = 0; k * 2 < value.size(); ++k) {
            const auto byte = HexByte(value.substr(k * 2, 2));
            if (!byte) {
                return std::nullopt;
            }
            channels[k] = *byte;
        }
        return Color32{channels[0], channels[1], channels[2], channels[3]};
    }
    for (const NamedColor& n : NAMED_COLORS) {
        if (n.name == value) {
            return n.color;
        }
    }
    return std::nullopt;
}

std::vector<RichTextRun> RichTextParser::Parse(std::string_view text) {
    std::vector<RichTextRun> runs;
    std::vector<std::optional<Color32>> colors;
    std::vector<int> sizes;
    int bold = 0;
    int italic = 0;
    RichTextRun current;
    const auto flush = [&] {
        if (current.text.empty()) {
            return;
        }
        // Joins neighbours whose style came out equal, so "a<b></b>c" yields a single run "ac".
        if (!runs.empty() && runs.back().SameStyle(current)) {
            runs.back().text += current.text;
        } else {
            runs.push_back(current);
        }
        current.text.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t tag = text[i] == '<' ? TagLength(text, i) : 0;
        if (tag == 0) {
            current.text += text[i];
            ++i;
            continue;
        }
        // Must come before the style changes, as the text gathered so far belongs to the old
        // style.
        flush();
        std::string_view body = text.substr(i + 1, tag - 2);
        i += tag;
        // The body can't be empty here, because TagLength accepts nothing without a tag name.
        const bool closing = body.front() == '/';
        if (closing) {
            body.remove_prefix(1);
        }
        const std::size_t nameEnd = body.find_first_of("= ");
        const std::string_view name = body.substr(0, nameEnd);
        const std::string_view value = nameEnd != std::string_view::npos && body[nameEnd] == '='
                                           ? body.substr(nameEnd + 1)
                                           : std::string_view{};
        if (name == "b") {
            // Counts depth, so in "<b><b>x</b>y</b>" the y is still bold; the floor at 0 keeps a
            // stray closing tag from cancelling a later opening one.
            bold = closing ? (bold > 0 ? bold - 1 : 0) : bold + 1;
        } else if (name == "i") {
            italic = closing ? (italic > 0 ? italic - 1 : 0) : italic + 1;
        } else if (name == "color") {
            if (closing) {
                if (!colors.empty()) {
                    colors.pop_back();
                }
            } else {
                const auto read = ParseColor(value);
                // An unreadable colour still pushes an entry, a copy of the one around it, so that
                // its closing tag removes that entry and not the outer colour.
                colors.push_back(read ? read : (colors.empty() ? std::nullopt : colors.back()));
            }
        } else if (name == "size") {
            if (closing) {
                if (!sizes.empty()) {
                    sizes.pop_back();
                }
            } else {
                const std::string_view v = Trim(value);
                int size = 0;
                const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
                const bool read = ec == std::errc{} && end == v.data() + v.size() && size > 0;
                // Pushes on failure too, for the same pairing with the closing tag; 0 stands for
                // no size set.
                sizes.push_back(read ? size : (sizes.empty() ? 0 : sizes.back()));
            }
        }
        current.color = colors.empty() ? std::nullopt : colors.back();
        current.size = sizes.empty() ? 0 : sizes.back();
        current.bold = bold > 0;
        current.italic = italic > 0;
    }
    // Text after the last tag has no tag behind it to close its run.
    flush();
    return runs;
}

}  // namespace dg
