/*
 * Carries out the work of a scene tree node: path lookup, sibling order, active state, reparenting
 * and message delivery. A node sits in its parent's ChildList, or in the engine's root list when
 * it has no parent, so sibling code picks between the two by m_parent. SetActive and SetParent
 * both end in UpdateActiveInHierarchy, which recomputes the inherited flag down the subtree and
 * then has the engine notify the affected components.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace dg {

GameObject::GameObject(Engine& engine, std::string name) : m_engine(engine), m_name(std::move(name)) {
    m_creationOrder = engine.m_nextCreationOrder++;
}

GameObject::~GameObject() = default;

GameObject* GameObject::Child(std::size_t index) const {
    return index < m_children.Size() ? m_children.At(index) : nullptr;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : m_children.Items()) {
        if (child->m_name == name) {
            return child.get();
        }
    }
    return nullptr;
}

// Empty parts are skipped, so "/Body//BtnOk" finds the same object as "Body/BtnOk", and an empty
// path returns this object. A missing part turns current into null, which ends the loop and is
// returned.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (head.empty()) {
            continue;
        }
        current = current->FindChild(head);
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = this; o; o = o->m_parent) {
        chain.push_back(o);
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += (*it)->m_name;
    }
    return path;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o != nullptr; o = o->m_parent) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

std::size_t GameObject::SiblingIndex() const {
    return (m_parent ? m_parent->m_children : m_engine.m_roots).IndexOf(this);
}

void GameObject::SetSiblingIndex(std::size_t index) {
    ChildList& siblings = m_parent ? m_parent->m_children : m_engine.m_roots;
    // The list holds this object, so Size() is at least 1 and the subtraction can't wrap; with 5
    // siblings an index of 99 becomes 4.
    siblings.Move(siblings.IndexOf(this), std::min(index, siblings.Size() - 1));
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) {
        return;
    }
    m_activeSelf = active;
    // Under an inactive parent only m_activeSelf changes; the components hear of it once the
    // parent turns active.
    UpdateActiveInHierarchy(m_parent ? m_parent->m_activeInHierarchy : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    // Flip the flags of the whole subtree first, then tell the components, so a handler that looks at a
    // child sees the new state.
    std::vector<GameObject*> changed;
    struct Walk {
        static void Run(GameObject* o, bool parentActive, std::vector<GameObject*>& changed) {
            bool now = parentActive && o->m_activeSelf;
            // A descendant's flag depends on this one and on its own m_activeSelf, so an unchanged
            // flag here means nothing below changes either. A child that is itself switched off
            // ends the walk on its branch.
            if (now == o->m_activeInHierarchy) {
                return;
            }
            o->m_activeInHierarchy = now;
            changed.push_back(o);
            for (const auto& child : o->m_children.Items()) {
                Run(child.get(), now, changed);
            }
        }
    };
    Walk::Run(this, parentActive, changed);
    if (changed.empty()) {
        return;
    }
    // Every object changed the same way. Handles, because a handler may tear the scene down under us.
    const bool activating = m_activeInHierarchy;
    std::vector<Handle> components;
    for (GameObject* o : changed) {
        for (const auto& c : o->m_components) {
            // Marked before any handler runs: one that turns this object back on must first see the rest
            // of this deactivation through (their OnDisable), and only then the OnEnable.
            if (!activating && c->m_enabledCalled) {
                c->m_disablePending = true;
            }
            components.push_back(c->GetHandle());
        }
    }
    for (Handle h : components) {
        auto* c = static_cast<Component*>(HandleRegistry::Resolve(h));
        if (!c) {
            continue;
        }
        if (activating) {
            m_engine.NotifyEnable(c);
        } else if (c->m_disablePending) {
            m_engine.NotifyDisable(c);
        }
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == m_parent) {
        return;
    }
    for (GameObject* p = parent; p; p = p->m_parent) {
        if (p == this) {
            return;  // would make a loop
        }
    }
    // Read before the move, because world values depend on the parent chain. Only position and
    // rotation are put back afterwards; scale is not compensated.
    Vec3 worldPos = m_transform.Position();
    float worldRot = m_transform.Rotation();
    auto owned = m_engine.DetachFromParent(this);
    m_parent = parent;
    (parent ? parent->m_children : m_engine.m_roots).PushBack(std::move(owned));
    if (worldPositionStays) {
        m_transform.SetPosition(worldPos);
        m_transform.SetRotation(worldRot);
    }
    // Runs last, once the new parent and transform are in place, since handlers can run in here.
    UpdateActiveInHierarchy(parent ? parent->m_activeInHierarchy : true);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner and the list entry are set before registration, because Awake can run inside
    // RegisterComponent and may ask for its object or for other components on it.
    raw->m_gameObject = this;
    m_components.push_back(std::move(component));
    m_engine.RegisterComponent(raw);
}

bool GameObject::IsDestroyRequested() const {
    for (const GameObject* o = this; o; o = o->m_parent) {
        if (o->m_destroyRequested || o->m_destroying) {
            return true;
        }
    }
    return false;
}

int GameObject::SendMessage(std::string_view name, const MessageArg& arg) {
    int count = 0;
    // Indexed, with size() read each round, because a handler may add components and reallocate
    // the vector; those it adds are visited in this same call.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        if (!c->m_destroying && c->CallHandler(name, arg)) {
            ++count;
        }
    }
    return count;
}

}  // namespace dg
