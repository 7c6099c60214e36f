#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace dg {

class Engine;

// One asynchronous scene load. The load itself finishes a frame after it starts; while
// `allowSceneActivation` is false it then waits at progress 0.9. Once allowed, the switch happens at the
// end of that frame (after the deferred destroys) and the operation is done.
class SceneLoadOperation {
public:
    bool allowSceneActivation = true;

    [[nodiscard]] bool IsDone() const { return m_done; }
    [[nodiscard]] bool Failed() const { return m_failed; }
    [[nodiscard]] float Progress() const { return m_done ? 1.0f : (m_loaded ? 0.9f : 0.0f); }
    [[nodiscard]] const std::string& SceneName() const { return m_scene; }
    // Runs once the new scene has been built (its components have had Awake and OnEnable).
    void OnCompleted(std::function<void()> fn) { m_completed = std::move(fn); }

private:
    friend class SceneManager;
    std::string m_scene;
    std::int64_t m_startFrame = 0;
    bool m_loaded = false;
    bool m_done = false;
    bool m_failed = false;
    std::function<void()> m_completed;
};

// Scenes are registered builders that create the scene's root objects.
class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;

    explicit SceneManager(Engine& engine) : m_engine(engine) {}

    void Register(std::string name, Builder builder);
    [[nodiscard]] bool Has(const std::string& name) const { return m_builders.count(name) != 0; }
    [[nodiscard]] const std::string& ActiveSceneName() const { return m_active; }

    // Starts an asynchronous load; an unknown name gives an operation that fails at once. A second load
    // while one is pending replaces it, and the older operation ends as failed.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    // Switches at the end of the current frame.
    void LoadScene(const std::string& name);
    // Builds a scene now, replacing the current one (start-up and tests; game code loads asynchronously).
    bool LoadSceneImmediate(const std::string& name);

    [[nodiscard]] bool SwitchPending() const;

    // Engine only: step 1 advances the pending load, step 9 performs an allowed switch.
    void AdvanceLoad();
    void PerformPendingSwitch();

private:
    void Switch(const std::string& name);

    Engine& m_engine;
    std::unordered_map<std::string, Builder> m_builders;
    std::shared_ptr<SceneLoadOperation> m_pending;
    std::string m_active;
};

}  // namespace dg
