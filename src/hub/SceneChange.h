#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class CanvasGroup;
class SceneLoadOperation;

// How the title and the home scene leave for another scene, the one way both do it: the loading
// cover fades in over 0.5 s of real time, the next scene loads with its activation held, and 0.5 s of
// real time later it may become active. Both waits run on real time, so neither a paused game (time
// scale 0) nor a fast one (4) changes them, and the switch comes at least 0.5 s after the load began
// however quickly the load finished.
//
// Put one on the scene controller's object; the sequence dies with the scene it leaves. Once a change
// has started it cannot be cancelled, and a second request (a double tap, the back key during the
// fade) is ignored.
class SceneChange : public Component {
public:
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr double WAIT_SECONDS = 0.5;

    // The cover at alpha 0 and active, then up to 1 over FADE_SECONDS of real time (bound to the
    // cover), then LoadSceneStart(scene). `stopCoverTweens`: kill what still runs on the cover first
    // (a start-up fade-out), as Play does. False, doing nothing, when a change already started.
    bool FadeInThenLoad(CanvasGroup& cover, const std::string& scene, bool stopCoverTweens);

    // The load sequence alone: load `scene` with activation held, WaiteLoad after WAIT_SECONDS of
    // real time. False when a change already started.
    bool LoadSceneStart(const std::string& scene);
    // Lets the held scene become active; the engine switches at the end of that frame.
    void WaiteLoad();

    [[nodiscard]] bool Started() const { return m_started; }
    [[nodiscard]] const std::string& Target() const { return m_target; }
    // The engine's load of the target, once LoadSceneStart ran.
    [[nodiscard]] const std::shared_ptr<SceneLoadOperation>& Operation() const { return m_load; }

private:
    void StartLoad(const std::string& scene);

    bool m_started = false;
    bool m_loading = false;
    std::string m_target;
    std::shared_ptr<SceneLoadOperation> m_load;
};

}  // namespace dg
