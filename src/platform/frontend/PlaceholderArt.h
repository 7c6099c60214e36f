#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace dg {

class Image;
class UIWindow;

// How a sprite without art is shown, so every screen reads without any: a flat colour that the key
// always gives (different keys mostly differ), and a short label from the key's last part.
class PlaceholderArt {
public:
    // Mid-dark, saturated enough to tell apart, dark enough for white text on it. An empty key (a plain
    // panel tinted by its colour) is a neutral slate.
    [[nodiscard]] static Color ColourOf(std::string_view spriteKey);
    // The last path part without its extension, at most `maxChars` code points.
    [[nodiscard]] static std::string LabelOf(std::string_view spriteKey, int maxChars = 10);
    // What a picture without art is labelled with: its sprite's label; for a plain panel that is a
    // button's picture with no text of its own, the button's name, so it says what it does. Empty when
    // it carries no label.
    [[nodiscard]] static std::string LabelFor(const Image& image);
    // The panel an open window without a picture of its own stands on: darker than the plain panels
    // (buttons) on it.
    [[nodiscard]] static Color WindowPanel() { return {0.13f, 0.15f, 0.19f, 1.0f}; }
    // Whether the window is drawn on that panel: open, and its object holds no picture of its own.
    [[nodiscard]] static bool StandsOnPanel(const UIWindow& window);
};

}  // namespace dg
