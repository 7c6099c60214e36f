/*
 * Scripts random draws from a single queue: the Push methods append checked entries at the back,
 * and NextInt and NextUnit take them from the front in the same order. Each entry is tagged as
 * integer or unit value, and a draw of the other kind counts as a misfit. PushPick queues a plain
 * unit value, worked out with the same Random functions that define weighted picks. Misfits on
 * both sides end in Fail, and the Push methods return the object so that calls can be chained.
 */
#include "platform/util/ScriptedRandom.h"

#include <cstdio>
#include <utility>

#include "platform/util/Random.h"

namespace dg {

ScriptedRandom::ScriptedRandom(FailureHandler onFailure) : m_onFailure(std::move(onFailure)) {}

ScriptedRandom& ScriptedRandom::PushInt(int value) {
    m_queue.push_back(Entry{true, value, 0.0f});
    return *this;
}

ScriptedRandom& ScriptedRandom::PushUnit(float value) {
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(value >= 0.0f && value <= 1.0f)) {
        Fail("scripted unit value " + std::to_string(value) + " is outside [0, 1]");
        return *this;
    }
    m_queue.push_back(Entry{false, 0, value});
    return *this;
}

ScriptedRandom& ScriptedRandom::PushPick(std::span<const float> weights, int index) {
    const double total = Random::TotalWeight(weights);
    // The negative test comes first because the cast would turn -1 into a huge index. The total
    // must be above 0 since it is the divisor below.
    if (index < 0 || static_cast<std::size_t>(index) >= weights.size() || !(total > 0.0)) {
        Fail("scripted pick " + std::to_string(index) + " cannot come out of this weight list");
        return *this;
    }
    // Aims at the middle of the entry's band, as far as possible from rounding trouble at its
    // edges. For weights {1, 3} and index 1, before is 1, own is 3 and total is 4, so unit is (1 +
    // 1.5) / 4 = 0.625.
    const double before = Random::TotalWeight(weights.first(static_cast<std::size_t>(index)));
    const double own = Random::TotalWeight(weights.subspan(static_cast<std::size_t>(index), 1));
    const auto unit = static_cast<float>((before + own / 2.0) / total);
    // Checked against the real rule, so a weight of 0 or a band too thin for a float is caught here
    // rather than as a surprising pick later.
    if (own <= 0.0 || Random::WeightedIndex(weights, unit) != index) {
        Fail("scripted pick " + std::to_string(index) + " has no reachable band in this weight list");
        return *this;
    }
    m_queue.push_back(Entry{false, 0, unit});
    return *this;
}

int ScriptedRandom::NextInt(int min, int maxExclusive) {
    const std::string asked = "Range(" + std::to_string(min) + ", " + std::to_string(maxExclusive) + ")";
    if (m_queue.empty()) {
        Fail("scripted random ran out at " + asked);
        return min;
    }
    const Entry e = m_queue.front();
    // The entry is removed before it is checked, so a misfit is used up and the next draw sees the
    // entry after it.
    m_queue.pop_front();
    if (!e.isInt) {
        Fail(asked + " met a queued unit value " + std::to_string(e.unitValue));
        return min;
    }
    // The upper bound is exclusive: with min 0 and maxExclusive 3, a queued 2 is returned, while a
    // queued 3 fails and gives 0.
    if (e.intValue < min || e.intValue >= maxExclusive) {
        Fail(asked + " met a queued " + std::to_string(e.intValue) + " outside its range");
        return min;
    }
    return e.intValue;
}

float ScriptedRandom::NextUnit() {
    if (m_queue.empty()) {
        Fail("scripted random ran out at a unit draw");
        return 0.0f;
    }
    const Entry e = m_queue.front();
    m_queue.pop_front();
    if (e.isInt) {
        Fail("a unit draw met a queued integer " + std::to_string(e.intValue));
        return 0.0f;
    }
    return e.unitValue;
}

void ScriptedRandom::Fail(std::string message) {
    if (m_onFailure) {
        m_onFailure(message);
    } else {
        std::fprintf(stderr, "ScriptedRandom: %s\n", message.c_str());
    }
    // Stored last because the move empties the message, which the handler or stderr has to read
    // first.
    m_failures.push_back(std::move(message));
}

}  // namespace dg
