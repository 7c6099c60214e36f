#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class Text;

// The diagnostics line: "FPS:<rate>  MRY:<MB> MB". The memory figure is fresh every frame; the frame
// rate is worked out again once at least EveryCalcurationTime seconds of real time have passed since
// the last time. The counters start with the component, while the clock is the time since the
// application started, so the first figure counts the frames since the component started over all
// the time since start-up.
class MemoryAndFPSManager : public Component {
public:
    void Start() override;
    void Update() override;

    // Scene data.
    Ref<Text> m_UseMemoryText;
    float EveryCalcurationTime = 0.5f;

    float Fps = 0.0f;
    int frameCount = 0;
    float prevTime = 0.0f;
};

}  // namespace dg
