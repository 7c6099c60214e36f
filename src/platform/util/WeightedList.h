#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/util/Random.h"

namespace dg {

// A list of entries with float weights; an entry added without a weight weighs 1. Entries may
// repeat (the same value twice simply doubles its share). Picks follow Random::PickWeighted.
template <class T>
class WeightedList {
public:
    void Add(T value, float weight = 1.0f) {
        m_values.push_back(std::move(value));
        m_weights.push_back(weight);
    }
    void Clear() {
        m_values.clear();
        m_weights.clear();
    }
    [[nodiscard]] std::size_t Count() const { return m_values.size(); }
    [[nodiscard]] bool Empty() const { return m_values.empty(); }
    [[nodiscard]] const std::vector<float>& Weights() const { return m_weights; }
    [[nodiscard]] const T& At(std::size_t index) const { return m_values[index]; }

    // The index of the picked entry, or -1 when the list is empty or its weights add up to 0.
    int PickIndex(Random& random) const { return random.PickWeighted(m_weights); }
    // The picked entry, or nullptr when nothing can be picked.
    const T* Pick(Random& random) const {
        const int i = PickIndex(random);
        return i < 0 ? nullptr : &m_values[static_cast<std::size_t>(i)];
    }

private:
    std::vector<T> m_values;
    std::vector<float> m_weights;
};

}  // namespace dg
