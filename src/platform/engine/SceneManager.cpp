/*
 * Maps scene names to builders and keeps at most one pending load. AdvanceLoad marks that load as
 * loaded, then PerformPendingSwitch tears down the old scene and runs the builder; LoadScene marks
 * it at once, skipping the wait.
 */
#include "platform/engine/SceneManager.h"

#include <utility>

#include "platform/engine/Engine.h"

namespace dg {

void SceneManager::Register(std::string name, Builder builder) {
    m_builders[std::move(name)] = std::move(builder);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->m_scene = name;
    op->m_startFrame = m_engine.GetTime().FrameCount();
    if (!Has(name)) {
        op->m_failed = true;
        op->m_done = true;
        return op;
    }
    if (m_pending) {
        // The newer load wins; the older one ends as failed so nobody waits on it for ever.
        m_pending->m_failed = true;
        m_pending->m_done = true;
    }
    m_pending = op;
    return op;
}

void SceneManager::LoadScene(const std::string& name) {
    auto op = LoadSceneAsync(name);
    if (!op->Failed()) {
        op->m_loaded = true;
    }
}

bool SceneManager::LoadSceneImmediate(const std::string& name) {
    if (!Has(name)) {
        return false;
    }
    m_pending.reset();
    Switch(name);
    return true;
}

bool SceneManager::SwitchPending() const {
    return m_pending && m_pending->m_loaded && m_pending->allowSceneActivation;
}

void SceneManager::AdvanceLoad() {
    // Strictly greater: a load started in frame 10 counts as loaded in frame 11 at the earliest.
    if (m_pending && !m_pending->m_loaded && m_engine.GetTime().FrameCount() > m_pending->m_startFrame) {
        m_pending->m_loaded = true;
    }
}

void SceneManager::PerformPendingSwitch() {
    if (!SwitchPending()) {
        return;
    }
    // Emptying m_pending before the switch lets the builder or the completion callback request
    // another load without it being lost here.
    auto op = std::move(m_pending);
    Switch(op->m_scene);
    op->m_done = true;
    if (op->m_completed) {
        auto fn = std::move(op->m_completed);
        fn();
    }
}

// The name must be registered, since at() throws after the old scene is gone; callers rely on an
// earlier Has check, and builders are never removed.
void SceneManager::Switch(const std::string& name) {
    m_engine.DestroyScene();
    m_active = name;
    auto builder = m_builders.at(name);  // copy: the builder may register scenes
    m_engine.BeginConstruction();
    builder(m_engine);
    m_engine.EndConstruction();
}

}  // namespace dg
