#pragma once

#include <string>

namespace dg {

// The battle's clock texts and the endless run's mid-run event, as the fixed step counts them down.
class BattleClock {
public:
    // Minutes and seconds left, each at least two digits: trunc(t / 60) and trunc(t mod 60).
    static std::string TimerText(float seconds);
    // The endless event fires once, when the whole seconds left are a multiple of 150.
    static bool EndlessEvent(float seconds, bool alreadyFired);
    // Distance shown: never below 0.
    static int Distance(int a, int b);
};

}  // namespace dg
