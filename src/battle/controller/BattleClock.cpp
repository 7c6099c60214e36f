/*
 * Turns the battle's float seconds and its positions into the numbers and text shown, and decides
 * when the endless event is due.
 */
#include "battle/controller/BattleClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/controller/BattleMath.h"

namespace dg {

std::string BattleClock::TimerText(float seconds) {
    const int minutes = BattleMath::Trunc(seconds / 60.0f);
    const int secs = BattleMath::Trunc(std::fmod(seconds, 60.0f));
    // Minutes are not folded into hours: 125.7 seconds gives "02:05" and 3661 gives "61:01".
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, secs);
    return text;
}

bool BattleClock::EndlessEvent(float seconds, bool alreadyFired) {
    // Truncation keeps this true for a whole second, so the caller must remember that it fired.
    // Zero also counts as a multiple.
    return !alreadyFired && BattleMath::Trunc(seconds) % 150 == 0;
}

int BattleClock::Distance(int a, int b) {
    // Subtracting in 64 bits avoids int overflow; 3 - 10 ends as 0.
    return std::max(0, static_cast<int>(std::clamp(static_cast<long long>(a) - b, -1LL, 2147483647LL)));
}

}  // namespace dg
