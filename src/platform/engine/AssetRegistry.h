#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Prefab.h"

namespace dg {

class Engine;
class EngineObject;
class GameObject;

struct AssetHandle {
    std::uint64_t id = 0;
    [[nodiscard]] bool IsNull() const { return id == 0; }
    friend bool operator==(AssetHandle, AssetHandle) = default;
};

// Address keys ("Assets/98_Prefab/...") mapped to templates. A key is only ever looked up here; it is
// never turned into a file path. Instantiation is asynchronous: it completes a set number of frames
// later (one by default), at frame step 1, in request order.
class AssetRegistry {
public:
    // Called with the instance (nullptr on failure: unknown key, parent gone) and the handle whose
    // release destroys it.
    using Callback = std::function<void(GameObject* instance, AssetHandle handle)>;

    explicit AssetRegistry(Engine& engine) : m_engine(engine) {}

    void Register(std::string key, Prefab prefab);
    [[nodiscard]] bool Has(const std::string& key) const;
    [[nodiscard]] std::size_t Count() const { return m_prefabs.size(); }
    void SetCompletionDelayFrames(int frames) { m_delayFrames = frames < 0 ? 0 : frames; }

    // When `requester` is gone by completion time, nothing is instantiated and the callback is not called.
    AssetHandle InstantiateAsync(const EngineObject* requester, const std::string& key, GameObject* parent,
                                 Vec3 position, Callback callback);
    // Destroys the instance (if still alive) and forgets the handle. Unknown handles are ignored.
    void Release(AssetHandle handle);
    [[nodiscard]] GameObject* InstanceOf(AssetHandle handle) const;
    [[nodiscard]] std::size_t PendingCount() const { return m_pending.size(); }
    [[nodiscard]] std::size_t TrackedInstanceCount() const { return m_instances.size(); }

    // Engine only: frame step 1.
    void CompleteDue();

private:
    struct Request {
        AssetHandle handle;
        Handle requester;
        bool hasRequester = false;
        std::string key;
        Handle parent;
        bool hasParent = false;
        Vec3 position{};
        Callback callback;
        std::int64_t dueFrame = 0;
        bool cancelled = false;  // released while its batch was completing
    };

    Engine& m_engine;
    std::unordered_map<std::string, Prefab> m_prefabs;
    std::vector<Request> m_pending;
    std::vector<Request> m_completing;  // the batch CompleteDue is working through
    std::unordered_map<std::uint64_t, Handle> m_instances;
    std::uint64_t m_nextHandle = 1;
    int m_delayFrames = 1;
    std::size_t m_pruneAt = 64;
};

}  // namespace dg
