#pragma once

namespace dg {

// The new-year boxes, set up inside their dates.
class INewYearBounusWindow {
public:
    virtual ~INewYearBounusWindow() = default;

    virtual void PUB_Init() = 0;
    // The daily stamp grants the next opening (only after PUB_Init in the same home scene).
    virtual void PUB_DayChange() = 0;
};

}  // namespace dg
