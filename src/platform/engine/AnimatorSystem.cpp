#include "platform/engine/AnimatorSystem.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorControllerRegistry.h"

namespace dg {

AnimatorSystem::AnimatorSystem() : m_registry(&AnimatorControllerRegistry::Shared()) {}

void AnimatorSystem::Advance(const Time& time) {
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
    std::erase(m_animators, nullptr);
    for (Animator* animator : m_added) {
        Insert(animator);
    }
    m_added.clear();
}

std::size_t AnimatorSystem::Count() const {
    return static_cast<std::size_t>(std::count_if(m_animators.begin(), m_animators.end(),
                                                  [](const Animator* a) { return a != nullptr; })) +
           m_added.size();
}

void AnimatorSystem::Register(Animator* animator) {
    if (m_advancing) {
        if (std::find(m_added.begin(), m_added.end(), animator) == m_added.end()) {
            m_added.push_back(animator);
        }
        return;
    }
    Insert(animator);
}

void AnimatorSystem::Unregister(Animator* animator) {
    std::erase(m_added, animator);
    auto it = std::find(m_animators.begin(), m_animators.end(), animator);
    if (it == m_animators.end()) {
        return;
    }
    if (m_advancing) {
        *it = nullptr;
    } else {
        m_animators.erase(it);
    }
}

void AnimatorSystem::Insert(Animator* animator) {
    auto it = std::lower_bound(
        m_animators.begin(), m_animators.end(), animator,
        [](const Animator* a, const Animator* b) { return a->CreationOrder() < b->CreationOrder(); });
    if (it == m_animators.end() || *it != animator) {
        m_animators.insert(it, animator);
    }
}

}  // namespace dg
