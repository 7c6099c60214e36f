/*
 * Gives sprites without art a look, with no state kept between calls. ColourOf hashes the key into
 * a colour; LabelFor chooses the sprite's key or a button's name and shortens it through LabelOf.
 */
#include "platform/frontend/PlaceholderArt.h"

#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

// Searches depth first through the object and its whole subtree, stopping at the first Text.
bool HoldsText(const GameObject& object) {
    if (object.GetComponent<Text>() != nullptr) {
        return true;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (const GameObject* child = object.Child(i); child != nullptr && HoldsText(*child)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Color PlaceholderArt::ColourOf(std::string_view spriteKey) {
    if (spriteKey.empty()) {
        return {0.30f, 0.34f, 0.42f, 1.0f};
    }
    // FNV-1a: stable across runs and machines, unlike std::hash.
    std::uint32_t h = 2166136261u;
    for (const char c : spriteKey) {
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
        // would change the hash between platforms.
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    // Maps a byte into 0.18 to 0.63: 0 gives 0.18 and 255 gives 0.63.
    auto channel = [](std::uint32_t bits) {
        return 0.18f + 0.45f * static_cast<float>(bits & 0xffu) / 255.0f;
    };
    return {channel(h), channel(h >> 8), channel(h >> 16), 1.0f};
}

std::string PlaceholderArt::LabelOf(std::string_view spriteKey, int maxChars) {
    if (const auto slash = spriteKey.find_last_of('/'); slash != std::string_view::npos) {
        spriteKey.remove_prefix(slash + 1);
    }
    // A leading dot is no extension, so ".icon" stays whole, while "icon.v2.png" becomes
    // "icon.v2".
    if (const auto dot = spriteKey.find_last_of('.'); dot != std::string_view::npos && dot > 0) {
        spriteKey = spriteKey.substr(0, dot);
    }
    std::string out;
    int chars = 0;
    for (std::size_t i = 0; i < spriteKey.size(); ++i) {
        const auto byte = static_cast<unsigned char>(spriteKey[i]);
        if ((byte & 0xc0u) != 0x80u) {  // a code point starts here
            // Checked only where a character begins, so the cut never splits a UTF-8 sequence.
            if (chars == maxChars) {
                break;
            }
            ++chars;
        }
        out.push_back(spriteKey[i]);
    }
    return out;
}

std::string PlaceholderArt::LabelFor(const Image& image) {
    if (!image.SpriteKey().empty()) {
        return LabelOf(image.SpriteKey());
    }
    const GameObject& object = image.GetGameObject();
    if (object.GetComponent<Button>() == nullptr || HoldsText(object)) {
        return {};
    }
    return LabelOf(object.Name());
}

bool PlaceholderArt::StandsOnPanel(const UIWindow& window) {
    const auto* picture = window.GetGameObject().GetComponent<Image>();
    // A disabled picture counts as none.
    return window.IsOn() && (picture == nullptr || !picture->Enabled());
}

}  // namespace dg
