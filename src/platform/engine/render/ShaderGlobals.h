#pragma once

#include <string>
#include <string_view>

#include "platform/engine/render/RenderTexture.h"

namespace dg {

// Textures published to every shader by name (the water reflection's render target). Process-wide,
// as the shaders that read them are; main thread only. Tests clear it.
class ShaderGlobals {
public:
    ShaderGlobals() = delete;

    static void SetGlobalTexture(std::string_view name, RenderTexturePtr texture);
    // nullptr when nothing is published under that name.
    [[nodiscard]] static RenderTexturePtr GetGlobalTexture(std::string_view name);
    static void Clear();
};

}  // namespace dg
