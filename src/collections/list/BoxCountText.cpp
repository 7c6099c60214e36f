/*
 * Builds a box's occupancy line as rich text and sets it on a label.
 */
#include "collections/list/BoxCountText.h"

#include "platform/engine/ui/Text.h"

namespace dg {

std::string BoxCountText::Format(int count, int capacity) {
    const std::string cap = " / " + std::to_string(capacity);
    // 49 of 50 stays plain; 50 of 50 turns red, as does 0 of 0.
    if (count < capacity) {
        return std::to_string(count) + cap;
    }
    return "<color=red>" + std::to_string(count) + "</color>" + cap;
}

void BoxCountText::Write(Text* text, int count, int capacity) {
    if (text != nullptr) {
        text->SetText(Format(count, capacity));
    }
}

}  // namespace dg
