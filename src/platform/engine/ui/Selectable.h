#pragma once

#include "platform/engine/Component.h"

namespace dg {

// Base of the widgets the player works (buttons, toggles, sliders, input fields): the interactable
// switch, and the one rule for whether the player can reach the widget right now.
class Selectable : public Component {
public:
    [[nodiscard]] bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    // Interactable, enabled and shown, and no canvas group above it blocks it.
    [[nodiscard]] bool IsInteractable() const;

private:
    bool m_interactable = true;
};

}  // namespace dg
