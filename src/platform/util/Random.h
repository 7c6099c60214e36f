#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/util/Pcg32.h"

namespace dg {

// The one random stream behind every gameplay draw. Random::Game() is the process-wide stream the
// game uses (from the main thread only); tests reseed it or point it at a ScriptedRandom. Secrets never come
// from here (see SecureRandom).
//
// Draw rules, the same whichever source is behind:
//   Range(int, int)      uniform in [min, maxExclusive); min >= maxExclusive returns min and draws
//                        nothing.
//   Range(float, float)  uniform between the two, both ends reachable (one unit draw).
//   Value()              uniform in [0, 1], both ends reachable.
//   Chance(p)            one unit draw u, success when u <= p. So p >= 1 always succeeds and p <= 0
//                        succeeds only on an exact 0 (a 1 in 16777216 event on the seeded stream);
//                        a NaN p never succeeds. The draw is taken whatever p is, so the stream
//                        advances the same way for every p.
//   PickWeighted(w)      one unit draw; index i with probability w[i] / total. Negative, NaN and
//                        infinite weights count 0. A total of 0 (or an empty list) returns -1 and
//                        draws nothing.
//   Shuffle              Fisher-Yates from the back, one Range(0, i + 1) per position.
class Random {
public:
    static Random& Game();

    explicit Random(std::uint64_t seed = 0);
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    // Reseeds the built-in stream and switches back to it (a scripted source is dropped).
    void Seed(std::uint64_t seed);
    // Draws from `source` until SetSource(nullptr); the caller keeps it alive meanwhile.
    void SetSource(RandomSource* source);

    int Range(int min, int maxExclusive);
    float Range(float min, float maxInclusive);
    float Value();
    bool Chance(float p);
    int PickWeighted(std::span<const float> weights);

    template <class T>
    void Shuffle(std::span<T> items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(Range(0, static_cast<int>(i)));
            using std::swap;
            swap(items[i - 1], items[j]);
        }
    }
    template <class T>
    void Shuffle(std::vector<T>& items) {
        Shuffle(std::span<T>(items));
    }

    // The weighted rule itself: the index that unit value `unit` lands on, or -1 for a zero total.
    // Bands are laid out in list order; unit 1 lands on the last entry with a positive weight.
    static int WeightedIndex(std::span<const float> weights, float unit);
    // The sum PickWeighted uses (bad weights counted as 0).
    static double TotalWeight(std::span<const float> weights);

private:
    RandomSource& Source() { return m_override != nullptr ? *m_override : m_own; }

    Pcg32 m_own;
    RandomSource* m_override = nullptr;
};

}  // namespace dg
