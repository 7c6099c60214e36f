#pragma once

#include <memory>

#include "platform/engine/Handle.h"

namespace dg {

// Who an asynchronous answer is for. The backend checks it when the answer is about to run on the
// main thread and drops the answer when the owner is gone, so a window closed (or a scene left)
// while a request was in flight never sees its callback. Game components pass themselves (their
// engine handle is checked); other owners hand in any shared_ptr they keep alive for as long as they
// want answers (a test's sentinel).
class RequestOwner {
public:
    RequestOwner(const EngineObject* owner)  // NOLINT: implicit on purpose, call sites pass `this`
        : m_handle(owner ? owner->GetHandle() : Handle{}), m_kind(Kind::Engine) {}

    template <class T>
    RequestOwner(const std::shared_ptr<T>& owner)  // implicit on purpose: call sites stay short
        : m_owner(std::shared_ptr<const void>(owner)), m_kind(Kind::Shared) {}

    template <class T>
    RequestOwner(const std::weak_ptr<T>& owner)  // an owner already gone stays gone
        : m_owner(std::shared_ptr<const void>(owner.lock())), m_kind(Kind::Shared) {}

    // For process-lifetime callers (the session holder, operator tools) whose answers must always
    // arrive. Spelled out so that forgetting an owner is never the silent default.
    static RequestOwner Unbound() { return RequestOwner(); }

    [[nodiscard]] bool Alive() const {
        switch (m_kind) {
            case Kind::Unbound:
                return true;
            case Kind::Shared:
                return !m_owner.expired();
            case Kind::Engine:
                return HandleRegistry::Resolve(m_handle) != nullptr;
        }
        return false;
    }

private:
    enum class Kind { Unbound, Shared, Engine };
    RequestOwner() = default;

    std::weak_ptr<const void> m_owner;
    Handle m_handle;
    Kind m_kind = Kind::Unbound;
};

}  // namespace dg
