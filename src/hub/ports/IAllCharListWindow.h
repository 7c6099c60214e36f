#pragma once

#include "platform/util/DateTime.h"

namespace dg {

// The character encyclopedia, set up by the day check with the server's day.
class IAllCharListWindow {
public:
    virtual ~IAllCharListWindow() = default;

    virtual void PUB_Init(DateTime time) = 0;
};

}  // namespace dg
