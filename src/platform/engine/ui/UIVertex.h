#pragma once

#include <cmath>
#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/engine/ui/Vec4.h"

namespace dg {

// One vertex of a UI graphic's triangle stream, as the mesh effects see and rewrite it.
struct UIVertex {
    Vec3 position{};
    Vec3 normal{0.0f, 0.0f, -1.0f};
    Vec4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{};
    Vec4 uv0{};
    Vec4 uv1{};
    Vec4 uv2{};
    Vec4 uv3{};

    friend bool operator==(const UIVertex& a, const UIVertex& b) = default;
};

// A float channel to a byte: clamped to 0..1 (NaN reads as 0), times 255 in single precision, rounded to
// the nearest integer with halves going to the even neighbour (0.5 -> 127.5 -> 128).
inline std::uint8_t ToByteChannel(float c) {
    if (!(c > 0.0f)) {
        return 0;
    }
    if (c > 1.0f) {
        c = 1.0f;
    }
    const float scaled = c * 255.0f;
    return static_cast<std::uint8_t>(std::nearbyint(scaled));
}

inline Color32 ToColor32(Color c) {
    return {ToByteChannel(c.r), ToByteChannel(c.g), ToByteChannel(c.b), ToByteChannel(c.a)};
}

}  // namespace dg
