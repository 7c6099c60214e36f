/*
 * Stores a group's alpha and works out what the groups on an object and above it amount to. Both
 * queries climb the parent chain on each call and cache nothing, so a changed flag or alpha counts
 * at once.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace dg {

void CanvasGroup::SetAlpha(float alpha) {
    m_alpha = std::isnan(alpha) ? 0.0f : Clamp01(alpha);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            // One blocking group anywhere up the chain is enough; an inner group cannot lift it.
            if (g->Enabled() && (!g->m_interactable || !g->m_blocksRaycasts)) {
                return false;
            }
        }
    }
    return true;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (g->Enabled()) {
                // Alpha 0.5 on a panel and 0.5 on its parent give 0.25.
                alpha *= g->m_alpha;
            }
        }
    }
    return alpha;
}

}  // namespace dg
