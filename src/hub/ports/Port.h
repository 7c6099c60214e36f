#pragma once

#include <concepts>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

// The home controller's way to a window it calls but does not own: the window's component, seen only
// through the small interface the controller needs of it. Like a Ref it reads as empty once the
// component is destroyed, and it is empty until the scene wires a window in, so a call through an
// empty port simply reaches nothing.
template <class I>
class Port {
public:
    Port() = default;
    Port(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    template <class C>
    requires std::derived_from<C, Component> && std::derived_from<C, I> Port(C* window)
        : m_component(window), m_port(window) {}  // NOLINT(google-explicit-constructor)

    [[nodiscard]] I* Get() const { return m_component ? m_port : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // The component behind the interface (its object, for showing and hiding).
    [[nodiscard]] Component* GetComponent() const { return m_component.Get(); }

private:
    Ref<Component> m_component;
    I* m_port = nullptr;
};

}  // namespace dg
