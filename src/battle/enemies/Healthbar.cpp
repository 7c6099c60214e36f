/*
 * Passes one share to the bar's x scale and to the animator, skipping whichever reference is
 * empty.
 */
#include "battle/enemies/Healthbar.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"

namespace dg {

void Healthbar::SetSize(float f) {
    if (GameObject* bar = m_tfBar.Get()) {
        bar->GetTransform().SetLocalScale({f, 1.0f, 0.0f});
    }
    if (Animator* anim = m_Anim.Get()) {
        anim->SetFloat("health_rate", f);
    }
}

}  // namespace dg
