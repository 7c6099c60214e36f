#pragma once

namespace dg {

// Four floats: a UI vertex's tangent and texture coordinates.
struct Vec4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    friend bool operator==(Vec4 a, Vec4 b) = default;
};

}  // namespace dg
