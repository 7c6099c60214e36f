#pragma once

namespace dg {

class Time;

// Placeholder until the animator lands: the engine advances it at frame step 7.
class AnimatorSystem {
public:
    void Advance(const Time& time);
};

}  // namespace dg
