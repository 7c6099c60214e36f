#include "platform/frontend/FlatQuad.h"

#include <SDL.h>

#include <array>
#include <cmath>
#include <optional>

#include "platform/frontend/QuadBox.h"

namespace dg {
namespace {

bool Whole(float v) {
    return std::fabs(v - std::round(v)) < 1e-4f;
}

bool SameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

bool FlatQuad::Fill(SDL_Renderer& renderer, const std::vector<SDL_Vertex>& vertices) {
    // See-through colours blend with other rounding on the two paths; only opaque ones are the same.
    if (vertices.size() != 6 || vertices[0].color.a != 255) {
        return false;
    }
    std::array<Vec2, 6> points;
    for (std::size_t i = 0; i < 6; ++i) {
        if (!SameColour(vertices[i].color, vertices[0].color)) {
            return false;
        }
        points[i] = {vertices[i].position.x, vertices[i].position.y};
    }
    const std::optional<QuadBox> box = QuadBox::Of(points);
    if (!box || !Whole(box->minX) || !Whole(box->maxX) || !Whole(box->minY) || !Whole(box->maxY)) {
        return false;
    }
    const SDL_Color& c = vertices[0].color;
    const SDL_Rect r{static_cast<int>(std::lround(box->minX)), static_cast<int>(std::lround(box->minY)),
                     static_cast<int>(std::lround(box->maxX - box->minX)),
                     static_cast<int>(std::lround(box->maxY - box->minY))};
    SDL_SetRenderDrawColor(&renderer, c.r, c.g, c.b, c.a);
    // Blending at full alpha leaves the colour itself; a plain fill gets there without the arithmetic.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(&renderer, &mode);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(&renderer, &r);
    SDL_SetRenderDrawBlendMode(&renderer, mode);
    return true;
}

}  // namespace dg
