#pragma once

#include <utility>
#include <vector>

#include "platform/engine/ui/DrawList.h"
#include "platform/frontend/CanvasView.h"
#include "platform/frontend/OcclusionCull.h"
#include "platform/frontend/TextPainter.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace dg {

class ArtLibrary;
class TextRenderer;

// Draws a draw list into the window, item after item: images from their own triangle stream (so fills
// and mesh effects show as the engine built them) with their sprite's art, or its placeholder where
// there is none, tinted by the graphic's colour and the groups' alpha; texts through the TextPainter;
// sliders and toggles from their values; an open window without a picture of its own on the
// placeholder's panel. What a later opaque image paints over is not painted first.
class CanvasPainter {
public:
    // Without an art library every sprite is drawn as its placeholder.
    CanvasPainter(SDL_Renderer& renderer, TextRenderer& texts, ArtLibrary* art = nullptr)
        : m_renderer(renderer), m_texts(texts), m_art(art), m_textPainter(renderer, texts) {}

    void Paint(const DrawList& list, const CanvasView& view);
    // Which sprites' art hides what lies under it (flat panels only until told).
    void SetOpaqueArt(OcclusionCull::IsOpaque isOpaque) { m_isOpaque = std::move(isOpaque); }

private:
    // Each vertex takes its place in the art from its texture coordinates, so a filled image shows only
    // its filled part of the art.
    void PaintImage(const DrawList::Item& item, const CanvasView& view, std::vector<SDL_Vertex>& vertices);
    // A flat opaque-coloured rectangle, as two triangles, the way a plain panel's image is drawn.
    void PaintPanel(const CanvasRect& rect, const CanvasView& view, Color colour,
                    std::vector<SDL_Vertex>& vertices);

    SDL_Renderer& m_renderer;
    TextRenderer& m_texts;
    ArtLibrary* m_art;
    TextPainter m_textPainter;
    OcclusionCull::IsOpaque m_isOpaque = OcclusionCull::FlatPanelsOnly;
};

}  // namespace dg
