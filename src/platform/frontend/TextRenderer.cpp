/*
 * Turns text into textures of white ink and keeps them for reuse. Lay answers from m_cache when it
 * can; otherwise Render has TextLayout break the runs into lines, measured with fonts from FontOf,
 * stamps each piece onto one surface and uploads it. Open must come first, since it sets the file
 * FontOf loads. EndFrame belongs after a frame's drawing, because it destroys the textures that
 * were not asked for since the call before.
 */
#include "platform/frontend/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/engine/ui/RichTextParser.h"
#include "platform/engine/ui/TextLayout.h"

namespace dg {
namespace {

// Lays `from` (ARGB8888, white ink) into `into` at (x, y), keeping the stronger ink where glyphs meet, so
// a run's edge never darkens or thins its neighbour's.
void Stamp(SDL_Surface& into, const SDL_Surface& from, int x, int y) {
    for (int row = 0; row < from.h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= into.h) {
            continue;
        }
        const auto* src =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from.pixels) + row * from.pitch);
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(into.pixels) + ty * into.pitch);
        for (int col = 0; col < from.w; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= into.w) {
                continue;
            }
            // Only alpha carries the glyph's shape; the colour stays white so that it can be
            // tinted later.
            const Uint32 a = std::max(src[col] >> 24, dst[tx] >> 24);
            dst[tx] = (a << 24) | 0x00FFFFFFu;
        }
    }
}

}  // namespace

// Must run while the renderer and SDL_ttf are still up, as textures and fonts belong to them.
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

// The style is part of the key because SDL_ttf keeps it on the font object, so bold and plain need
// one each. Sizes are clamped before the lookup: 500 and 400 share a font. A failed open is not
// cached and is tried again at the next ask.
TTF_Font* TextRenderer::FontOf(int pixelSize, int style) {
    pixelSize = std::clamp(pixelSize, 4, 400);
    const auto key = std::make_pair(pixelSize, style);
    if (auto it = m_fonts.find(key); it != m_fonts.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(m_fontFile.c_str(), pixelSize);
    if (font != nullptr) {
        TTF_SetFontStyle(font, style);
        m_fonts[key] = font;
    }
    return font;
}

// Goes through the same cache, so an equal request made by either overload shares one texture.
const TextRenderer::Laid& TextRenderer::Lay(const std::string& text, int pixelSize, int wrapWidth) {
    return Lay({text, false, pixelSize, 1.0f, wrapWidth, 1});
}

const TextRenderer::Laid& TextRenderer::Lay(const Request& request) {
    // Any change in these fields makes a new entry; a plain text's colour is not among them, so
    // recolouring costs no new layout.
    auto key = std::make_tuple(request.text, request.richText, request.fontSize, request.scale,
                               request.wrapWidth, request.horizontal);
    if (auto it = m_cache.find(key); it != m_cache.end()) {
        it->second.used = true;
        return it->second.laid;
    }
    ++m_layouts;
    std::vector<RichTextRun> runs;
    if (request.richText) {
        runs = RichTextParser::Parse(request.text);
    } else if (!request.text.empty()) {
        runs.push_back({request.text});
    }
    Entry& entry = m_cache[std::move(key)];
    // Marked used at once, so it survives this frame's EndFrame. A failed render is stored too,
    // with a null texture, and is not retried while it keeps being asked for.
    entry = {Render(runs, request), true};
    return entry.laid;
}

TextRenderer::Laid TextRenderer::Render(const std::vector<RichTextRun>& runs, const Request& request) {
    const auto fontOf = [&](const RichTextRun& run) {
        // A run without its own size takes the request's; size 20 at scale 1.5 opens a 30-pixel
        // font.
        const int size = run.size > 0 ? run.size : request.fontSize;
        const int style = (run.bold ? TTF_STYLE_BOLD : 0) | (run.italic ? TTF_STYLE_ITALIC : 0);
        return FontOf(std::max(4, static_cast<int>(std::lround(static_cast<float>(size) * request.scale))),
                      style);
    };
    bool fonts = true;
    const TextLayout layout = TextLayout::Build(
        runs, static_cast<float>(request.wrapWidth), request.horizontal,
        [&](const RichTextRun& run, std::string_view s) {
            int w = 0;
            TTF_Font* font = fontOf(run);
            // One run that cannot be measured spoils the whole block, which is then given up below
            // rather than drawn with gaps.
            fonts = fonts && font != nullptr && TTF_SizeUTF8(font, std::string(s).c_str(), &w, nullptr) == 0;
            return static_cast<float>(w);
        },
        [&](const RichTextRun& run) {
            TTF_Font* font = fontOf(run);
            fonts = fonts && font != nullptr;
            return font ? TextLayout::Metrics{static_cast<float>(TTF_FontLineSkip(font)),
                                              static_cast<float>(TTF_FontAscent(font))}
                        : TextLayout::Metrics{};
        });
    Laid laid;
    laid.width = static_cast<int>(std::ceil(layout.Width()));
    laid.height = static_cast<int>(std::ceil(layout.Height()));
    laid.left = static_cast<int>(std::floor(layout.Left()));
    if (!fonts || laid.width <= 0 || laid.height <= 0) {
        return {};
    }
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, laid.width, laid.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (block == nullptr) {
        return {};
    }
    // Transparent white, not black, so that filtered glyph edges do not darken.
    SDL_FillRect(block, nullptr, 0x00FFFFFFu);
    const bool coloured = std::any_of(runs.begin(), runs.end(), [](const RichTextRun& r) { return r.color; });
    for (const TextLayout::Line& line : layout.Lines()) {
        for (const TextLayout::Piece& piece : line.pieces) {
            const RichTextRun& run = runs[piece.run];
            TTF_Font* font = fontOf(run);
            const int x = static_cast<int>(std::lround(piece.x - layout.Left()));
            if (coloured) {
                // Both edges are rounded, not the width, so neighbouring spans meet: 10.4 to 15.7
                // becomes 10 to 16, and the next starts at 16.
                const int right = static_cast<int>(std::lround(piece.x + piece.width - layout.Left()));
                laid.spans.push_back({x, static_cast<int>(std::lround(line.top)), right - x,
                                      static_cast<int>(std::lround(line.height)), run.color});
            }
            SDL_Surface* ink =
                TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255});
            if (ink == nullptr) {
                continue;
            }
            SDL_Surface* argb = ink->format->format == SDL_PIXELFORMAT_ARGB8888
                                    ? ink
                                    : SDL_ConvertSurfaceFormat(ink, SDL_PIXELFORMAT_ARGB8888, 0);
            if (argb != nullptr) {
                // Puts every font on the line's baseline: with a line ascent of 30, a font of
                // ascent 20 starts 10 lower.
                const float y = line.top + line.ascent - static_cast<float>(TTF_FontAscent(font));
                Stamp(*block, *argb, x, static_cast<int>(std::lround(y)));
            }
            // When no conversion was needed both names mean one surface, which must be freed only
            // once.
            if (argb != ink) {
                SDL_FreeSurface(argb);
            }
            SDL_FreeSurface(ink);
        }
    }
    laid.texture = SDL_CreateTextureFromSurface(&m_renderer, block);
    SDL_FreeSurface(block);
    if (laid.texture == nullptr) {
        return {};
    }
    SDL_SetTextureBlendMode(laid.texture, SDL_BLENDMODE_BLEND);
    return laid;
}

// A texture asked for in one frame outlives that frame's call and goes at the next one if not
// asked for again, so a returned Laid must not be kept across frames.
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
    // The same size as in Open, so the check normally reuses that font.
    TTF_Font* font = FontOf(40);
    return font != nullptr && TTF_GlyphIsProvided32(font, codePoint) != 0;
}

}  // namespace dg
