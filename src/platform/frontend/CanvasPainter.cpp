/*
 * Walks the visible items of a draw list in order and turns each into SDL calls, with canvas
 * coordinates mapped to the target's pixels through the view. Each item gets its own clip
 * rectangle first, then is drawn according to its kind: images and panels as triangles, sliders
 * and toggles as plain rectangles, texts by the text painter. Later items land on top of earlier
 * ones, so the order of the list is the stacking order. One vertex buffer serves the whole pass
 * and is emptied by each method that fills it.
 */
#include "platform/frontend/CanvasPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/frontend/ArtLibrary.h"
#include "platform/frontend/FlatQuad.h"
#include "platform/frontend/PlaceholderArt.h"
#include "platform/frontend/TextRenderer.h"

namespace dg {
namespace {

// Clamping comes before the scaling, so a colour outside 0..1 cannot wrap round in the narrow
// type: 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
Uint8 Byte(float c) {
    return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

SDL_FRect ScreenRect(const CanvasView& view, const CanvasRect& r) {
    const Vec2 p = view.ToScreen({r.x, r.y});
    return {p.x, p.y, r.width * view.scale, r.height * view.scale};
}

void Fill(SDL_Renderer& renderer, const SDL_FRect& r, Color c) {
    SDL_SetRenderDrawColor(&renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_RenderFillRectF(&renderer, &r);
}

void Outline(SDL_Renderer& renderer, const SDL_FRect& r, Color c) {
    SDL_SetRenderDrawColor(&renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_RenderDrawRectF(&renderer, &r);
}

void DrawLaid(SDL_Renderer& renderer, const TextRenderer::Laid& laid, Vec2 centre, Color c) {
    if (laid.texture == nullptr) {
        return;
    }
    // The colour and alpha factors stay on an SDL texture after the copy, so both are set again
    // each time and nothing from an earlier drawing shows through.
    SDL_SetTextureColorMod(laid.texture, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(laid.texture, Byte(c.a));
    // Rounding down puts the text on whole pixels, which keeps it sharp: a texture 41 wide centred
    // at 100 would start at 79.5 and starts at 79.
    const SDL_FRect to{std::floor(centre.x - static_cast<float>(laid.width) / 2.0f),
                       std::floor(centre.y - static_cast<float>(laid.height) / 2.0f),
                       static_cast<float>(laid.width), static_cast<float>(laid.height)};
    SDL_RenderCopyF(&renderer, laid.texture, nullptr, &to);
}

}  // namespace

void CanvasPainter::Paint(const DrawList& list, const CanvasView& view) {
    // CanvasTarget::Begin leaves blending off for its opaque fills. It must be on again here, or
    // the alpha of fills and outlines would be ignored and they would overwrite what lies below.
    SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> vertices;
    for (const DrawList::Item& item : OcclusionCull::Visible(list, m_isOpaque, view)) {
        if (item.alpha <= 0.0f) {
            continue;
        }
        const SDL_FRect clip = ScreenRect(view, item.clip);
        const SDL_Rect clipPixels{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
                                  static_cast<int>(std::ceil(clip.w)), static_cast<int>(std::ceil(clip.h))};
        SDL_RenderSetClipRect(&m_renderer, &clipPixels);
        const SDL_FRect rect = ScreenRect(view, item.rect);
        switch (item.kind) {
            case DrawList::Kind::Image:
            case DrawList::Kind::FilledImage:
                PaintImage(item, view, vertices);
                break;
            case DrawList::Kind::Text:
                m_textPainter.Paint(item, view);
                break;
            case DrawList::Kind::Slider: {
                const auto* slider = static_cast<const Slider*>(item.widget);
                // The track takes the middle third of the height, and its filled part grows from
                // the left with the normalised value.
                const SDL_FRect track{rect.x, rect.y + rect.h / 3.0f, rect.w, rect.h / 3.0f};
                Fill(m_renderer, track, {0.15f, 0.15f, 0.2f, item.alpha});
                const SDL_FRect filled{track.x, track.y, track.w * slider->NormalizedValue(), track.h};
                Fill(m_renderer, filled, {0.35f, 0.7f, 0.95f, item.alpha});
                // The handle is centred on the end of the filled part: in a slider 40 high it is
                // 20 wide and starts 10 before that end. At either end of the range it therefore
                // sticks out of the track by a quarter of the height.
                const SDL_FRect handle{filled.x + filled.w - rect.h / 4.0f, rect.y, rect.h / 2.0f, rect.h};
                Fill(m_renderer, handle, {0.95f, 0.95f, 0.95f, item.alpha});
                break;
            }
            case DrawList::Kind::Toggle: {
                const auto* toggle = static_cast<const Toggle*>(item.widget);
                Outline(m_renderer, rect, {1.0f, 1.0f, 1.0f, item.alpha});
                if (toggle->IsOn()) {
                    // The inset is a quarter of the shorter side, so a 40 by 40 toggle shows a 20
                    // by 20 mark when on.
                    const float inset = std::min(rect.w, rect.h) / 4.0f;
                    Fill(m_renderer, {rect.x + inset, rect.y + inset, rect.w - 2 * inset, rect.h - 2 * inset},
                         {0.4f, 0.9f, 0.5f, item.alpha});
                }
                break;
            }
            case DrawList::Kind::Window:
                // An open window without a picture of its own stands on a dark panel, so what lies under
                // it does not show through its texts.
                if (PlaceholderArt::StandsOnPanel(*static_cast<const UIWindow*>(item.widget))) {
                    const Color c = PlaceholderArt::WindowPanel();
                    PaintPanel(item.rect, view, {c.r, c.g, c.b, item.alpha}, vertices);
                }
                break;
        }
    }
    // The clip belongs to the renderer and would otherwise confine whatever is drawn next to the
    // last item's area.
    SDL_RenderSetClipRect(&m_renderer, nullptr);
}

void CanvasPainter::PaintPanel(const CanvasRect& rect, const CanvasView& view, Color colour,
                               std::vector<SDL_Vertex>& vertices) {
    const Vec2 a = view.ToScreen({rect.x, rect.y});
    const Vec2 b = view.ToScreen({rect.x + rect.width, rect.y + rect.height});
    const SDL_Color c{Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a)};
    vertices.clear();
    // Two triangles share the diagonal from a (top left) to b (bottom right). There is no texture,
    // so the texture coordinates can all be zero.
    for (const Vec2 p : {a, Vec2{b.x, a.y}, b, a, b, Vec2{a.x, b.y}}) {
        vertices.push_back({{p.x, p.y}, c, {0.0f, 0.0f}});
    }
    // The flat fill reports whether it drew the shape; when it did not, the same vertices go
    // through the general triangle call.
    if (!FlatQuad::Fill(m_renderer, vertices)) {
        SDL_RenderGeometry(&m_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                           0);
    }
}

void CanvasPainter::PaintImage(const DrawList::Item& item, const CanvasView& view,
                               std::vector<SDL_Vertex>& vertices) {
    const auto* image = static_cast<const Image*>(item.widget);
    const ArtLibrary::Art* art = m_art != nullptr ? m_art->Find(image->SpriteKey()) : nullptr;
    // Without art the triangles take the placeholder's colour instead of the texture's.
    const Color flat =
        art != nullptr ? Color{1.0f, 1.0f, 1.0f, 1.0f} : PlaceholderArt::ColourOf(image->SpriteKey());
    const Vec2 size = item.object->GetTransform().SizeDelta();
    // The mesh is laid out around its centre at the object's own size, while the item's rectangle
    // may be larger or smaller. A size of 200 drawn 100 wide gives 0.5, so a vertex at -100 lands
    // 50 left of the centre. A zero size keeps the factor 1 instead of dividing by zero.
    const float sx = size.x != 0.0f ? item.rect.width / std::fabs(size.x) : 1.0f;
    const float sy = size.y != 0.0f ? item.rect.height / std::fabs(size.y) : 1.0f;
    const Vec2 centre{item.rect.x + item.rect.width / 2.0f, item.rect.y + item.rect.height / 2.0f};
    vertices.clear();
    for (const UIVertex& v : image->Vertices()) {
        // The mesh's y grows upwards and the canvas's downwards, hence the minus sign.
        const Vec2 at = view.ToScreen({centre.x + v.position.x * sx, centre.y - v.position.y * sy});
        // With art, flat is white and leaves the vertex colour as it is; the texture brings the
        // picture. The groups' alpha enters here too: a vertex alpha of 200 under 0.5 becomes 100.
        const SDL_Color colour{static_cast<Uint8>(v.color.r * flat.r), static_cast<Uint8>(v.color.g * flat.g),
                               static_cast<Uint8>(v.color.b * flat.b),
                               static_cast<Uint8>(v.color.a * item.alpha)};
        // Texture coordinates grow upwards like the mesh; the texture's rows run from the top.
        vertices.push_back({{at.x, at.y}, colour, {v.uv0.x, 1.0f - v.uv0.y}});
    }
    // The flat fill is tried only without art, since it would lose the texture; with art the
    // condition is settled before that call.
    if (!vertices.empty() && (art != nullptr || !FlatQuad::Fill(m_renderer, vertices))) {
        SDL_RenderGeometry(&m_renderer, art != nullptr ? art->texture : nullptr, vertices.data(),
                           static_cast<int>(vertices.size()), nullptr, 0);
    }
    // What follows is for sprites without art, and an almost invisible one gets no outline or
    // label either: 0.2 times 0.2 is 0.04 and stops here.
    if (art != nullptr || image->GetColor().a * item.alpha <= 0.05f) {
        return;
    }
    const std::string label = PlaceholderArt::LabelFor(*image);
    if (label.empty()) {
        return;
    }
    // A sprite without art says which it is, so the screen reads anyway.
    const SDL_FRect rect = ScreenRect(view, item.rect);
    Outline(m_renderer, rect, {0.85f, 0.85f, 0.9f, 0.6f * item.alpha});
    if (rect.w >= 40.0f && rect.h >= 18.0f) {
        // The label is a third of the height, capped at 28.8 canvas pixels and laid out at no less
        // than 8. At scale 0.5 a rectangle 60 high allows 20, and the cap brings it to 14.
        const int px = static_cast<int>(std::min(rect.h / 3.0f, 24.0f * view.scale * 1.2f));
        const auto laid = m_texts.Lay(label, std::max(8, px), static_cast<int>(rect.w));
        DrawLaid(m_renderer, laid, {rect.x + rect.w / 2.0f, rect.y + rect.h - px * 0.8f},
                 {0.9f, 0.9f, 0.9f, 0.5f * item.alpha});
    }
}

}  // namespace dg
