#pragma once

#include <cstddef>
#include <memory>

namespace dg {

enum class FilterMode { Point, Bilinear, Trilinear };

// A texture a camera renders into. Headless there are no pixels: the texture is its size, depth
// buffer and filtering, which is all the game decides about it. Destroy frees it at once; whoever
// still holds it then holds a texture that reads as not created.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    [[nodiscard]] int Width() const { return m_width; }
    [[nodiscard]] int Height() const { return m_height; }
    [[nodiscard]] int DepthBits() const { return m_depthBits; }
    [[nodiscard]] FilterMode Filter() const { return m_filter; }
    void SetFilter(FilterMode filter) { m_filter = filter; }

    // False once destroyed.
    [[nodiscard]] bool IsCreated() const { return m_created; }
    void Destroy();

    // Textures made and not yet destroyed, process-wide (for leak checks).
    [[nodiscard]] static std::size_t LiveCount();

private:
    int m_width;
    int m_height;
    int m_depthBits;
    FilterMode m_filter = FilterMode::Bilinear;
    bool m_created = true;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace dg
