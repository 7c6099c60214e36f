#include "platform/frontend/PlaceholderArt.h"

#include <cstdint>

namespace dg {

Color PlaceholderArt::ColourOf(std::string_view spriteKey) {
    if (spriteKey.empty()) {
        return {0.30f, 0.34f, 0.42f, 1.0f};
    }
    // FNV-1a: stable across runs and machines, unlike std::hash.
    std::uint32_t h = 2166136261u;
    for (const char c : spriteKey) {
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    auto channel = [](std::uint32_t bits) {
        return 0.18f + 0.45f * static_cast<float>(bits & 0xffu) / 255.0f;
    };
    return {channel(h), channel(h >> 8), channel(h >> 16), 1.0f};
}

std::string PlaceholderArt::LabelOf(std::string_view spriteKey, int maxChars) {
    if (const auto slash = spriteKey.find_last_of('/'); slash != std::string_view::npos) {
        spriteKey.remove_prefix(slash + 1);
    }
    if (const auto dot = spriteKey.find_last_of('.'); dot != std::string_view::npos && dot > 0) {
        spriteKey = spriteKey.substr(0, dot);
    }
    std::string out;
    int chars = 0;
    for (std::size_t i = 0; i < spriteKey.size(); ++i) {
        const auto byte = static_cast<unsigned char>(spriteKey[i]);
        if ((byte & 0xc0u) != 0x80u) {  // a code point starts here
            if (chars == maxChars) {
                break;
            }
            ++chars;
        }
        out.push_back(spriteKey[i]);
    }
    return out;
}

}  // namespace dg
