#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ui/HandlerBinding.h"

namespace dg {

// A widget event (a click, a value change, a window opening). Two kinds of receivers:
//   bindings   written by scene data (handler name and argument on a target component); they stay for
//              the life of the widget and RemoveAllListeners leaves them;
//   listeners  functions added at run time, which list cells replace at every redraw.
// Invoke calls the bindings in the order added, then the listeners in the order added. It works on a
// copy, so a receiver that adds or removes receivers changes the next invocation, not this one.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = ++m_lastId;
        m_listeners.emplace_back(id, std::move(listener));
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    [[nodiscard]] std::size_t ListenerCount() const { return m_listeners.size(); }

    void AddBinding(HandlerBinding binding) { m_bindings.push_back(std::move(binding)); }
    void AddBinding(Component* target, std::string handler, MessageArg arg = {}) {
        m_bindings.push_back({Ref<Component>(target), std::move(handler), std::move(arg)});
    }
    [[nodiscard]] const std::vector<HandlerBinding>& Bindings() const { return m_bindings; }

    // Returns how many bindings failed (target gone or no such handler).
    int Invoke(Args... args) {
        const std::vector<HandlerBinding> bindings = m_bindings;
        const auto listeners = m_listeners;
        int failed = 0;
        for (const HandlerBinding& b : bindings) {
            if (!b.Invoke()) {
                ++failed;
            }
        }
        for (const auto& entry : listeners) {
            if (entry.second) {
                entry.second(args...);
            }
        }
        return failed;
    }

private:
    std::vector<HandlerBinding> m_bindings;
    std::vector<std::pair<ListenerId, Listener>> m_listeners;
    ListenerId m_lastId = 0;
};

}  // namespace dg
