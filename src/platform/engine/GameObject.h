#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/ChildList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace dg {

class Engine;

// A node of the scene tree. Objects are created through the Engine (CreateObject, Instantiate) and
// owned by their parent, or by the scene when they are roots.
class GameObject : public EngineObject {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    [[nodiscard]] const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    [[nodiscard]] int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    [[nodiscard]] bool ActiveSelf() const { return m_activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    [[nodiscard]] GameObject* Parent() const { return m_parent; }
    // Moves this object under `parent` (nullptr: a scene root). Keeps the local transform unless
    // `worldPositionStays`.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    [[nodiscard]] std::size_t ChildCount() const { return m_children.Size(); }
    [[nodiscard]] GameObject* Child(std::size_t index) const;
    // First direct child of that name.
    [[nodiscard]] GameObject* FindChild(std::string_view name) const;
    // Slash-separated path below this object ("Window/Body/BtnOk").
    [[nodiscard]] GameObject* Find(std::string_view path) const;
    // Names from the scene root down to this object.
    [[nodiscard]] std::string Path() const;
    void SetSiblingIndex(std::size_t index);
    [[nodiscard]] std::size_t SiblingIndex() const;
    // Whether this object is `ancestor` or lies anywhere below it.
    [[nodiscard]] bool IsChildOf(const GameObject& ancestor) const;

    [[nodiscard]] Transform& GetTransform() { return m_transform; }
    [[nodiscard]] const Transform& GetTransform() const { return m_transform; }
    [[nodiscard]] Engine& GetEngine() const { return m_engine; }
    [[nodiscard]] bool IsDestroying() const { return m_destroying; }
    // True from the moment Destroy is called on this object or an ancestor until it is carried out at the
    // end of the frame: work that would act on a doomed object (further animation events) stops here.
    [[nodiscard]] bool IsDestroyRequested() const;
    [[nodiscard]] std::uint64_t CreationOrder() const { return m_creationOrder; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroying) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroying) {
                out.push_back(t);
            }
        }
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->m_parent) {
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    // This object first, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : m_children.Items()) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    [[nodiscard]] std::size_t ComponentCount() const { return m_components.size(); }
    [[nodiscard]] Component* ComponentAt(std::size_t i) const { return m_components[i].get(); }

    // Calls every handler of that name on this object's components; returns how many ran.
    int SendMessage(std::string_view name, const MessageArg& arg = {});

private:
    friend class ChildList;
    friend class Component;
    friend class Engine;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) {
            return;
        }
        for (T* t : GetComponents<T>()) {
            out.push_back(t);
        }
        for (const auto& child : m_children.Items()) {
            child->CollectInChildren<T>(out, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);

    Engine& m_engine;
    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroying = false;
    bool m_destroyRequested = false;
    bool m_constructing = false;  // inside an Instantiate: lifecycle calls wait for the whole tree
    std::uint64_t m_creationOrder = 0;
    std::size_t m_slot = 0;  // place in the parent's (or the scene's) ChildList
    GameObject* m_parent = nullptr;
    ChildList m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Transform m_transform{*this};
};

}  // namespace dg
