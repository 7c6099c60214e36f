#pragma once

namespace dg {

// The Christmas card, set up inside its dates.
class IXmasCardWindow {
public:
    virtual ~IXmasCardWindow() = default;

    virtual void PUB_Init() = 0;
    // The daily stamp grants the next opening (only after PUB_Init in the same home scene).
    virtual void PUB_DayChange() = 0;
};

}  // namespace dg
