#pragma once

#include <utility>

#include "platform/frontend/CanvasView.h"
#include "platform/frontend/OcclusionCull.h"

struct SDL_Renderer;

namespace dg {

class DrawList;
class TextRenderer;

// Draws a draw list into the window, item after item: images from their own triangle stream (so fills
// and mesh effects show as the engine built them) in the placeholder colour of their sprite, tinted by
// the graphic's colour and the groups' alpha; texts laid out by the font; sliders and toggles from
// their values. What a later opaque image paints over is not painted first.
class CanvasPainter {
public:
    CanvasPainter(SDL_Renderer& renderer, TextRenderer& texts) : m_renderer(renderer), m_texts(texts) {}

    void Paint(const DrawList& list, const CanvasView& view);
    // Which sprites' art hides what lies under it (flat panels only until told).
    void SetOpaqueArt(OcclusionCull::IsOpaque isOpaque) { m_isOpaque = std::move(isOpaque); }

private:
    SDL_Renderer& m_renderer;
    TextRenderer& m_texts;
    OcclusionCull::IsOpaque m_isOpaque = OcclusionCull::FlatPanelsOnly;
};

}  // namespace dg
