/*
 * Serves integers from one process-wide stream, created at the first draw, seed or script call, in
 * which scripted values go first and the generator takes over when they run out.
 */
#include "core/GameRandom.h"

#include <algorithm>
#include <deque>
#include <random>

namespace dg {

namespace {

struct Stream {
    std::mt19937_64 engine{std::random_device{}()};
    std::deque<int> script;
};

Stream& TheStream() {
    static Stream stream;
    return stream;
}

}  // namespace

int GameRandomRange(int min, int maxExclusive) {
    // An empty range returns before the stream is touched, so it uses up neither a scripted value
    // nor a generator step.
    if (maxExclusive <= min) {
        return min;
    }
    Stream& s = TheStream();
    if (!s.script.empty()) {
        const int v = s.script.front();
        s.script.pop_front();
        // A scripted 9 asked for in [0, 5) comes back as 4.
        return std::clamp(v, min, maxExclusive - 1);
    }
    // This distribution includes its upper bound, hence the minus one.
    std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
    return dist(s.engine);
}

void SeedGameRandom(uint64_t seed) {
    Stream& s = TheStream();
    s.engine.seed(seed);
    s.script.clear();
}

void ScriptGameRandom(std::vector<int> values) {
    Stream& s = TheStream();
    s.script.assign(values.begin(), values.end());
}

}  // namespace dg
