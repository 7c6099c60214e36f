#pragma once

#include <cstdint>
#include <vector>

namespace dg {

// The game's one random stream, as far as this library needs it.
//
// Stand-in: this is a small seedable generator that carries the stream until the engine layer's shared
// one is merged. When it is, these three functions forward to Random::Game() (range with exclusive top,
// seed, scripted sequence) and this file's .cpp goes away; callers do not change.

// A uniform integer in [min, maxExclusive); min when the range is empty.
int GameRandomRange(int min, int maxExclusive);

// Restarts the stream from a seed, for reproducible runs and tests.
void SeedGameRandom(uint64_t seed);

// Tests: the next draws return these values (each clamped into the asked range) before the stream
// resumes. An empty list ends a script early.
void ScriptGameRandom(std::vector<int> values);

}  // namespace dg
