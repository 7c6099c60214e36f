#pragma once

namespace dg {

// The first-play and world-event tutorials as the home controller starts and steps them.
class IFirstTutorialManager {
public:
    virtual ~IFirstTutorialManager() = default;

    virtual void PUB_TutoStart() = 0;
    virtual void PUB_WorldEventStart() = 0;
    virtual void BTN_EventStep() = 0;
    // Hide or show the tutorial's dimming mask.
    virtual void PUB_TutoRialHide() = 0;
    virtual void PUB_TutoRialUnHide() = 0;
};

}  // namespace dg
