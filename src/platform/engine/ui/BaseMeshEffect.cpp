/*
 * Lets a mesh effect reach the graphic beside it and mark it for rebuilding; with no graphic, the
 * request does nothing.
 */
#include "platform/engine/ui/BaseMeshEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Graphic.h"

namespace dg {

Graphic* BaseMeshEffect::GetGraphic() const {
    return GetGameObject().GetComponent<Graphic>();
}

void BaseMeshEffect::SetGraphicVerticesDirty() const {
    if (Graphic* graphic = GetGraphic()) {
        graphic->SetVerticesDirty();
    }
}

}  // namespace dg
