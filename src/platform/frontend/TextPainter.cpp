/*
 * Draws a text item by having TextRenderer lay it out as a white texture, then tinting and
 * centring that in the item's rectangle.
 */
#include "platform/frontend/TextPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/ui/Text.h"
#include "platform/frontend/TextRenderer.h"

namespace dg {
namespace {

// Clamps first, as a value outside 0 to 1 would not fit a byte; 0.5 becomes 128.
Uint8 Byte(float c) {
    return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void TextPainter::Paint(const DrawList::Item& item, const CanvasView& view) {
    const auto* text = static_cast<const Text*>(item.widget);
    const std::string shown = text->RichText() ? text->VisibleText() : text->GetText();
    const int px = std::max(4, static_cast<int>(std::lround(text->FontSize() * view.scale)));
    const Vec2 p = view.ToScreen({item.rect.x, item.rect.y});
    const SDL_FRect rect{p.x, p.y, item.rect.width * view.scale, item.rect.height * view.scale};
    const auto laid = m_texts.Lay(shown, px, static_cast<int>(std::max(rect.w, 1.0f)));
    if (laid.texture == nullptr) {
        return;
    }
    Color c = text->GetColor();
    c.a *= item.alpha;
    // The cached texture may serve several texts, so tint and alpha are set before every draw.
    SDL_SetTextureColorMod(laid.texture, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(laid.texture, Byte(c.a));
    // Rounds down to whole pixels to keep glyphs sharp: x 10, width 101 and a 40-pixel text give
    // 40.5, so 40.
    const SDL_FRect to{std::floor(rect.x + rect.w / 2.0f - static_cast<float>(laid.width) / 2.0f),
                       std::floor(rect.y + rect.h / 2.0f - static_cast<float>(laid.height) / 2.0f),
                       static_cast<float>(laid.width), static_cast<float>(laid.height)};
    SDL_RenderCopyF(&m_renderer, laid.texture, nullptr, &to);
}

}  // namespace dg
