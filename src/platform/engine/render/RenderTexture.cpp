#include "platform/engine/render/RenderTexture.h"

#include <algorithm>

namespace dg {

namespace {
// Main thread only, as the rest of the engine.
std::size_t g_liveTextures = 0;
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_depthBits(depthBits) {
    ++g_liveTextures;
}

RenderTexture::~RenderTexture() {
    Destroy();
}

void RenderTexture::Destroy() {
    if (m_created) {
        m_created = false;
        --g_liveTextures;
    }
}

std::size_t RenderTexture::LiveCount() {
    return g_liveTextures;
}

}  // namespace dg
