#pragma once

namespace dg {

// The login bonus card: set up each day check, stamped by the daily reset, confirmed by the back key.
class ILoginBounusWindow {
public:
    virtual ~ILoginBounusWindow() = default;

    virtual void PUB_Init() = 0;
    virtual void PUB_GetLoginBounus() = 0;
    virtual void BTN_GetItemView() = 0;
};

}  // namespace dg
