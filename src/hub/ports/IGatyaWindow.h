#pragma once

#include <vector>

#include "core/records/GachaMaster.h"
#include "platform/util/DateTime.h"

namespace dg {

// The gacha: its banners from the title data, the free draw and the buttons the back key presses.
class IGatyaWindow {
public:
    virtual ~IGatyaWindow() = default;

    // ms is never empty: its first banner is the pick-up.
    virtual void PUB_Init(const std::vector<GachaMaster>& ms, DateTime today, bool SP) = 0;
    virtual void PUB_FreeGatayStart() = 0;
    virtual void BTN_ResultOk() = 0;
    virtual void BTN_Close() = 0;
};

}  // namespace dg
