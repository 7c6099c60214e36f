#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/RichTextParser.h"

namespace dg {

// Lines of a text inside a rectangle, as both the headless mesh and the window lay them out, with the
// widths each of them measures: '\n' starts a new line, a line longer than the width wraps, and each
// line sits to the left, centre or right of the width. Lines wrap after spaces and between Japanese
// characters (never before closing punctuation or small kana, never after an opening bracket); a word
// wider than the whole width is cut between characters. Spaces ending a line take no width. Lines
// that do not fit the height go on past it: nothing is cut away.
//
// Coordinates are from the rectangle's top-left corner, x right and y down; the block's top is given
// by TopIn, so a layout serves every height.
class TextLayout {
public:
    struct Piece {
        std::size_t run = 0;  // index into the runs laid out
        std::string text;     // tabs read as spaces; carriage returns are left out
        float x = 0.0f;
        float width = 0.0f;
    };
    struct Line {
        float top = 0.0f;  // from the block's top
        float height = 0.0f;
        float ascent = 0.0f;  // from the line's top to its baseline
        float x = 0.0f;
        float width = 0.0f;
        std::vector<Piece> pieces;
    };
    struct Metrics {
        float height = 0.0f;
        float ascent = 0.0f;
    };
    // The width of `text` drawn in the style of `run`, and the line height and ascent of that style.
    using Measure = std::function<float(const RichTextRun& run, std::string_view text)>;
    using LineMetrics = std::function<Metrics(const RichTextRun& run)>;

    // `width` 0 or less: no wrapping. `horizontal` as HorizontalOf. An empty line has the metrics of
    // the unstyled run.
    static TextLayout Build(const std::vector<RichTextRun>& runs, float width, int horizontal,
                            const Measure& measure, const LineMetrics& metrics);

    [[nodiscard]] const std::vector<Line>& Lines() const { return m_lines; }
    [[nodiscard]] float Height() const { return m_height; }
    // The leftmost line's x and the widest line's right edge less it.
    [[nodiscard]] float Left() const { return m_left; }
    [[nodiscard]] float Width() const { return m_width; }
    // Where the block's top sits in a rectangle of that height, `vertical` as VerticalOf.
    [[nodiscard]] float TopIn(float rectHeight, int vertical) const {
        return TopIn(m_height, rectHeight, vertical);
    }
    [[nodiscard]] static float TopIn(float blockHeight, float rectHeight, int vertical) {
        return (rectHeight - blockHeight) * static_cast<float>(vertical) / 2.0f;
    }

    // Byte length of the well-formed UTF-8 sequence at `i`, or 1 for a byte that starts none (shown as
    // one replacement character).
    [[nodiscard]] static std::size_t SequenceLength(std::string_view s, std::size_t i);
    [[nodiscard]] static std::size_t CodePointCount(std::string_view s);

private:
    std::vector<Line> m_lines;
    float m_height = 0.0f;
    float m_left = 0.0f;
    float m_width = 0.0f;
};

}  // namespace dg
