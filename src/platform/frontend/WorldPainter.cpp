/*
 * Turns the engine's world draw lists into SDL calls. Paint runs once per frame: it frees stale
 * window textures, paints the texture cameras, then the screen camera, all through PaintList,
 * which hands an item to DrawText or DrawSprite. The order matters because m_targets links the
 * passes: the camera pass creates its entries through TextureOf, and DrawSprite only looks them
 * up. Blend mode, render target and clip are renderer state shared by these steps, so a step that
 * changes one puts it back.
 */
#include "platform/frontend/WorldPainter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/ShaderGlobals.h"
#include "platform/engine/render/WorldText.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/frontend/ArtLibrary.h"
#include "platform/frontend/PlaceholderArt.h"
#include "platform/frontend/TextRenderer.h"

namespace dg {
namespace {

// Out-of-range channels saturate instead of wrapping, and the rest round to nearest: 0.5 becomes
// 127.5, then 128.
Uint8 Byte(float c) {
    return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

// The sprite's rectangle on the output, corners clockwise from the top-left as the picture shows it.
std::array<SDL_FPoint, 4> Corners(const WorldDrawList::Item& item, const CanvasView& view) {
    std::array<SDL_FPoint, 4> out{};
    const std::array<Vec2, 4> corners = item.Corners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 p = view.ToScreen(corners[i]);
        out[i] = {p.x, p.y};
    }
    return out;
}

}  // namespace

WorldPainter::~WorldPainter() {
    // The list holds raw handles that SDL also frees along with their renderer, so the painter has
    // to be destroyed before the renderer is.
    for (const Target& t : m_targets) {
        SDL_DestroyTexture(t.sdl);
    }
}

void WorldPainter::Paint(const Engine& engine, const CanvasView& view) {
    // Runs ahead of the early exits below, so textures are freed even when no camera is left.
    DropDestroyed();
    SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_BLEND);
    const WorldDrawList::Cameras cameras = WorldDrawList::FindCameras(engine);
    // Without target support no entry is ever made, and sprites that wanted a published texture
    // fall back to art or placeholder.
    if (SDL_RenderTargetSupported(&m_renderer) == SDL_TRUE && !cameras.textures.empty()) {
        // The frame may be drawn into a lower-resolution canvas texture: go back to that one after.
        SDL_Texture* frameTarget = SDL_GetRenderTarget(&m_renderer);
        for (const Camera* camera : cameras.textures) {
            const auto& texture = camera->TargetTexture();
            SDL_Texture* sdl = TextureOf(texture, true);
            if (sdl == nullptr || SDL_SetRenderTarget(&m_renderer, sdl) != 0) {
                continue;
            }
            // Cleared to zero alpha, so whatever no sprite covers stays see-through when the
            // texture is drawn later.
            SDL_SetRenderDrawColor(&m_renderer, 0, 0, 0, 0);
            SDL_RenderClear(&m_renderer);
            const auto w = static_cast<float>(texture->Width());
            const auto h = static_cast<float>(texture->Height());
            PaintList(WorldDrawList::Build(engine, *camera, w, h, ArtSizes()), CanvasView{}, texture.get());
        }
        // One restore after the loop also covers cameras skipped by the continue above.
        SDL_SetRenderTarget(&m_renderer, frameTarget);
    }
    const Camera* screen = cameras.screen;
    if (screen == nullptr) {
        return;
    }
    // The world stays inside the canvas; the letterbox shows none of it.
    const SDL_Rect canvas{static_cast<int>(std::floor(view.offsetX)),
                          static_cast<int>(std::floor(view.offsetY)),
                          static_cast<int>(std::ceil(DrawList::CANVAS_WIDTH * view.scale)),
                          static_cast<int>(std::ceil(DrawList::CANVAS_HEIGHT * view.scale))};
    SDL_RenderSetClipRect(&m_renderer, &canvas);
    PaintList(
        WorldDrawList::Build(engine, *screen, DrawList::CANVAS_WIDTH, DrawList::CANVAS_HEIGHT, ArtSizes()),
        view, nullptr);
    // Lifted again, or whatever is drawn next on this target would be cut to the canvas.
    SDL_RenderSetClipRect(&m_renderer, nullptr);
}

void WorldPainter::PaintList(const WorldDrawList& list, const CanvasView& view,
                             const RenderTexture* renderingInto) {
    for (const WorldDrawList::Item& item : list.Items()) {
        // Skipped before any other work, so a fully faded text costs no layout.
        if (item.tint.a <= 0.0f) {
            continue;
        }
        if (item.text != nullptr) {
            DrawText(item, view);
        } else {
            // An item without a text must carry a sprite, since DrawSprite dereferences it
            // straight away.
            DrawSprite(item, view, renderingInto);
        }
    }
}

// Chooses the picture in a fixed order: the texture published under the material key, then the art
// file, then a flat colour. A later source is tried only while read is still null.
void WorldPainter::DrawSprite(const WorldDrawList::Item& item, const CanvasView& view,
                              const RenderTexture* renderingInto) {
    const SpriteRenderer& sprite = *item.sprite;
    const std::array<SDL_FPoint, 4> at = Corners(item, view);
    const Color tint = item.tint;

    SDL_Texture* read = nullptr;
    if (!sprite.MaterialKey().empty()) {
        const auto published = ShaderGlobals::GetGlobalTexture(sprite.MaterialKey());
        // A camera never reads the texture it is drawing into.
        if (published && published.get() != renderingInto) {
            // Lookup only: a texture that no camera has painted into has no entry, and the null
            // result lets the art take over.
            read = TextureOf(published, false);
        }
    }
    const ArtLibrary::Art* art = nullptr;
    if (read == nullptr && m_art != nullptr && !sprite.SpriteKey().empty()) {
        art = m_art->Find(sprite.SpriteKey());
        read = art != nullptr ? art->texture : nullptr;
    }
    // Plain means no outline or label: either a real picture was found or there is no key to
    // label. White as the base leaves the tint unchanged, while a placeholder multiplies the two:
    // 0.5 times 0.8 gives 0.4, byte 102.
    const bool plain = sprite.SpriteKey().empty() || read != nullptr;
    const Color base = plain ? Color::White() : PlaceholderArt::ColourOf(sprite.SpriteKey());
    const SDL_Color colour{Byte(base.r * tint.r), Byte(base.g * tint.g), Byte(base.b * tint.b), Byte(tint.a)};
    if (read == nullptr && std::fmod(item.rotation, 90.0f) == 0.0f) {
        // An upright flat quad (the sky, the ground, most figures) fills as a rectangle: far cheaper than
        // two triangles where the renderer draws in software, and an opaque one needs no blending.
        const float left = std::min({at[0].x, at[1].x, at[2].x, at[3].x});
        const float top = std::min({at[0].y, at[1].y, at[2].y, at[3].y});
        const SDL_FRect rect{left, top, std::max({at[0].x, at[1].x, at[2].x, at[3].x}) - left,
                             std::max({at[0].y, at[1].y, at[2].y, at[3].y}) - top};
        SDL_SetRenderDrawBlendMode(&m_renderer, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(&m_renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectF(&m_renderer, &rect);
        // The outline below and the sprites after this one rely on blending, which Paint switches
        // on only once.
        SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_BLEND);
    } else {
        // The reflection is the scene upside down; a mirrored sprite mirrors its art.
        const bool reflection = read != nullptr && art == nullptr;
        // The inequality makes two flips cancel: an unflipped sprite shows a reflection mirrored,
        // a flipped one shows it unmirrored.
        DrawQuad(at, colour, read, item.flipX, item.flipY != reflection);
    }
    if (plain) {
        return;
    }
    // Placeholder art reads as such: an outline and the key's short label.
    SDL_SetRenderDrawColor(&m_renderer, 230, 230, 235, Byte(0.6f * tint.a));
    // The first corner is repeated to close the loop.
    const std::array<SDL_FPoint, 5> outline{at[0], at[1], at[2], at[3], at[0]};
    SDL_RenderDrawLinesF(&m_renderer, outline.data(), static_cast<int>(outline.size()));
    const float w = item.size.x * view.scale;
    const float h = item.size.y * view.scale;
    if (w >= 40.0f && h >= 18.0f) {
        // A third of the height, capped at 28.8 times the scale and never under 8: at scale 1 a
        // height of 60 gives 20, 120 gives 28 and 18 gives 8.
        const int px = std::max(8, static_cast<int>(std::min(h / 3.0f, 24.0f * view.scale * 1.2f)));
        const auto laid = m_texts.Lay(PlaceholderArt::LabelOf(sprite.SpriteKey()), px, static_cast<int>(w));
        if (laid.texture != nullptr) {
            // Both mods stay on the cached texture, which other draws of the same text may share,
            // so they are set before copying.
            SDL_SetTextureColorMod(laid.texture, 240, 240, 240);
            SDL_SetTextureAlphaMod(laid.texture, Byte(0.8f * tint.a));
            const Vec2 c = view.ToScreen(item.centre);
            const SDL_FRect to{std::floor(c.x - static_cast<float>(laid.width) / 2.0f),
                               std::floor(c.y - static_cast<float>(laid.height) / 2.0f),
                               static_cast<float>(laid.width), static_cast<float>(laid.height)};
            SDL_RenderCopyF(&m_renderer, laid.texture, nullptr, &to);
        }
    }
}

WorldDrawList::ArtSize WorldPainter::ArtSizes() {
    if (m_art == nullptr) {
        return {};
    }
    // Captures the library pointer rather than the painter, so the library must outlive the
    // callback.
    return [art = m_art](std::string_view key) -> std::optional<Vec2> {
        const ArtLibrary::Art* a = art->Find(key);
        // The density check also keeps the division below from dividing by zero; 200 pixels at 100
        // per unit make 2 units.
        if (a == nullptr || a->texture == nullptr || a->pixelsPerUnit <= 0.0f) {
            return std::nullopt;
        }
        return Vec2{static_cast<float>(a->width) / a->pixelsPerUnit,
                    static_cast<float>(a->height) / a->pixelsPerUnit};
    };
}

void WorldPainter::DrawQuad(const std::array<SDL_FPoint, 4>& at, SDL_Color colour, SDL_Texture* texture,
                            bool mirrorX, bool mirrorY) {
    // Mirroring swaps texture coordinates and leaves the corners alone: with mirrorX the left
    // corners get u = 1 and sample the picture's right edge.
    const float u0 = mirrorX ? 1.0f : 0.0f;
    const float u1 = 1.0f - u0;
    const float v0 = mirrorY ? 1.0f : 0.0f;
    const float v1 = 1.0f - v0;
    const std::array<SDL_Vertex, 4> quad{
        SDL_Vertex{at[0], colour, {u0, v0}}, SDL_Vertex{at[1], colour, {u1, v0}},
        SDL_Vertex{at[2], colour, {u1, v1}}, SDL_Vertex{at[3], colour, {u0, v1}}};
    // Both triangles share the diagonal from corner 0 to corner 2. With a null texture SDL fills
    // them with the vertex colour.
    const std::array<int, 6> triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(&m_renderer, texture, quad.data(), static_cast<int>(quad.size()), triangles.data(),
                       static_cast<int>(triangles.size()));
}

void WorldPainter::DrawText(const WorldDrawList::Item& item, const CanvasView& view) {
    const int px = std::max(6, static_cast<int>(std::lround(item.size.y * view.scale)));
    const auto laid = m_texts.Lay(item.text->GetText(), px, 0);
    if (laid.texture == nullptr) {
        return;
    }
    const Vec2 c = view.ToScreen(item.centre);
    const float x = std::floor(c.x - static_cast<float>(laid.width) / 2.0f);
    const float y = std::floor(c.y - static_cast<float>(laid.height) / 2.0f);
    // The rim grows with the text: 42 pixels give 3, and anything up to 14 gives 1.
    const float rim = std::max(1.0f, static_cast<float>(px) / 14.0f);
    SDL_SetTextureAlphaMod(laid.texture, Byte(item.tint.a));
    SDL_SetTextureColorMod(laid.texture, 16, 16, 24);
    // The same white texture is copied four times in the dark colour, shifted one way each. The
    // tinted copy must come last to lie on top.
    for (const Vec2 d : std::array<Vec2, 4>{Vec2{-rim, 0.0f}, {rim, 0.0f}, {0.0f, -rim}, {0.0f, rim}}) {
        const SDL_FRect to{x + d.x, y + d.y, static_cast<float>(laid.width), static_cast<float>(laid.height)};
        SDL_RenderCopyF(&m_renderer, laid.texture, nullptr, &to);
    }
    SDL_SetTextureColorMod(laid.texture, Byte(item.tint.r), Byte(item.tint.g), Byte(item.tint.b));
    const SDL_FRect to{x, y, static_cast<float>(laid.width), static_cast<float>(laid.height)};
    SDL_RenderCopyF(&m_renderer, laid.texture, nullptr, &to);
}

SDL_Texture* WorldPainter::TextureOf(const std::shared_ptr<RenderTexture>& texture, bool create) {
    if (!texture || !texture->IsCreated()) {
        return nullptr;
    }
    for (const Target& t : m_targets) {
        // The address alone is not enough: a new render texture may reuse the address of a freed
        // one, whose entry is then expired.
        if (t.key == texture.get() && !t.texture.expired()) {
            return t.sdl;
        }
    }
    if (!create) {
        return nullptr;
    }
    SDL_Texture* sdl = SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         texture->Width(), texture->Height());
    if (sdl == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    // Size and filter are read only here, when the entry is made.
    SDL_SetTextureScaleMode(
        sdl, texture->Filter() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // The entry holds a weak reference, so the painter never keeps a render texture alive.
    m_targets.push_back({texture, texture.get(), sdl});
    return sdl;
}

void WorldPainter::DropDestroyed() {
    std::erase_if(m_targets, [](const Target& t) {
        // Holding the lock keeps the object alive while it is asked. One that is alive but no
        // longer created is dropped too, and gets a fresh entry if a camera paints it again.
        const auto alive = t.texture.lock();
        if (alive && alive->IsCreated()) {
            return false;
        }
        SDL_DestroyTexture(t.sdl);
        return true;
    });
}

}  // namespace dg
