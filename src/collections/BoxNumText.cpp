#include "collections/BoxNumText.h"

#include "platform/engine/ui/Text.h"

namespace dg {

std::string BoxNumText::Format(int count, int capacity) {
    const std::string n = std::to_string(count);
    const std::string c = std::to_string(capacity);
    // Red already at the capacity, not only above it: the box takes nothing more.
    return count >= capacity ? "<color=red>" + n + "</color> / " + c : n + " / " + c;
}

void BoxNumText::Write(Text* text, int count, int capacity) {
    if (text != nullptr) {
        text->SetText(Format(count, capacity));
    }
}

}  // namespace dg
