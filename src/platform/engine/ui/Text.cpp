/*
 * Stores a text with its style and builds its mesh. The setters mark the vertices dirty;
 * OnPopulateMesh and OwnMesh both use AddGrid, so the two meshes come from the same steps. AddGrid
 * splits the text into runs, has TextLayout place them and adds one square for each character that
 * is not ' '.
 */
#include "platform/engine/ui/Text.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/engine/ui/RichTextParser.h"
#include "platform/engine/ui/TextLayout.h"
#include "platform/engine/ui/VertexHelper.h"

namespace dg {
void Text::SetText(std::string text) {
    m_text = std::move(text);
    SetVerticesDirty();
}

void Text::SetRichText(bool richText) {
    if (richText != m_richText) {
        m_richText = richText;
        SetVerticesDirty();
    }
}

void Text::SetFontSize(int size) {
    // Sizes below 1 are raised before the comparison, so repeating such a write does not dirty the
    // mesh again.
    size = size < 1 ? 1 : size;
    if (size != m_fontSize) {
        m_fontSize = size;
        SetVerticesDirty();
    }
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment != m_alignment) {
        m_alignment = alignment;
        SetVerticesDirty();
    }
}

std::string Text::StripRichTextTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const RichTextRun& run : RichTextParser::Parse(text)) {
        out += run.text;
    }
    return out;
}

std::string Text::VisibleText() const {
    return m_richText ? StripRichTextTags(m_text) : m_text;
}

std::vector<RichTextRun> Text::Runs() const {
    if (m_richText) {
        return RichTextParser::Parse(m_text);
    }
    std::vector<RichTextRun> runs;
    // An empty text gives no run at all, in keeping with the parser's rule that no run is empty.
    if (!m_text.empty()) {
        runs.push_back({m_text});
    }
    return runs;
}

std::vector<UIVertex> Text::OwnMesh() const {
    VertexHelper vh;
    AddGrid(vh);
    return vh.Stream();
}

void Text::OnPopulateMesh(VertexHelper& vertexHelper) {
    AddGrid(vertexHelper);
}

void Text::AddGrid(VertexHelper& vertexHelper) const {
    const Vec2 size = GetTransform().SizeDelta();
    const std::vector<RichTextRun> runs = Runs();
    const auto cell = [this](const RichTextRun& run) {
        return static_cast<float>(run.size > 0 ? run.size : m_fontSize);
    };
    const TextLayout layout = TextLayout::Build(
        runs, size.x, HorizontalOf(m_alignment),
        [&](const RichTextRun& run, std::string_view s) {
            return cell(run) * static_cast<float>(TextLayout::CodePointCount(s));
        },
        [&](const RichTextRun& run) {
            // Height equals ascent, so nothing hangs below the baseline and a square fills its
            // line's full height.
            return TextLayout::Metrics{cell(run), cell(run)};
        });
    const float left = -size.x * 0.5f;
    // Mesh coordinates start at the rectangle's centre with y upwards, while the layout measures
    // downwards from the top, hence the subtractions.
    const float top = size.y * 0.5f - layout.TopIn(size.y, VerticalOf(m_alignment));
    for (const TextLayout::Line& line : layout.Lines()) {
        const float baseline = top - line.top - line.ascent;
        for (const TextLayout::Piece& piece : line.pieces) {
            // The piece names its run by index, so this must be the same list that was given to
            // Build.
            const float side = cell(runs[piece.run]);
            float x = left + piece.x;
            for (std::size_t i = 0; i < piece.text.size(); i += TextLayout::SequenceLength(piece.text, i)) {
                // Testing the first byte is enough, because no byte of a longer UTF-8 sequence
                // equals a space.
                if (piece.text[i] != ' ') {
                    AddRectQuad(vertexHelper, x, baseline, x + side, baseline + side, 0.0f, 0.0f, 1.0f, 1.0f);
                }
                // A space advances too, which keeps the gap between words.
                x += side;
            }
        }
    }
}

}  // namespace dg
