#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace dg {

class TextLayout;
struct RichTextRun;

// Lays texts out with the Japanese font and keeps each laid-out text as one white texture that the
// painter tints; a text not drawn for a while is let go. A frame that draws the same texts as the last
// one lays nothing out again.
class TextRenderer {
public:
    // A part of the texture drawn in a colour of its own (a <color> run); none means the text's colour.
    struct Span {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::optional<Color32> color;
    };
    struct Laid {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // The texture's left edge from the left of the width it was laid out in.
        int left = 0;
        // Empty when the whole text is in the text's own colour; otherwise the texture cut in parts.
        std::vector<Span> spans;
    };
    struct Request {
        const std::string& text;
        bool richText = false;
        int fontSize = 40;   // in canvas units, as the <size> tags
        float scale = 1.0f;  // pixels per canvas unit
        int wrapWidth = 0;   // pixels; 0: no wrapping
        int horizontal = 1;  // as HorizontalOf
    };

    explicit TextRenderer(SDL_Renderer& renderer) : m_renderer(renderer) {}
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False (with the reason) when the font file does not open.
    bool Open(const std::string& fontFile, std::string& error);
    // The text laid out as TextLayout says, with the runs its tags make when rich text is on (the string
    // as it stands otherwise). An empty text or a failed layout gives no texture. The result stays
    // valid until EndFrame.
    const Laid& Lay(const Request& request);
    // A plain text at that pixel size, lines centred (labels and the keyboard's line).
    const Laid& Lay(const std::string& text, int pixelSize, int wrapWidth);
    // Drops what was not drawn since the last call.
    void EndFrame();

    // Whether the font has a glyph for that code point (not the missing-glyph box).
    [[nodiscard]] bool HasGlyph(std::uint32_t codePoint);
    // How many texts were laid out since the renderer opened (a cache miss each).
    [[nodiscard]] int LayoutCount() const { return m_layouts; }

private:
    TTF_Font* FontOf(int pixelSize, int style = 0);
    Laid Render(const std::vector<RichTextRun>& runs, const Request& request);

    SDL_Renderer& m_renderer;
    std::string m_fontFile;
    std::map<std::pair<int, int>, TTF_Font*> m_fonts;
    struct Entry {
        Laid laid;
        bool used = true;
    };
    std::map<std::tuple<std::string, bool, int, float, int, int>, Entry> m_cache;
    int m_layouts = 0;
};

}  // namespace dg
