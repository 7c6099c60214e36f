#pragma once

#include "platform/util/DateTime.h"

namespace dg {

// The dungeon selection as the home's dungeon button, the home start-up and the back key reach it.
class IDungeonWindow {
public:
    virtual ~IDungeonWindow() = default;

    virtual void PUB_Open() = 0;
    virtual void PUB_SetEventData(DateTime time) = 0;
    virtual void PUB_MugenMente() = 0;
    virtual void BTN_Close() = 0;
};

}  // namespace dg
