#include "platform/frontend/FlatQuad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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
    float x0 = vertices[0].position.x;
    float x1 = x0;
    float y0 = vertices[0].position.y;
    float y1 = y0;
    for (const SDL_Vertex& v : vertices) {
        if (!SameColour(v.color, vertices[0].color)) {
            return false;
        }
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    if (!Whole(x0) || !Whole(x1) || !Whole(y0) || !Whole(y1) || !(x1 > x0) || !(y1 > y0)) {
        return false;
    }
    // Two triangles on the corners that leave out opposite corners cover the rectangle once.
    int leftOut[2] = {0, 0};
    for (int t = 0; t < 2; ++t) {
        int seen = 0;
        for (int k = 0; k < 3; ++k) {
            const SDL_FPoint& p = vertices[static_cast<std::size_t>(t * 3 + k)].position;
            const bool right = p.x == x1;
            const bool bottom = p.y == y1;
            if ((!right && p.x != x0) || (!bottom && p.y != y0)) {
                return false;
            }
            seen |= 1 << ((right ? 1 : 0) + (bottom ? 2 : 0));
        }
        if (__builtin_popcount(static_cast<unsigned>(seen)) != 3) {
            return false;
        }
        leftOut[t] = __builtin_ctz(static_cast<unsigned>(~seen & 0xf));
    }
    if ((leftOut[0] ^ leftOut[1]) != 3) {
        return false;
    }
    const SDL_Color& c = vertices[0].color;
    const SDL_Rect r{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                     static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0))};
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
