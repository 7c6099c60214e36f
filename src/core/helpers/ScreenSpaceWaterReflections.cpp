/*
 * Gives the camera a new render target of its pixel size at start and publishes it as a global
 * shader texture; without a camera it does nothing.
 */
#include "core/helpers/ScreenSpaceWaterReflections.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/ShaderGlobals.h"

namespace dg {

void ScreenSpaceWaterReflections::Start() {
    _camera = GetGameObject().GetComponent<Camera>();
    Camera* camera = _camera.Get();
    if (!camera) {
        return;
    }
    // The old target is detached before it is destroyed, so the camera is not left pointing at it.
    if (RenderTexturePtr old = camera->TargetTexture()) {
        camera->SetTargetTexture(nullptr);
        old->Destroy();
    }
    auto texture = std::make_shared<RenderTexture>(camera->PixelWidth(), camera->PixelHeight(), DEPTH_BITS);
    texture->SetFilter(FilterMode::Point);
    camera->SetTargetTexture(texture);
    ShaderGlobals::SetGlobalTexture(globalTextureName, texture);
}

}  // namespace dg
