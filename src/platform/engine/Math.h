/*
 * Small value types for vectors and colours, with the interpolation, rotation and clamping helpers
 * that work on them.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace dg {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    // Compares floats exactly, without a tolerance, so results of different calculations may
    // differ by rounding, and a NaN component makes a vector unequal even to itself.
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;

    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
};

// Colour with float channels in 0..1, as the UI and sprites hold it.
struct Color {
    // A default colour is opaque white, not transparent black; use Clear() for zero alpha.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(Color a, Color b) = default;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
};

// Colour with byte channels, as vertices carry it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(Color32 a, Color32 b) = default;
};

// t is not clamped, so values outside 0..1 extrapolate: Lerp(10, 20, 1.5) gives 25.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Rotates a point about the origin by `degrees` (counter-clockwise, y up), worked out in double.
inline Vec2 RotateDegrees(Vec2 v, float degrees) {
    // Returns the point bit for bit when there is no rotation, and saves the trigonometry.
    if (degrees == 0.0f) {
        return v;
    }
    const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const double c = std::cos(rad);
    const double s = std::sin(rad);
    // Turning (1, 0) by 90 degrees gives c near 0 and s = 1, hence about (0, 1).
    return {static_cast<float>(c * v.x - s * v.y), static_cast<float>(s * v.x + c * v.y)};
}

// NaN fails both comparisons and comes back unchanged.
inline float Clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

}  // namespace dg
