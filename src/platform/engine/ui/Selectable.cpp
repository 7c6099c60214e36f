/*
 * Combines the widget's own switch, its active and enabled state and its canvas groups.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace dg {

bool Selectable::IsInteractable() const {
    return m_interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

}  // namespace dg
