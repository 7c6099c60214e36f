#pragma once

namespace dg {

// The Christmas card, set up on its one day.
class IXmasCardWindow {
public:
    virtual ~IXmasCardWindow() = default;

    virtual void PUB_Init() = 0;
};

}  // namespace dg
