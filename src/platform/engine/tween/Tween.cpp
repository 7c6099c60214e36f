/*
 * Forwards every call to the tween system with the stored id; the handle keeps no settings itself.
 * Setters return the handle so they can be chained, and do nothing when it has no system.
 */
#include "platform/engine/tween/Tween.h"

#include <utility>

#include "platform/engine/TweenSystem.h"

namespace dg {

Tween& Tween::SetDelay(double seconds) {
    if (m_system) {
        m_system->SetDelay(m_id, seconds);
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (m_system) {
        m_system->SetEase(m_id, ease);
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (m_system) {
        m_system->SetLoops(m_id, count, type);
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (m_system) {
        m_system->SetRelative(m_id, relative);
    }
    return *this;
}

// The callback is moved on to the system; a handle without one leaves it unused.
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (m_system) {
        m_system->SetOnComplete(m_id, std::move(fn));
    }
    return *this;
}

Tween& Tween::BindTo(const EngineObject* owner) {
    if (m_system) {
        m_system->BindTo(m_id, owner);
    }
    return *this;
}

bool Tween::IsActive() const {
    return m_system && m_system->IsActive(m_id);
}

// False without a system, otherwise the system's own answer for this id.
bool Tween::Kill(bool complete) {
    return m_system && m_system->Kill(m_id, complete);
}

}  // namespace dg
