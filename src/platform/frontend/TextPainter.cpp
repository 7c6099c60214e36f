#include "platform/frontend/TextPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/IMeshModifier.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/TextAnchor.h"
#include "platform/engine/ui/TextLayout.h"
#include "platform/frontend/TextRenderer.h"

namespace dg {
namespace {

Uint8 Byte(float c) {
    return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

bool HasMeshEffect(const GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* c = object.ComponentAt(i);
        if (c->Enabled() && !c->IsDestroying() && dynamic_cast<const IMeshModifier*>(c) != nullptr) {
            return true;
        }
    }
    return false;
}

void Tint(SDL_Texture& texture, Color c) {
    SDL_SetTextureColorMod(&texture, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(&texture, Byte(c.a));
}

}  // namespace

std::vector<TextPainter::Copy> TextPainter::CopiesOf(const Text& text) {
    const std::vector<TextPainter::Copy> alone{Copy{}};
    if (!HasMeshEffect(text.GetGameObject())) {
        return alone;
    }
    const std::vector<UIVertex> own = text.OwnMesh();
    const std::vector<UIVertex>& mesh = text.Vertices();
    const std::size_t n = own.size();
    if (n == 0 || mesh.size() % n != 0) {
        return alone;
    }
    std::vector<Copy> copies;
    for (std::size_t at = 0; at < mesh.size(); at += n) {
        const Vec2 offset{mesh[at].position.x - own[0].position.x, mesh[at].position.y - own[0].position.y};
        bool moved = true;
        bool ownColours = true;
        bool flat = true;
        for (std::size_t k = 0; k < n && moved; ++k) {
            const UIVertex& v = mesh[at + k];
            moved = std::fabs(v.position.x - own[k].position.x - offset.x) < 0.01f &&
                    std::fabs(v.position.y - own[k].position.y - offset.y) < 0.01f;
            ownColours = ownColours && v.color == own[k].color;
            flat = flat && v.color == mesh[at].color;
        }
        if (!moved) {
            return alone;
        }
        copies.push_back(
            {offset, ownColours || !flat ? std::nullopt : std::optional<Color32>(mesh[at].color)});
    }
    return copies;
}

void TextPainter::Paint(const DrawList::Item& item, const CanvasView& view) {
    const auto* text = static_cast<const Text*>(item.widget);
    const Vec2 size = item.object->GetTransform().SizeDelta();
    // The object's own scale (a pop-in tween) sizes the glyphs as it sizes the rectangle.
    const float sx = size.x != 0.0f ? item.rect.width / std::fabs(size.x) : 1.0f;
    const float sy = size.y != 0.0f ? item.rect.height / std::fabs(size.y) : 1.0f;
    const Vec2 corner = view.ToScreen({item.rect.x, item.rect.y});
    const float width = item.rect.width * view.scale;
    const float height = item.rect.height * view.scale;
    if (view.scale * sy * static_cast<float>(text->FontSize()) < 1.0f) {
        return;  // scaled down to nothing (the start of a pop-in)
    }
    const TextAnchor alignment = text->Alignment();
    const TextRenderer::Laid& laid =
        m_texts.Lay({text->GetText(), text->RichText(), text->FontSize(), view.scale * sy,
                     static_cast<int>(std::floor(width)), HorizontalOf(alignment)});
    if (laid.texture == nullptr) {
        return;
    }
    const float left = corner.x + static_cast<float>(laid.left);
    const float top =
        corner.y + TextLayout::TopIn(static_cast<float>(laid.height), height, VerticalOf(alignment));
    Color own = text->GetColor();
    own.a *= item.alpha;
    for (const Copy& copy : CopiesOf(*text)) {
        const float x = std::floor(left + copy.offset.x * sx * view.scale);
        const float y = std::floor(top - copy.offset.y * sy * view.scale);
        if (copy.color) {
            const Color32 c = *copy.color;
            Tint(*laid.texture, {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f * item.alpha});
            const SDL_FRect to{x, y, static_cast<float>(laid.width), static_cast<float>(laid.height)};
            SDL_RenderCopyF(&m_renderer, laid.texture, nullptr, &to);
            continue;
        }
        if (laid.spans.empty()) {
            Tint(*laid.texture, own);
            const SDL_FRect to{x, y, static_cast<float>(laid.width), static_cast<float>(laid.height)};
            SDL_RenderCopyF(&m_renderer, laid.texture, nullptr, &to);
            continue;
        }
        for (const TextRenderer::Span& span : laid.spans) {
            Color c = own;
            if (span.color) {
                c = {span.color->r / 255.0f, span.color->g / 255.0f, span.color->b / 255.0f,
                     span.color->a / 255.0f * own.a};
            }
            Tint(*laid.texture, c);
            const SDL_Rect from{span.x, span.y, span.width, span.height};
            const SDL_FRect to{x + static_cast<float>(span.x), y + static_cast<float>(span.y),
                               static_cast<float>(span.width), static_cast<float>(span.height)};
            SDL_RenderCopyF(&m_renderer, laid.texture, &from, &to);
        }
    }
}

}  // namespace dg
