/*
 * Runs a one-way sequence in which each step arms the next: fade, load with activation held, timed
 * release. Whichever public entry comes first claims m_started, and m_loading keeps the load from
 * being issued twice.
 */
#include "hub/SceneChange.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace dg {

bool SceneChange::FadeInThenLoad(CanvasGroup& cover, const std::string& scene, bool stopCoverTweens) {
    if (m_started) {
        return false;
    }
    m_started = true;
    m_target = scene;
    if (stopCoverTweens) {
        GetEngine().Tweens().KillAll(&cover);
    }
    cover.SetAlpha(0.0f);
    cover.GetGameObject().SetActive(true);
    // Goes straight to StartLoad, because LoadSceneStart would refuse now that m_started is set.
    // The scene name is captured by value, since the caller's string may be gone when the fade
    // ends.
    UITweens::Fade(cover, 1.0f, FADE_SECONDS, Clock::Real).BindTo(this).OnComplete([this, scene] {
        // Bound to the cover and to this sequence: it never runs for a scene already gone.
        StartLoad(scene);
    });
    return true;
}

bool SceneChange::LoadSceneStart(const std::string& scene) {
    if (m_started) {
        return false;
    }
    m_started = true;
    m_target = scene;
    StartLoad(scene);
    return true;
}

void SceneChange::StartLoad(const std::string& scene) {
    if (m_loading) {
        return;
    }
    m_loading = true;
    m_load = GetEngine().Scenes().LoadSceneAsync(scene);
    m_load->allowSceneActivation = false;
    GetEngine().GetScheduler().Schedule(this, WAIT_SECONDS, Clock::Real, [this] { WaiteLoad(); });
}

void SceneChange::WaiteLoad() {
    if (m_load) {
        m_load->allowSceneActivation = true;
    }
}

}  // namespace dg
