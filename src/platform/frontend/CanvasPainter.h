#pragma once

#include "platform/frontend/CanvasView.h"
#include "platform/frontend/TextPainter.h"

struct SDL_Renderer;

namespace dg {

class DrawList;
class TextRenderer;

// Draws a draw list into the window, item after item: images from their own triangle stream (so fills
// and mesh effects show as the engine built them) in the placeholder colour of their sprite, tinted by
// the graphic's colour and the groups' alpha; texts through the TextPainter; sliders and toggles from
// their values.
class CanvasPainter {
public:
    CanvasPainter(SDL_Renderer& renderer, TextRenderer& texts)
        : m_renderer(renderer), m_texts(texts), m_textPainter(renderer, texts) {}

    void Paint(const DrawList& list, const CanvasView& view);

private:
    SDL_Renderer& m_renderer;
    TextRenderer& m_texts;
    TextPainter m_textPainter;
};

}  // namespace dg
