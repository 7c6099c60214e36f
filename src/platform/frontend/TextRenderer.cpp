#include "platform/frontend/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace dg {

TextRenderer::~TextRenderer() {
    for (auto& [key, entry] : m_cache) {
        SDL_DestroyTexture(entry.laid.texture);
    }
    for (auto& [size, font] : m_fonts) {
        TTF_CloseFont(font);
    }
}

bool TextRenderer::Open(const std::string& fontFile, std::string& error) {
    m_fontFile = fontFile;
    if (FontOf(40) == nullptr) {
        error = "the Japanese font " + fontFile + " does not open: " + TTF_GetError();
        return false;
    }
    return true;
}

TTF_Font* TextRenderer::FontOf(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 400);
    if (auto it = m_fonts.find(pixelSize); it != m_fonts.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(m_fontFile.c_str(), pixelSize);
    if (font != nullptr) {
        TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
        m_fonts[pixelSize] = font;
    }
    return font;
}

TextRenderer::Laid TextRenderer::Lay(const std::string& text, int pixelSize, int wrapWidth) {
    if (text.empty()) {
        return {};
    }
    auto key = std::make_tuple(text, pixelSize, wrapWidth);
    if (auto it = m_cache.find(key); it != m_cache.end()) {
        it->second.used = true;
        return it->second.laid;
    }
    Laid laid;
    if (TTF_Font* font = FontOf(pixelSize)) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
            font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(std::max(0, wrapWidth)));
        if (surface != nullptr) {
            laid.texture = SDL_CreateTextureFromSurface(&m_renderer, surface);
            laid.width = surface->w;
            laid.height = surface->h;
            SDL_FreeSurface(surface);
        }
    }
    m_cache[key] = {laid, true};
    return laid;
}

void TextRenderer::EndFrame() {
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.laid.texture);
            it = m_cache.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

bool TextRenderer::HasGlyph(std::uint32_t codePoint) {
    TTF_Font* font = FontOf(40);
    return font != nullptr && TTF_GlyphIsProvided32(font, codePoint) != 0;
}

}  // namespace dg
