#pragma once

namespace dg {

// What every game draw is built from. The draw rules (exclusive integer top, inclusive float ends,
// chance, weighted pick, shuffle) live in Random on top of these two primitives, so the seeded
// stream and a test's scripted queue go through exactly the same rules.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A uniform integer in [min, maxExclusive). Random only calls it with min < maxExclusive.
    virtual int NextInt(int min, int maxExclusive) = 0;
    // A uniform value in [0, 1], both ends reachable.
    virtual float NextUnit() = 0;
};

}  // namespace dg
