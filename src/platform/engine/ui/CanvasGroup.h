#pragma once

#include "platform/engine/Component.h"

namespace dg {

class GameObject;

// Alpha and input switches for a whole branch of the UI. Its flags apply to its own object and every
// descendant: a button under a group that is not interactable, or that does not block input (taps go
// through it), refuses presses. Alpha multiplies down the branch when drawn. A disabled group has no
// effect.
class CanvasGroup : public Component {
public:
    [[nodiscard]] float Alpha() const { return m_alpha; }
    // Stored clamped to 0..1; NaN stores 0.
    void SetAlpha(float alpha);
    [[nodiscard]] bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    [[nodiscard]] bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

    // Whether the groups on `object` and its ancestors let a widget there take a press.
    [[nodiscard]] static bool AllowsInteraction(const GameObject& object);
    // The product of the alphas of the groups on `object` and its ancestors.
    [[nodiscard]] static float EffectiveAlpha(const GameObject& object);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

}  // namespace dg
