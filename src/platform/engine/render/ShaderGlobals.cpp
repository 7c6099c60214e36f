/*
 * Keeps a process-wide map from names to shared textures, which setting, getting and clearing all
 * go through. An entry holds a share of its texture until it is replaced or cleared.
 */
#include "platform/engine/render/ShaderGlobals.h"

#include <functional>
#include <map>
#include <utility>

namespace dg {

namespace {
std::map<std::string, RenderTexturePtr, std::less<>>& Textures() {
    static std::map<std::string, RenderTexturePtr, std::less<>> textures;
    return textures;
}
}  // namespace

void ShaderGlobals::SetGlobalTexture(std::string_view name, RenderTexturePtr texture) {
    auto& textures = Textures();
    // The transparent comparator looks up the view directly; a string is built only for a new
    // name.
    if (auto it = textures.find(name); it != textures.end()) {
        it->second = std::move(texture);
    } else {
        textures.emplace(std::string(name), std::move(texture));
    }
}

RenderTexturePtr ShaderGlobals::GetGlobalTexture(std::string_view name) {
    const auto& textures = Textures();
    auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second;
}

void ShaderGlobals::Clear() {
    Textures().clear();
}

}  // namespace dg
