#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RichTextParser.h"
#include "platform/engine/ui/TextAnchor.h"

namespace dg {

// A UTF-8 string shown in the graphic's colour. The string is kept exactly as set, rich-text tags
// (<color=...>, <size=...>, <b>, <i>, <material=...>, <quad ...>) included, whether rich text is on or
// off; the flag only says how the front end shows it. Text that comes from other players (names,
// messages) is shown with rich text off, so a name cannot restyle the screen.
//
// Lines break at '\n' and wrap at the rectangle's width; the block of lines sits in the rectangle as the
// alignment says (centred by default), and lines that do not fit its height run on past it.
//
// Mesh: one quad per visible character (a code point; a surrogate-pair character is one quad) on a
// monospace grid of squares of the font size (or of a <size> tag's size), laid out by TextLayout as
// the window lays out real glyphs, each square standing on its line's baseline. Spaces, line breaks
// and, with rich text on, the tags themselves emit no quad. This grid is what the headless mesh
// effects and tests see; the window compares it with the rewritten mesh to draw what an effect adds.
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
    [[nodiscard]] TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment);

    // What a reader sees: with rich text on the recognised tags are left out, otherwise the string as is.
    [[nodiscard]] std::string VisibleText() const;
    // The same rule on any string.
    [[nodiscard]] static std::string StripRichTextTags(std::string_view text);
    // The runs to draw: the tags' runs with rich text on, otherwise the whole string as one plain run.
    [[nodiscard]] std::vector<RichTextRun> Runs() const;
    // The mesh as this text makes it, before any mesh effect rewrites it.
    [[nodiscard]] std::vector<UIVertex> OwnMesh() const;

protected:
    void OnPopulateMesh(VertexHelper& vertexHelper) override;

private:
    void AddGrid(VertexHelper& vertexHelper) const;

    std::string m_text;
    bool m_richText = true;
    int m_fontSize = 40;
    TextAnchor m_alignment = TextAnchor::MiddleCenter;
};

}  // namespace dg
