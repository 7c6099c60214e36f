#pragma once

#include <string>

namespace dg {

class Text;

// A box's occupancy line, count + " / " + capacity, the count in red once it reaches the capacity
// (a box is only over-full past it, but a full box is already shown as a warning).
class BoxCountText {
public:
    BoxCountText() = delete;

    [[nodiscard]] static std::string Format(int count, int capacity);
    // Writes it into the box's count text (nothing without one).
    static void Write(Text* text, int count, int capacity);
};

}  // namespace dg
