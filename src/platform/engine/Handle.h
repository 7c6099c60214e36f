#pragma once

#include <cstdint>

namespace dg {

// Index into the handle registry plus the generation the slot had when the handle was made.
// A handle whose generation no longer matches refers to something destroyed.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never issued, so a default handle is always null

    friend bool operator==(Handle a, Handle b) = default;
    [[nodiscard]] bool IsNull() const { return generation == 0; }
};

class EngineObject;

// Slots for every live object and component. Main thread only: the engine is single-threaded, and
// other threads reach game code only through the main-thread queue.
class HandleRegistry {
public:
    static Handle Allocate(EngineObject* object);
    static void Release(Handle handle);
    static EngineObject* Resolve(Handle handle);
    // Live slots, for leak checks in tests.
    static std::size_t LiveCount();
};

// Common base of GameObject and Component: the one thing they share is a handle.
class EngineObject {
public:
    EngineObject() : m_handle(HandleRegistry::Allocate(this)) {}
    virtual ~EngineObject() { HandleRegistry::Release(m_handle); }
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    [[nodiscard]] Handle GetHandle() const { return m_handle; }

private:
    Handle m_handle;
};

}  // namespace dg
