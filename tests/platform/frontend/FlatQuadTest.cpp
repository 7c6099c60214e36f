/*
 * Checks a direct rectangle fill against SDL's own triangle rendering, pixel by pixel. For each
 * case two surfaces start with the same pattern; one gets the triangles, the other the fill. A
 * refused fill ends the case after its return value is checked, while an accepted one must leave
 * identical pixels and the renderer's blend mode unchanged.
 */
#include "platform/frontend/FlatQuad.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace dg {
namespace {

constexpr int SIZE = 48;

// A software renderer on a surface with a pattern already drawn, so blending shows.
class Surface {
public:
    Surface() {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, SIZE, SIZE, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* px = static_cast<std::uint32_t*>(m_surface->pixels);
        for (int i = 0; i < SIZE * SIZE; ++i) {
            // The unsigned product wraps, so neighbouring pixels differ strongly yet every surface
            // gets the same pattern: pixel 0 is ff000000, pixel 1 is ff9e3779.
            px[i] = 0xff000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8 & 0xffffffu);
        }
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    }
    ~Surface() {
        // The renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
    }
    // A copy would destroy the same renderer and surface a second time.
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    SDL_Renderer& Renderer() { return *m_renderer; }
    [[nodiscard]] std::vector<std::uint32_t> Pixels() {
        // SDL may still hold queued draw commands; without the flush the surface could be read
        // before they are painted.
        SDL_RenderFlush(m_renderer);
        const auto* px = static_cast<const std::uint32_t*>(m_surface->pixels);
        return {px, px + SIZE * SIZE};
    }

private:
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

// The corners bottom-left, top-left, top-right, bottom-right as two triangles, the way the UI sends a quad.
std::vector<SDL_Vertex> Quad(float x0, float y0, float x1, float y1, SDL_Color c) {
    const SDL_Vertex bl{{x0, y1}, c, {}}, tl{{x0, y0}, c, {}}, tr{{x1, y0}, c, {}}, br{{x1, y1}, c, {}};
    return {bl, tl, tr, tr, br, bl};
}

TEST(FlatQuadTest, FillsWholePixelRectanglesWithTheSamePixelsTheTrianglesPaint) {
    struct Case {
        const char* what;
        std::vector<SDL_Vertex> vertices;
        bool filled;
    };
    const SDL_Color solid{200, 40, 90, 255};
    const SDL_Color seeThrough{20, 180, 60, 128};
    std::vector<SDL_Vertex> otherDiagonal = Quad(4, 6, 30, 40, solid);
    // Quad splits from bottom-left to top-right; this order gives top-left, top-right,
    // bottom-right and bottom-right, bottom-left, top-left, the same area cut the other way.
    otherDiagonal = {otherDiagonal[1], otherDiagonal[2], otherDiagonal[4],
                     otherDiagonal[4], otherDiagonal[0], otherDiagonal[1]};
    std::vector<SDL_Vertex> shaded = Quad(4, 6, 30, 40, solid);
    shaded[2].color = seeThrough;
    std::vector<SDL_Vertex> overlapping = Quad(4, 6, 30, 40, solid);
    // The second triangle becomes top-right, bottom-right, top-right, which has no area, so the
    // lower right half stays unpainted although six vertices remain.
    overlapping[5] = overlapping[2];
    const std::vector<Case> cases = {
        {"opaque", Quad(4, 6, 30, 40, solid), true},
        {"see-through", Quad(4, 6, 30, 40, seeThrough), false},
        {"split on the other diagonal", otherDiagonal, true},
        {"reaching past the surface", Quad(-10, 30, 60, 70, solid), true},
        {"edges between pixels", Quad(4.5f, 6.25f, 30.5f, 40.75f, solid), false},
        {"corners of two colours", shaded, false},
        {"triangles leaving a corner open", overlapping, false},
        {"not a rectangle", {{{2, 2}, solid, {}}, {{20, 2}, solid, {}}, {{2, 20}, solid, {}}}, false},
    };
    for (const Case& c : cases) {
        Surface triangles;
        Surface fast;
        SDL_RenderGeometry(&triangles.Renderer(), nullptr, c.vertices.data(),
                           static_cast<int>(c.vertices.size()), nullptr, 0);
        const bool filled = FlatQuad::Fill(fast.Renderer(), c.vertices);
        EXPECT_EQ(filled, c.filled) << c.what;
        if (!filled) {
            continue;
        }
        const std::vector<std::uint32_t> a = triangles.Pixels();
        const std::vector<std::uint32_t> b = fast.Pixels();
        int differing = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) {
                // Reports just the first differing pixel in detail and counts the rest; index 100
                // is x 4, y 2.
                if (differing++ == 0) {
                    ADD_FAILURE() << c.what << ": pixel " << i % SIZE << "," << i / SIZE << " is " << std::hex
                                  << b[i] << ", the triangles paint " << a[i];
                }
            }
        }
        EXPECT_EQ(differing, 0) << c.what;
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetRenderDrawBlendMode(&fast.Renderer(), &mode);
        EXPECT_EQ(mode, SDL_BLENDMODE_BLEND) << c.what << ": the blend mode is left as it was";
    }
}

}  // namespace
}  // namespace dg
