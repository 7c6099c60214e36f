#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace dg {

// How a sprite without art is shown, so every screen reads without any: a flat colour that the key
// always gives (different keys mostly differ), and a short label from the key's last part.
class PlaceholderArt {
public:
    // Mid-dark, saturated enough to tell apart, dark enough for white text on it. An empty key (a plain
    // panel tinted by its colour) is a neutral slate.
    [[nodiscard]] static Color ColourOf(std::string_view spriteKey);
    // The last path part without its extension, at most `maxChars` code points.
    [[nodiscard]] static std::string LabelOf(std::string_view spriteKey, int maxChars = 10);
};

}  // namespace dg
