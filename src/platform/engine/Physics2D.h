#pragma once

namespace dg {

// Placeholder until the trigger physics lands: the engine steps it inside each fixed step, after the
// fixed updates.
class Physics2D {
public:
    void Step(float dt);
};

}  // namespace dg
