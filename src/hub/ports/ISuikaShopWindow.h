#pragma once

namespace dg {

// The undersea event's exchange shop, set up by the dungeon selection while the event is open.
class ISuikaShopWindow {
public:
    virtual ~ISuikaShopWindow() = default;

    virtual void PUB_Init() = 0;
};

}  // namespace dg
