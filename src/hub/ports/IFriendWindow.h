#pragma once

#include "platform/util/DateTime.h"

namespace dg {

// The friend list: set up by the day check, and asked for the share post by the quests.
class IFriendWindow {
public:
    virtual ~IFriendWindow() = default;

    virtual void PUB_init(DateTime now) = 0;
    virtual void BTN_Tweet() = 0;
};

}  // namespace dg
