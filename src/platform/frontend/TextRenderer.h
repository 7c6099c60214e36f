#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace dg {

// Lays texts out with the Japanese font and keeps each laid-out text as a white texture that the painter
// tints; a text not drawn for a while is let go.
class TextRenderer {
public:
    struct Laid {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit TextRenderer(SDL_Renderer& renderer) : m_renderer(renderer) {}
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False (with the reason) when the font file does not open.
    bool Open(const std::string& fontFile, std::string& error);
    // The text at that pixel size, broken at '\n' and wrapped to `wrapWidth` pixels (0: no wrapping),
    // lines centred. An empty text or a failed layout gives no texture.
    Laid Lay(const std::string& text, int pixelSize, int wrapWidth);
    // Drops what was not drawn since the last call.
    void EndFrame();

    // Whether the font has a glyph for that code point (not the missing-glyph box).
    [[nodiscard]] bool HasGlyph(std::uint32_t codePoint);

private:
    TTF_Font* FontOf(int pixelSize);

    SDL_Renderer& m_renderer;
    std::string m_fontFile;
    std::map<int, TTF_Font*> m_fonts;
    struct Entry {
        Laid laid;
        bool used = true;
    };
    std::map<std::tuple<std::string, int, int>, Entry> m_cache;
};

}  // namespace dg
