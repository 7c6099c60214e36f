#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/render/WorldDrawList.h"
#include "platform/frontend/CanvasView.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FPoint;
struct SDL_Color;

namespace dg {

class ArtLibrary;
class Engine;
class RenderTexture;
class TextRenderer;

// Draws the world under the canvas: first every camera that renders into a texture paints what it sees
// into that texture (one window texture per render texture, let go once the game destroys it), then what
// the screen's camera sees fills the canvas rectangle. Sprites show their art at the art's size where the
// art library has a file for their key, else their placeholder (the colour and label of their key; a
// sprite without a key is a plain quad in its tint), tinted; a sprite whose
// material names a texture published to the shaders shows that texture, mirrored upside down as a
// reflection; world texts (damage numbers) are laid out by the font in their colour. A scene without a
// camera shows no world.
class WorldPainter {
public:
    // Without an art library every sprite is drawn as its placeholder.
    WorldPainter(SDL_Renderer& renderer, TextRenderer& texts, ArtLibrary* art = nullptr)
        : m_renderer(renderer), m_texts(texts), m_art(art) {}
    ~WorldPainter();
    WorldPainter(const WorldPainter&) = delete;
    WorldPainter& operator=(const WorldPainter&) = delete;

    void Paint(const Engine& engine, const CanvasView& view);
    // Window textures held for render textures right now.
    [[nodiscard]] std::size_t TextureCount() const { return m_targets.size(); }

private:
    struct Target {
        std::weak_ptr<RenderTexture> texture;
        const RenderTexture* key = nullptr;
        SDL_Texture* sdl = nullptr;
    };

    void PaintList(const WorldDrawList& list, const CanvasView& view, const RenderTexture* renderingInto);
    // One sprite, as its art or placeholder shows it.
    void DrawSprite(const WorldDrawList::Item& item, const CanvasView& view,
                    const RenderTexture* renderingInto);
    // Two triangles over the corners; a texture's picture mirrored as asked (a reflection is the scene
    // upside down; a mirrored sprite mirrors its art).
    void DrawQuad(const std::array<SDL_FPoint, 4>& at, SDL_Color colour, SDL_Texture* texture, bool mirrorX,
                  bool mirrorY);
    // A world text, with a dark rim so it reads on any ground.
    void DrawText(const WorldDrawList::Item& item, const CanvasView& view);
    SDL_Texture* TextureOf(const std::shared_ptr<RenderTexture>& texture, bool create);
    void DropDestroyed();

    // A sprite's size from its art file, in world units.
    [[nodiscard]] WorldDrawList::ArtSize ArtSizes();

    SDL_Renderer& m_renderer;
    TextRenderer& m_texts;
    ArtLibrary* m_art;
    std::vector<Target> m_targets;
};

}  // namespace dg
