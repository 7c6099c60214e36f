#pragma once

#include "platform/engine/ui/DrawList.h"
#include "platform/frontend/CanvasView.h"

struct SDL_Renderer;

namespace dg {

class TextRenderer;

// Draws the texts of a draw list: each laid out by the font at its size, in its colour faded by the
// canvas groups' alpha.
class TextPainter {
public:
    TextPainter(SDL_Renderer& renderer, TextRenderer& texts) : m_renderer(renderer), m_texts(texts) {}

    // `item` is a Text item of the list.
    void Paint(const DrawList::Item& item, const CanvasView& view);

private:
    SDL_Renderer& m_renderer;
    TextRenderer& m_texts;
};

}  // namespace dg
