#pragma once

#include <type_traits>
#include <utility>

#include "platform/engine/Handle.h"

namespace dg {

// A generation-checked reference to a GameObject or Component. Game code keeps one of these, never a
// raw pointer, across frames: it reads as null once the target has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* target)
        : m_handle(target ? static_cast<const EngineObject*>(target)->GetHandle() : Handle{}) {}  // NOLINT

    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

    [[nodiscard]] T* Get() const {
        EngineObject* object = HandleRegistry::Resolve(m_handle);
        return object ? static_cast<T*>(object) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    [[nodiscard]] bool IsAlive() const { return Get() != nullptr; }

    void Reset() { m_handle = {}; }
    [[nodiscard]] Handle GetHandle() const { return m_handle; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.m_handle == b.m_handle; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    Handle m_handle;
};

// Wraps a callback so it does nothing once `owner` is gone: for answers that arrive in a later frame
// (backend, asset loads) after the object that asked may have been destroyed.
template <class F>
auto BindToLife(const EngineObject* owner, F&& fn) {
    Handle h = owner ? owner->GetHandle() : Handle{};
    return [h, fn = std::forward<F>(fn)](auto&&... args) mutable {
        if (HandleRegistry::Resolve(h) != nullptr) {
            fn(std::forward<decltype(args)>(args)...);
        }
    };
}

}  // namespace dg
