#pragma once

namespace dg {

// Where a text's lines sit inside its rectangle: top, middle or bottom, each line to the left, centre or
// right.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left, 1 centre, 2 right.
[[nodiscard]] constexpr int HorizontalOf(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
// 0 upper, 1 middle, 2 lower.
[[nodiscard]] constexpr int VerticalOf(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

}  // namespace dg
