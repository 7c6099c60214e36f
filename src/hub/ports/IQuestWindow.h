#pragma once

#include "platform/util/DateTime.h"

namespace dg {

// The quests as the home controller drives them: set-up, the day, and the counters it forwards.
class IQuestWindow {
public:
    virtual ~IQuestWindow() = default;

    virtual void PUB_Init() = 0;
    virtual void PUB_SetEventData(DateTime now) = 0;
    virtual void PUB_NormalUpdate() = 0;
    virtual void PUB_DayliUpdate() = 0;
    virtual void PUB_FirendAddQuest(int num) = 0;
    virtual void PUB_FirendShareQuest() = 0;
};

}  // namespace dg
