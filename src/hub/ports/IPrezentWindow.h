#pragma once

#include "platform/util/DateTime.h"

namespace dg {

// The present box, set up by the day check with the server's day.
class IPrezentWindow {
public:
    virtual ~IPrezentWindow() = default;

    virtual void PUB_Init(DateTime now) = 0;
};

}  // namespace dg
