/*
 * Builds ranges, chances and weighted picks from the integer and unit draws of one source, either
 * the built-in generator or an override. The source is looked up at each draw, so Seed and
 * SetSource take effect from the next one. Weighted picks total the usable weights, then walk
 * their running sum.
 */
#include "platform/util/Random.h"

#include <cmath>
#include <random>

#include "platform/util/RandomSource.h"

namespace dg {

namespace {

double UsableWeight(float w) {
    return (std::isfinite(w) && w > 0.0f) ? static_cast<double>(w) : 0.0;
}

}  // namespace

Random& Random::Game() {
    // Each run of the game plays differently; tests that need a fixed stream reseed it.
    static Random game([] {
        std::random_device device;
        // Two 32-bit values fill the 64-bit seed.
        return (static_cast<std::uint64_t>(device()) << 32u) | device();
    }());
    return game;
}

Random::Random(std::uint64_t seed) : m_own(seed) {}

void Random::Seed(std::uint64_t seed) {
    m_own.Seed(seed);
    m_override = nullptr;
}

void Random::SetSource(RandomSource* source) {
    m_override = source;
}

int Random::Range(int min, int maxExclusive) {
    if (min >= maxExclusive) {
        return min;
    }
    return Source().NextInt(min, maxExclusive);
}

float Random::Range(float min, float maxInclusive) {
    const float u = Source().NextUnit();
    if (u >= 1.0f) {
        // Returned directly because min + (maxInclusive - min) can round to a neighbour of the
        // end.
        return maxInclusive;
    }
    if (u <= 0.0f) {
        return min;
    }
    const float r = min + (maxInclusive - min) * u;
    // Rounding in the product may step just past an end; the ends are the limits either way round.
    const float lo = min < maxInclusive ? min : maxInclusive;
    const float hi = min < maxInclusive ? maxInclusive : min;
    return r < lo ? lo : (r > hi ? hi : r);
}

float Random::Value() {
    return Source().NextUnit();
}

bool Random::Chance(float p) {
    return Source().NextUnit() <= p;
}

double Random::TotalWeight(std::span<const float> weights) {
    // A double can sum huge finite floats without reaching infinity.
    double total = 0.0;
    for (float w : weights) {
        total += UsableWeight(w);
    }
    return total;
}

int Random::WeightedIndex(std::span<const float> weights, float unit) {
    const double total = TotalWeight(weights);
    if (!(total > 0.0)) {
        return -1;
    }
    const double target = static_cast<double>(unit) * total;
    double cumulative = 0.0;
    int last = -1;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double w = UsableWeight(weights[i]);
        if (w <= 0.0) {
            continue;
        }
        cumulative += w;
        last = static_cast<int>(i);
        // Weights 1, 0, 3 with unit 0.25 give target 1: not below 1 at index 0, so index 2 wins at
        // 4.
        if (target < cumulative) {
            return last;
        }
    }
    return last;
}

int Random::PickWeighted(std::span<const float> weights) {
    // WeightedIndex would also return -1, but only after a draw had been spent.
    if (!(TotalWeight(weights) > 0.0)) {
        return -1;
    }
    return WeightedIndex(weights, Source().NextUnit());
}

}  // namespace dg
