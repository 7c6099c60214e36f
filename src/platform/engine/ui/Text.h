#pragma once

#include <string>
#include <string_view>

#include "platform/engine/ui/Graphic.h"

namespace dg {

// A UTF-8 string shown in the graphic's colour. The string is kept exactly as set, rich-text tags
// (<color=...>, <size=...>, <b>, <i>, <material=...>, <quad ...>) included, whether rich text is on or
// off; the flag only says how the front end shows it. Text that comes from other players (names,
// messages) is shown with rich text off, so a name cannot restyle the screen.
//
// Mesh: one quad per visible character (a code point; a surrogate-pair character is one quad) on a
// monospace grid of FontSize squares from the rectangle's top-left corner, '\n' starting a new line.
// Spaces, line breaks and, with rich text on, the tags themselves emit no quad. The front end lays out
// real glyphs; this grid is what the headless mesh effects and tests see.
class Text : public Graphic {
public:
    [[nodiscard]] const std::string& GetText() const { return m_text; }
    // Always marks the mesh dirty, even for the same string: callers that change an outline colour rely
    // on the text write to show it.
    void SetText(std::string text);

    [[nodiscard]] bool RichText() const { return m_richText; }
    void SetRichText(bool richText);
    [[nodiscard]] int FontSize() const { return m_fontSize; }
    void SetFontSize(int size);

    // What a reader sees: with rich text on the recognised tags are left out, otherwise the string as is.
    [[nodiscard]] std::string VisibleText() const;
    // The same rule on any string.
    [[nodiscard]] static std::string StripRichTextTags(std::string_view text);

protected:
    void OnPopulateMesh(VertexHelper& vertexHelper) override;

private:
    std::string m_text;
    bool m_richText = true;
    int m_fontSize = 40;
};

}  // namespace dg
