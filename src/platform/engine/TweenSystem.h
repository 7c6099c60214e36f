#pragma once

namespace dg {

class Time;

// Placeholder until the tween facility lands: the engine advances it at frame step 6.
class TweenSystem {
public:
    void Advance(const Time& time);
};

}  // namespace dg
