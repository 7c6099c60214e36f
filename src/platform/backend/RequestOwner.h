#pragma once

#include <memory>

namespace dg {

// Who an asynchronous answer is for. The backend checks it when the answer is about to run on the
// main thread and drops the answer when the owner is gone, so a window closed (or a scene left)
// while a request was in flight never sees its callback. Owners hand in any shared_ptr they keep
// alive for as long as they want answers (a component's lifetime token, a test's sentinel).
class RequestOwner {
public:
    template <class T>
    RequestOwner(const std::shared_ptr<T>& owner)  // implicit on purpose: call sites stay short
        : m_owner(std::shared_ptr<const void>(owner)), m_bound(true) {}

    template <class T>
    RequestOwner(const std::weak_ptr<T>& owner)  // an owner already gone stays gone
        : m_owner(std::shared_ptr<const void>(owner.lock())), m_bound(true) {}

    // For process-lifetime callers (the session holder, operator tools) whose answers must always
    // arrive. Spelled out so that forgetting an owner is never the silent default.
    static RequestOwner Unbound() { return RequestOwner(); }

    [[nodiscard]] bool Alive() const { return !m_bound || !m_owner.expired(); }

private:
    RequestOwner() = default;

    std::weak_ptr<const void> m_owner;
    bool m_bound = false;
};

}  // namespace dg
