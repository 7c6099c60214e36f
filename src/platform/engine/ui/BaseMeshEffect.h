#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/IMeshModifier.h"

namespace dg {

class Graphic;

// Base of the game's mesh effects (fill cut, outline): a component beside a graphic whose one job is
// ModifyMesh. Switching the effect on or off makes the graphic rebuild, so the change shows.
class BaseMeshEffect : public Component, public IMeshModifier {
public:
    // The graphic on the same object, or null.
    [[nodiscard]] Graphic* GetGraphic() const;
    // Enabled and its object active in hierarchy: an effect that is not active leaves the mesh alone.
    [[nodiscard]] bool IsActive() const { return IsActiveAndEnabled(); }
    // Asks the graphic to rebuild at the next step 8 (after a field of the effect changed).
    void SetGraphicVerticesDirty() const;

    void OnEnable() override { SetGraphicVerticesDirty(); }
    void OnDisable() override { SetGraphicVerticesDirty(); }
};

}  // namespace dg
