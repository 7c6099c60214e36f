/*
 * Breaks styled UTF-8 runs into lines and places their pieces. Build cuts the runs into atoms, one
 * per character, chooses a span of atoms for each line, then turns each span into pieces with
 * positions and heights. Widths and line metrics come from the caller's two functions, so the
 * breaking rules do not depend on a font.
 */
#include "platform/engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

namespace dg {
namespace {

enum class Kind { Newline, Space, Wide, Other };

// One character, located by byte offset and length in its run's cleaned text; that text must not
// change once its atoms exist.
struct Atom {
    std::size_t run = 0;
    std::size_t begin = 0;
    std::size_t length = 0;
    char32_t code = 0;
    Kind kind = Kind::Other;
};

// Expects `len` from SequenceLength, which has checked the continuation bytes. A single byte of
// 0x80 or more is malformed and becomes U+FFFD.
char32_t Decode(std::string_view s, std::size_t i, std::size_t len) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (len == 1) {
        return lead < 0x80 ? lead : 0xFFFD;
    }
    // The mask drops the length bits of the lead byte: for E3 81 82 it leaves 3, and adding six
    // bits from each following byte gives 0x3042.
    char32_t c = lead & (0x7Fu >> len);
    for (std::size_t k = 1; k < len; ++k) {
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
    }
    return c;
}

// Japanese, Chinese and Korean characters and full-width forms: a line may break on either side.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool Among(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}

// Characters a line never starts with, and ones it never ends with.
constexpr std::u32string_view NO_BREAK_BEFORE =
    U"、。，．・：；？！ー」』）］｝〕〉》】〙〗…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々〜゛゜),.!?:;"
    U"]}%";
constexpr std::u32string_view NO_BREAK_AFTER = U"「『（［｛〔〈《【〘〖([{";

}  // namespace

// Malformed or cut-off sequences count as one byte, so loops that step by this length always
// advance and never pass the end. Lead bytes C0, C1 and those above F4 cannot occur in valid
// UTF-8. `i` must be inside the string.
std::size_t TextLayout::SequenceLength(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) {
        len = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        len = 3;
    } else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
        len = 4;
    } else {
        return 1;
    }
    if (i + len > s.size()) {
        return 1;
    }
    for (std::size_t k = 1; k < len; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return len;
}

std::size_t TextLayout::CodePointCount(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += SequenceLength(s, i)) {
        ++n;
    }
    return n;
}

TextLayout TextLayout::Build(const std::vector<RichTextRun>& source, float width, int horizontal,
                             const Measure& measure, const LineMetrics& metrics) {
    // Tabs show as spaces and carriage returns not at all, so the font never draws them as boxes.
    std::vector<RichTextRun> runs = source;
    std::vector<Atom> atoms;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        std::string& s = runs[r].text;
        std::erase(s, '\r');
        std::replace(s.begin(), s.end(), '\t', ' ');
        for (std::size_t i = 0; i < s.size();) {
            const std::size_t len = SequenceLength(s, i);
            const char32_t c = Decode(s, i, len);
            const Kind kind = c == U'\n'                 ? Kind::Newline
                              : c == U' ' || c == 0x3000 ? Kind::Space
                              : IsWide(c)                ? Kind::Wide
                                                         : Kind::Other;
            atoms.push_back({r, i, len, c, kind});
            i += len;
        }
    }
    // Needs k of at least 1, as it looks at the atom before. Spaces stay with the word they
    // follow: "ab cd" can break only before the c.
    const auto breaksBefore = [&](std::size_t k) {
        const Atom& a = atoms[k];
        const Atom& prev = atoms[k - 1];
        if (a.kind == Kind::Space || a.kind == Kind::Newline || prev.kind == Kind::Newline) {
            return false;
        }
        const bool opportunity = prev.kind == Kind::Space || prev.kind == Kind::Wide || a.kind == Kind::Wide;
        return opportunity && !Among(a.code, NO_BREAK_BEFORE) && !Among(prev.code, NO_BREAK_AFTER);
    };
    // Atoms [b, e) without the spaces that end them, as pieces of one run each.
    const auto trimmed = [&](std::size_t b, std::size_t e) {
        while (e > b && atoms[e - 1].kind == Kind::Space) {
            --e;
        }
        return e;
    };
    // Each stretch of one run is measured in a single call. Spaces at the end cost nothing, so
    // they never push a word to the next line.
    const auto widthOf = [&](std::size_t b, std::size_t e) {
        e = trimmed(b, e);
        float w = 0.0f;
        while (b < e) {
            std::size_t k = b;
            while (k < e && atoms[k].run == atoms[b].run) {
                ++k;
            }
            const Atom& last = atoms[k - 1];
            w += measure(runs[atoms[b].run],
                         std::string_view(runs[atoms[b].run].text)
                             .substr(atoms[b].begin, last.begin + last.length - atoms[b].begin));
            b = k;
        }
        return w;
    };

    std::vector<std::pair<std::size_t, std::size_t>> spans;
    // A width of zero or less turns wrapping off; only newlines then end a line.
    const bool wraps = width > 0.0f;
    std::size_t start = 0;
    for (std::size_t k = 0; k < atoms.size();) {
        if (atoms[k].kind == Kind::Newline) {
            spans.emplace_back(start, k);
            // The newline belongs to neither line, so two in a row leave an empty span, which
            // becomes a blank line.
            start = ++k;
            continue;
        }
        // Finds the end of the stretch that may not be broken; `start` remains the first atom of
        // the current line.
        std::size_t end = k + 1;
        while (end < atoms.size() && atoms[end].kind != Kind::Newline && !breaksBefore(end)) {
            ++end;
        }
        // At 10 per character and a width of 50, "ab cd" fits exactly, and "ef" after it would
        // make 80, so it starts the next line.
        if (wraps && k > start && widthOf(start, end) > width) {
            spans.emplace_back(start, k);
            start = k;
        }
        // Also reached by a stretch just moved to a fresh line, since `start` equals `k` by then.
        if (wraps && k == start && widthOf(k, end) > width) {
            // A word wider than the whole line: as many characters on each line as fit, one at least.
            for (std::size_t m = k; m < end;) {
                std::size_t e = m + 1;
                while (e < end && widthOf(m, e + 1) <= width) {
                    ++e;
                }
                // The rest stays open for what follows. At 10 per character and a width of 30,
                // "abcdefg" closes "abc" and "def" and leaves "g" as the current line.
                if (e == end) {
                    break;
                }
                spans.emplace_back(m, e);
                start = m = e;
            }
        }
        k = end;
    }
    // Closes the last line even when it is empty, so there is at least one span and an empty text
    // still has a line's height.
    spans.emplace_back(start, atoms.size());

    TextLayout layout;
    const Metrics plain = metrics(RichTextRun{});
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (auto [b, e] : spans) {
        e = trimmed(b, e);
        Line line;
        line.top = layout.m_height;
        float descent = 0.0f;
        for (std::size_t k = b; k < e;) {
            std::size_t m = k;
            while (m < e && atoms[m].run == atoms[k].run) {
                ++m;
            }
            const RichTextRun& run = runs[atoms[k].run];
            Piece piece;
            piece.run = atoms[k].run;
            piece.text =
                run.text.substr(atoms[k].begin, atoms[m - 1].begin + atoms[m - 1].length - atoms[k].begin);
            piece.x = line.width;
            piece.width = measure(run, piece.text);
            line.width += piece.width;
            const Metrics style = metrics(run);
            line.ascent = std::max(line.ascent, style.ascent);
            // Ascent and descent are maximised apart because the runs share a baseline: ascent 8
            // of height 14 beside ascent 16 of height 20 needs 16 + 6 = 22.
            descent = std::max(descent, style.height - style.ascent);
            line.pieces.push_back(std::move(piece));
            k = m;
        }
        // A line without pieces takes the height of the plain style.
        if (line.pieces.empty()) {
            line.ascent = plain.ascent;
            descent = plain.height - plain.ascent;
        }
        line.height = line.ascent + descent;
        // For a width of 100 and a line of 60, x is 0, 20 or 40. Pieces are placed from the line's
        // start until this shift, as its full width is known only now.
        line.x = horizontal == 0 ? 0.0f : horizontal == 1 ? (width - line.width) / 2.0f : width - line.width;
        for (Piece& p : line.pieces) {
            p.x += line.x;
        }
        left = std::min(left, line.x);
        right = std::max(right, line.x + line.width);
        layout.m_height += line.height;
        layout.m_lines.push_back(std::move(line));
    }
    layout.m_left = left;
    // The extent the lines really cover, which can differ from the width asked for.
    layout.m_width = right - left;
    return layout;
}

}  // namespace dg
