#pragma once

namespace dg {

// The daily shop: a new assortment on a new day, the saved one otherwise.
class IShopWindow {
public:
    virtual ~IShopWindow() = default;

    virtual void PUB_Init(bool day_Change) = 0;
    virtual void BTN_Close() = 0;
};

}  // namespace dg
