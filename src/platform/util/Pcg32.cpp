#include "platform/util/Pcg32.h"

namespace dg {

namespace {
constexpr std::uint64_t MULTIPLIER = 6364136223846793005ULL;
}

void Pcg32::Seed(std::uint64_t seed, std::uint64_t stream) {
    m_state = 0;
    m_inc = (stream << 1u) | 1u;
    NextU32();
    m_state += seed;
    NextU32();
}

std::uint32_t Pcg32::NextU32() {
    const std::uint64_t old = m_state;
    m_state = old * MULTIPLIER + m_inc;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::uint32_t Pcg32::NextBelow(std::uint32_t bound) {
    if (bound == 0) {
        return 0;
    }
    std::uint64_t product = static_cast<std::uint64_t>(NextU32()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        // 2^32 mod bound: the values below it would make the low results slightly more likely.
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextU32()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32u);
}

int Pcg32::NextInt(int min, int maxExclusive) {
    if (min >= maxExclusive) {
        return min;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + NextBelow(span));
}

float Pcg32::NextUnit() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 (not 2^24) makes 1 reachable,
    // and both operands are exact floats so the division is correctly rounded on every machine.
    const auto k = static_cast<float>(NextU32() >> 8u);
    return k / 16777215.0f;
}

}  // namespace dg
