#pragma once

#include <cstdint>

#include "platform/util/RandomSource.h"

namespace dg {

// The game's deterministic engine: PCG32 (64-bit LCG state, XSH-RR output), written out here so a
// seed gives the same bits on every compiler and standard library. The bounded and unit draws are
// our own integer arithmetic for the same reason; no standard distribution is involved.
class Pcg32 final : public RandomSource {
public:
    static constexpr std::uint64_t DEFAULT_STREAM = 54;

    explicit Pcg32(std::uint64_t seed = 0, std::uint64_t stream = DEFAULT_STREAM) { Seed(seed, stream); }

    void Seed(std::uint64_t seed, std::uint64_t stream = DEFAULT_STREAM);
    std::uint32_t NextU32();
    // Uniform in [0, bound) without modulo bias (multiply-shift with rejection); 0 when bound is 0.
    std::uint32_t NextBelow(std::uint32_t bound);

    int NextInt(int min, int maxExclusive) override;
    float NextUnit() override;

private:
    std::uint64_t m_state = 0;
    std::uint64_t m_inc = 1;
};

}  // namespace dg
