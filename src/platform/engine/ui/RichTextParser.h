#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

namespace dg {

// A stretch of a text drawn in one style.
struct RichTextRun {
    RichTextRun() = default;
    RichTextRun(std::string text_, std::optional<Color32> color_ = std::nullopt, int size_ = 0,
                bool bold_ = false, bool italic_ = false)
        : text(std::move(text_)), color(color_), size(size_), bold(bold_), italic(italic_) {}

    std::string text;
    std::optional<Color32> color;  // none: the text's own colour
    int size = 0;                  // 0: the text's own font size
    bool bold = false;
    bool italic = false;

    [[nodiscard]] bool SameStyle(const RichTextRun& o) const {
        return color == o.color && size == o.size && bold == o.bold && italic == o.italic;
    }
};

// Splits a rich text into the runs its tags make. The tags recognised are <b>, <i>, <color=...>,
// <size=N>, <material=...> and <quad ...>, each opening or closing (</b>, </color>, ...); anything else
// in angle brackets is text. Recognised tags never show; <material> and <quad> change nothing drawn.
// Tags nest: a closing tag ends the innermost open one of its name, and a closing tag with none open
// is dropped. A colour is #RRGGBB, #RRGGBBAA or a name (red, yellow, cyan, ...); a colour or size that
// does not read keeps the style around it until its closing tag.
class RichTextParser {
public:
    // Runs in order, none empty, neighbours differing in style.
    [[nodiscard]] static std::vector<RichTextRun> Parse(std::string_view text);
    // The length of the recognised tag that starts at `i` (which holds '<'), or 0 when there is none.
    [[nodiscard]] static std::size_t TagLength(std::string_view text, std::size_t i);
    [[nodiscard]] static std::optional<Color32> ParseColor(std::string_view value);
};

}  // namespace dg
