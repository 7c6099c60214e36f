#pragma once

namespace dg {

// The new-year boxes, set up on their one day.
class INewYearBounusWindow {
public:
    virtual ~INewYearBounusWindow() = default;

    virtual void PUB_Init() = 0;
};

}  // namespace dg
