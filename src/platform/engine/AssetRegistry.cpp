#include "platform/engine/AssetRegistry.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace dg {

void AssetRegistry::Register(std::string key, Prefab prefab) {
    m_prefabs[std::move(key)] = std::move(prefab);
}

bool AssetRegistry::Has(const std::string& key) const {
    return m_prefabs.count(key) != 0;
}

AssetHandle AssetRegistry::InstantiateAsync(const EngineObject* requester, const std::string& key,
                                            GameObject* parent, Vec3 position, Callback callback) {
    Request r;
    r.handle = AssetHandle{m_nextHandle++};
    r.hasRequester = requester != nullptr;
    r.requester = requester ? requester->GetHandle() : Handle{};
    r.key = key;
    r.hasParent = parent != nullptr;
    r.parent = parent ? parent->GetHandle() : Handle{};
    r.position = position;
    r.callback = std::move(callback);
    r.dueFrame = m_engine.GetTime().FrameCount() + m_delayFrames;
    AssetHandle h = r.handle;
    m_pending.push_back(std::move(r));
    return h;
}

void AssetRegistry::Release(AssetHandle handle) {
    auto it = m_instances.find(handle.id);
    if (it == m_instances.end()) {
        // A release before completion cancels the request, also one whose batch is completing right now
        // (an earlier callback of that batch released it).
        std::erase_if(m_pending, [&](const Request& r) { return r.handle == handle; });
        for (Request& r : m_completing) {
            if (r.handle == handle) {
                r.cancelled = true;
            }
        }
        return;
    }
    if (auto* object = static_cast<GameObject*>(HandleRegistry::Resolve(it->second))) {
        m_engine.Destroy(object);
    }
    m_instances.erase(it);
}

GameObject* AssetRegistry::InstanceOf(AssetHandle handle) const {
    auto it = m_instances.find(handle.id);
    return it == m_instances.end() ? nullptr : static_cast<GameObject*>(HandleRegistry::Resolve(it->second));
}

void AssetRegistry::CompleteDue() {
    const std::int64_t frame = m_engine.GetTime().FrameCount();
    // Instances destroyed by other means than Release (a scene switch, a death) leave their handle
    // behind; forget those once in a while so the table stays the size of what is alive.
    if (m_instances.size() > m_pruneAt) {
        std::erase_if(m_instances,
                      [](const auto& entry) { return HandleRegistry::Resolve(entry.second) == nullptr; });
        m_pruneAt = std::max<std::size_t>(64, m_instances.size() * 2);
    }
    std::vector<Request> later;
    m_completing.clear();
    for (auto& r : m_pending) {
        (r.dueFrame <= frame ? m_completing : later).push_back(std::move(r));
    }
    m_pending = std::move(later);
    // By index: a callback may release a request further on in this batch (and so mark it), but
    // nothing adds to the batch while it runs.
    for (std::size_t i = 0; i < m_completing.size(); ++i) {
        Request r = std::move(m_completing[i]);
        if (r.cancelled) {
            continue;
        }
        if (r.hasRequester && HandleRegistry::Resolve(r.requester) == nullptr) {
            continue;  // whoever asked is gone: nothing to hand the instance to
        }
        auto prefab = m_prefabs.find(r.key);
        GameObject* parent =
            r.hasParent ? static_cast<GameObject*>(HandleRegistry::Resolve(r.parent)) : nullptr;
        if (prefab == m_prefabs.end() || (r.hasParent && parent == nullptr)) {
            if (r.callback) {
                r.callback(nullptr, r.handle);
            }
            continue;
        }
        GameObject* instance = m_engine.Instantiate(prefab->second, parent, r.position);
        m_instances[r.handle.id] = instance->GetHandle();
        if (r.callback) {
            r.callback(instance, r.handle);
        }
    }
    m_completing.clear();
}

}  // namespace dg
