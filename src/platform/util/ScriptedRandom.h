#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/util/RandomSource.h"

namespace dg {

// A random source for tests: the values the draws will see, queued in order. Range(int) takes a
// queued integer (the result itself, which must lie in the asked range), Range(float), Value,
// Chance and PickWeighted take a queued unit value. Anything that does not fit - an empty queue, an
// integer where a unit value is due, a value outside the asked range - is a failure: it is kept,
// handed to the failure handler (a test passes one that fails the test), and the draw answers its
// lowest value so the game code goes on deterministically.
class ScriptedRandom final : public RandomSource {
public:
    using FailureHandler = std::function<void(const std::string& message)>;

    explicit ScriptedRandom(FailureHandler onFailure = {});

    ScriptedRandom& PushInt(int value);
    ScriptedRandom& PushUnit(float value);
    // Queues the unit value that makes the next PickWeighted over `weights` land on `index`.
    ScriptedRandom& PushPick(std::span<const float> weights, int index);

    int NextInt(int min, int maxExclusive) override;
    float NextUnit() override;

    [[nodiscard]] std::size_t Remaining() const { return m_queue.size(); }
    [[nodiscard]] bool Failed() const { return !m_failures.empty(); }
    [[nodiscard]] const std::vector<std::string>& Failures() const { return m_failures; }

private:
    struct Entry {
        bool isInt;
        int intValue;
        float unitValue;
    };

    void Fail(std::string message);

    FailureHandler m_onFailure;
    std::deque<Entry> m_queue;
    std::vector<std::string> m_failures;
};

}  // namespace dg
