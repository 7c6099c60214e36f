#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Handle.h"

namespace dg {

class BoxCollider2D;
class Engine;
class GameObject;
class Transform;

// The argument a named handler receives: animation events may carry an int, a float or a text; buttons
// bound by scene data pass their int.
struct MessageArg {
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// Base of every behaviour on a GameObject. Lifecycle, in the order the engine calls it:
//   Awake      once, when the component's tree is instantiated (active or not), before any Start
//   OnEnable   whenever it becomes enabled and its object active in hierarchy
//   Start      once, before the first fixed step or update in which it is active and enabled
//   FixedUpdate / Update   each fixed step / frame while active and enabled
//   OnDisable  when it stops being active and enabled (also just before destruction)
//   OnDestroy  once, at the end of the frame in which it or its object was destroyed
// Engine.h says at which point of a frame a new component first starts and updates.
class Component : public EngineObject {
public:
    Component() = default;
    ~Component() override = default;

    [[nodiscard]] GameObject& GetGameObject() const { return *m_gameObject; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] Engine& GetEngine() const;

    [[nodiscard]] bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;

    // Handlers called by name: animation events, buttons bound from scene data, SendMessage.
    using Handler = std::function<void(const MessageArg&)>;
    void RegisterHandler(std::string name, Handler handler);
    template <class C>
    void RegisterHandler(std::string name, void (C::*method)()) {
        RegisterHandler(std::move(name),
                        [this, method](const MessageArg&) { (static_cast<C*>(this)->*method)(); });
    }
    template <class C>
    void RegisterHandler(std::string name, void (C::*method)(int)) {
        RegisterHandler(std::move(name), [this, method](const MessageArg& a) {
            (static_cast<C*>(this)->*method)(a.intValue);
        });
    }
    [[nodiscard]] bool HasHandler(std::string_view name) const;
    // Returns false when no handler of that name exists.
    bool CallHandler(std::string_view name, const MessageArg& arg = {});

    [[nodiscard]] std::uint64_t CreationOrder() const { return m_creationOrder; }
    [[nodiscard]] bool IsDestroying() const { return m_destroying; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter2D(BoxCollider2D& /*other*/) {}
    virtual void OnTriggerExit2D(BoxCollider2D& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;

    GameObject* m_gameObject = nullptr;
    std::uint64_t m_creationOrder = 0;
    std::size_t m_slot = 0;  // place in the engine's creation-order list
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_enabledCalled = false;   // OnEnable delivered and not yet matched by OnDisable
    bool m_disablePending = false;  // its object is being deactivated and its OnDisable has not run yet
    bool m_destroying = false;
    // Shared so a call can hold its handler while the handler re-registers itself, without copying
    // the function object on every event.
    std::vector<std::pair<std::string, std::shared_ptr<Handler>>> m_handlers;
};

}  // namespace dg
