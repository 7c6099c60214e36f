#include "platform/engine/AnimatorSystem.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorControllerRegistry.h"

namespace dg {

AnimatorSystem::AnimatorSystem() : m_registry(&AnimatorControllerRegistry::Shared()) {}

void AnimatorSystem::Advance(const Time& time) {
    Tidy();
    const double seconds = time.ScaledDeltaExact();
    if (!(seconds > 0.0)) {
        return;  // time scale 0: frozen
    }
    m_advancing = true;
    // Handlers may enable or disable animators (their own or others): indices stay valid because
    // removals only null their slot and additions wait in m_added.
    for (std::size_t i = 0; i < m_animators.size(); ++i) {
        Animator* animator = m_animators[i];
        if (animator && !animator->GetGameObject().IsDestroyRequested()) {
            animator->Advance(seconds);
        }
    }
    m_advancing = false;
    std::vector<Animator*> added;
    added.swap(m_added);
    for (Animator* animator : added) {
        animator->m_joining = false;
        Insert(animator);
    }
}

std::size_t AnimatorSystem::Count() const {
    return static_cast<std::size_t>(std::count_if(m_animators.begin(), m_animators.end(),
                                                  [](const Animator* a) { return a != nullptr; })) +
           m_added.size();
}

void AnimatorSystem::Register(Animator* animator) {
    if (animator->m_slot != Animator::UNREGISTERED || animator->m_joining) {
        return;
    }
    if (m_advancing) {
        animator->m_joining = true;
        m_added.push_back(animator);
        return;
    }
    Insert(animator);
}

void AnimatorSystem::Unregister(Animator* animator) {
    if (animator->m_joining) {
        animator->m_joining = false;
        std::erase(m_added, animator);
        return;
    }
    if (animator->m_slot == Animator::UNREGISTERED) {
        return;
    }
    // Only the slot is nulled (also during a pass, whose indices must hold); the next pass closes it.
    m_animators[animator->m_slot] = nullptr;
    animator->m_slot = Animator::UNREGISTERED;
    m_untidy = true;
}

void AnimatorSystem::Insert(Animator* animator) {
    if (!m_animators.empty() && m_animators.back() &&
        m_animators.back()->CreationOrder() > animator->CreationOrder()) {
        m_untidy = true;  // an older animator enabled again: sorted back in before the next pass
    }
    animator->m_slot = m_animators.size();
    m_animators.push_back(animator);
}

void AnimatorSystem::Tidy() {
    if (!m_untidy) {
        return;
    }
    std::erase(m_animators, nullptr);
    std::sort(m_animators.begin(), m_animators.end(),
              [](const Animator* a, const Animator* b) { return a->CreationOrder() < b->CreationOrder(); });
    for (std::size_t i = 0; i < m_animators.size(); ++i) {
        m_animators[i]->m_slot = i;
    }
    m_untidy = false;
}

}  // namespace dg
