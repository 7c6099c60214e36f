#pragma once

namespace dg {

// The character box's buttons the home back key presses for the player.
class ICharcterListButtons {
public:
    virtual ~ICharcterListButtons() = default;

    virtual void BTN_GouseiEnd() = 0;
    virtual void BTN_Sell() = 0;
    virtual void BTN_GouseiClose() = 0;
    virtual void BTN_Close() = 0;
};

}  // namespace dg
