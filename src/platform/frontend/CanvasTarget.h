#pragma once

#include <cstdint>

#include "platform/frontend/CanvasView.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace dg {

// Where a frame's canvas is drawn: at the full resolution straight onto the output, or below it into a
// render target of that scale of the letterboxed canvas, stretched onto the output afterwards, so half
// the scale paints a quarter of the pixels. The target is made again when its size changes.
class CanvasTarget {
public:
    explicit CanvasTarget(SDL_Renderer& renderer) : m_renderer(renderer) {}
    ~CanvasTarget();
    CanvasTarget(const CanvasTarget&) = delete;
    CanvasTarget& operator=(const CanvasTarget&) = delete;

    // Clears the output to black and the canvas to `background` (0xRRGGBB) and returns the view to
    // paint the canvas through. A renderer that cannot make the target draws at the full resolution.
    CanvasView Begin(const CanvasView& fit, float resolutionScale, std::uint32_t background);
    // Puts the drawn canvas on the output (nothing to do when it was drawn there).
    void End();

    // The size in pixels the canvas was last drawn at.
    [[nodiscard]] int Width() const { return m_drawn.width; }
    [[nodiscard]] int Height() const { return m_drawn.height; }

private:
    bool Ensure(int width, int height);

    SDL_Renderer& m_renderer;
    SDL_Texture* m_texture = nullptr;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
    bool m_intoTexture = false;
    CanvasView::Target m_drawn;
};

}  // namespace dg
