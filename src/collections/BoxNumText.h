#pragma once

#include <string>

namespace dg {

class Text;

// A box's occupancy as its count text shows it: "n / c", the count in red once the box is full.
class BoxNumText {
public:
    [[nodiscard]] static std::string Format(int count, int capacity);
    static void Write(Text* text, int count, int capacity);
};

}  // namespace dg
