#include "platform/frontend/CanvasTarget.h"

#include <SDL.h>

#include "platform/engine/ui/DrawList.h"

namespace dg {

CanvasTarget::~CanvasTarget() {
    if (m_texture != nullptr) {
        SDL_DestroyTexture(m_texture);
    }
}

bool CanvasTarget::Ensure(int width, int height) {
    if (m_texture != nullptr && m_textureWidth == width && m_textureHeight == height) {
        return true;
    }
    if (m_texture != nullptr) {
        SDL_DestroyTexture(m_texture);
    }
    m_texture =
        SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (m_texture == nullptr) {
        return false;
    }
    m_textureWidth = width;
    m_textureHeight = height;
    // Smooth when stretched by a graphics card, for which it is free; a processor drawing alone takes
    // the nearest pixel, as filtering the whole window would cost it more than the lower scale saves.
    // The canvas underneath is opaque, so it is copied, not blended.
    SDL_RendererInfo info{};
    const bool accelerated =
        SDL_GetRendererInfo(&m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    SDL_SetTextureScaleMode(m_texture, accelerated ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
    return true;
}

CanvasView CanvasTarget::Begin(const CanvasView& fit, float resolutionScale, std::uint32_t background) {
    // Opaque fills: copied, not blended, which costs a software renderer several times less.
    SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(&m_renderer, nullptr);
    SDL_RenderSetClipRect(&m_renderer, nullptr);
    SDL_SetRenderDrawColor(&m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(&m_renderer);
    m_drawn = fit.AtResolution(resolutionScale);
    m_intoTexture = !m_drawn.direct && Ensure(m_drawn.width, m_drawn.height) &&
                    SDL_SetRenderTarget(&m_renderer, m_texture) == 0;
    if (!m_intoTexture) {
        m_drawn = fit.AtResolution(1.0f);
    }
    const CanvasView& view = m_drawn.view;
    const SDL_FRect canvas{view.offsetX, view.offsetY, DrawList::CANVAS_WIDTH * view.scale,
                           DrawList::CANVAS_HEIGHT * view.scale};
    if (m_intoTexture) {
        SDL_SetRenderDrawColor(&m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(&m_renderer);
    }
    SDL_SetRenderDrawColor(&m_renderer, (background >> 16) & 0xffu, (background >> 8) & 0xffu,
                           background & 0xffu, 255);
    SDL_RenderFillRectF(&m_renderer, &canvas);
    return view;
}

void CanvasTarget::End() {
    if (!m_intoTexture) {
        return;
    }
    SDL_SetRenderTarget(&m_renderer, nullptr);
    SDL_RenderSetClipRect(&m_renderer, nullptr);
    const SDL_FRect to{m_drawn.onScreenX, m_drawn.onScreenY, m_drawn.onScreenWidth, m_drawn.onScreenHeight};
    SDL_RenderCopyF(&m_renderer, m_texture, nullptr, &to);
    m_intoTexture = false;
}

}  // namespace dg
