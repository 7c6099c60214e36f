#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/frontend/CanvasView.h"

struct SDL_Renderer;

namespace dg {

class Text;
class TextRenderer;

// Draws the texts of a draw list as their widgets say: laid out by the font at their size inside their
// rectangle (wrapped, lines and block placed by the alignment), the runs of their rich-text tags in
// their own colours and sizes, in the text's colour faded by the canvas groups' alpha.
//
// A mesh effect on a text (an outline) rewrites the one-quad-per-character mesh, adding copies of it
// moved and recoloured. Comparing the rewritten mesh with the text's own tells each copy's offset and
// colour; the laid-out text is then drawn once per copy, in the mesh's order (the outline's copies
// first, the text itself last), so the effect shows around real glyphs. A rewrite that is not made of
// moved copies draws the text alone.
class TextPainter {
public:
    // One drawing of the text: moved by `offset` (mesh units, y up), flat in `color` or, when there is
    // none, in the text's own colours.
    struct Copy {
        Vec2 offset{};
        std::optional<Color32> color;
    };

    TextPainter(SDL_Renderer& renderer, TextRenderer& texts) : m_renderer(renderer), m_texts(texts) {}

    // `item` is a Text item of the list.
    void Paint(const DrawList::Item& item, const CanvasView& view);

    // What the text's mesh, as the effects left it, asks to be drawn.
    [[nodiscard]] static std::vector<Copy> CopiesOf(const Text& text);

private:
    SDL_Renderer& m_renderer;
    TextRenderer& m_texts;
};

}  // namespace dg
