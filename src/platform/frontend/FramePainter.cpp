#include "platform/frontend/FramePainter.h"

#include <SDL.h>

#include <algorithm>

#include "platform/engine/ui/DrawList.h"
#include "platform/frontend/ArtLibrary.h"
#include "platform/frontend/CanvasPainter.h"
#include "platform/frontend/CanvasTarget.h"
#include "platform/frontend/TextRenderer.h"
#include "platform/frontend/WorldPainter.h"

namespace dg {

FramePainter::FramePainter(SDL_Renderer& renderer, const std::optional<std::filesystem::path>& artFolder)
    : m_renderer(renderer), m_texts(std::make_unique<TextRenderer>(renderer)) {
    if (artFolder) {
        m_art = std::make_unique<ArtLibrary>(renderer, *artFolder);
    }
    m_canvas = std::make_unique<CanvasPainter>(renderer, *m_texts, m_art.get());
    m_target = std::make_unique<CanvasTarget>(renderer);
    m_world = std::make_unique<WorldPainter>(renderer, *m_texts, m_art.get());
}

FramePainter::~FramePainter() = default;

bool FramePainter::Open(const std::string& fontFile, std::string& error) {
    return m_texts->Open(fontFile, error);
}

void FramePainter::Paint(const Engine& engine, const DrawList& list, const CanvasView& fit,
                         float resolutionScale, const std::string* keyboardLine) {
    const CanvasView view = m_target->Begin(fit, resolutionScale, BACKGROUND & 0xffffffu);
    m_world->Paint(engine, view);  // the world under the canvas
    m_canvas->Paint(list, view);
    m_target->End();
    // The keyboard is the phone's, not the game's: drawn at the output's own resolution.
    if (keyboardLine != nullptr) {
        PaintKeyboard(fit, *keyboardLine);
    }
    m_texts->EndFrame();
}

void FramePainter::PaintKeyboard(const CanvasView& fit, const std::string& line) {
    const SDL_FRect canvas{fit.offsetX, fit.offsetY, DrawList::CANVAS_WIDTH * fit.scale,
                           DrawList::CANVAS_HEIGHT * fit.scale};
    const float h = 140.0f * fit.scale;
    const SDL_FRect bar{canvas.x, canvas.y + canvas.h - h, canvas.w, h};
    SDL_SetRenderDrawColor(&m_renderer, 240, 240, 245, 240);
    SDL_RenderFillRectF(&m_renderer, &bar);
    const auto& laid = m_texts->Lay(line + "|", std::max(8, static_cast<int>(48.0f * fit.scale)), 0);
    if (laid.texture != nullptr) {
        SDL_SetTextureColorMod(laid.texture, 20, 20, 30);
        SDL_SetTextureAlphaMod(laid.texture, 255);
        const SDL_FRect to{bar.x + 24.0f * fit.scale,
                           bar.y + (bar.h - static_cast<float>(laid.height)) / 2.0f,
                           static_cast<float>(laid.width), static_cast<float>(laid.height)};
        SDL_RenderCopyF(&m_renderer, laid.texture, nullptr, &to);
    }
}

}  // namespace dg
