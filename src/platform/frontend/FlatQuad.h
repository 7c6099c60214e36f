#pragma once

#include <vector>

struct SDL_Renderer;
struct SDL_Vertex;

namespace dg {

// An opaque flat-coloured rectangle sent as two triangles, filled as a rectangle instead where that
// paints the very same pixels: its edges on whole output pixels, so no pixel centre lies on an edge and
// both ways take exactly the pixels inside, and copied rather than blended, which at full alpha leaves
// the colour as it is. A software renderer does that many times faster than blending two triangles.
class FlatQuad {
public:
    // Fills `vertices` as a rectangle when they are one, in one opaque colour, with whole-pixel edges,
    // and says so; false leaves them to be drawn as triangles.
    static bool Fill(SDL_Renderer& renderer, const std::vector<SDL_Vertex>& vertices);
};

}  // namespace dg
