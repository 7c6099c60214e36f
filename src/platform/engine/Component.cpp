/*
 * Turns changes of a component's enabled flag into engine notifications and looks up its named
 * handlers. The engine delivers OnEnable and OnDisable; handlers are found by a linear search over
 * the names.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace dg {

Transform& Component::GetTransform() const {
    return m_gameObject->GetTransform();
}

Engine& Component::GetEngine() const {
    return m_gameObject->GetEngine();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    // While the object is missing or inactive only the flag changes: the component was not active
    // before and is not now, so there is nothing to deliver.
    if (!m_gameObject || !m_gameObject->ActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        GetEngine().NotifyEnable(this);
    } else {
        GetEngine().NotifyDisable(this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_gameObject && m_gameObject->ActiveInHierarchy() && !m_destroying;
}

void Component::RegisterHandler(std::string name, Handler handler) {
    auto shared = std::make_shared<Handler>(std::move(handler));
    for (auto& [n, h] : m_handlers) {
        // A name is held once: registering it again swaps the handler in place, while a call in
        // progress keeps the old one alive.
        if (n == name) {
            h = std::move(shared);
            return;
        }
    }
    m_handlers.emplace_back(std::move(name), std::move(shared));
}

bool Component::HasHandler(std::string_view name) const {
    for (const auto& [n, h] : m_handlers) {
        if (n == name) {
            return true;
        }
    }
    return false;
}

bool Component::CallHandler(std::string_view name, const MessageArg& arg) {
    for (auto& [n, h] : m_handlers) {
        if (n == name) {
            std::shared_ptr<Handler> keep = h;  // the handler may re-register itself
            (*keep)(arg);
            return true;
        }
    }
    return false;
}

}  // namespace dg
