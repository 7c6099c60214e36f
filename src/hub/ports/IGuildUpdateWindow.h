#pragma once

namespace dg {

// The guild upgrade, set up first of all windows: it sets the three box capacities.
class IGuildUpdateWindow {
public:
    virtual ~IGuildUpdateWindow() = default;

    virtual void PUB_Init() = 0;
};

}  // namespace dg
