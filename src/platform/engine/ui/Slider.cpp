/*
 * Keeps a slider's value inside its range. Changes to the value, a bound or the rounding end in
 * Set, which clamps, stores only a differing value and notifies if asked. The new bound or flag
 * must be stored before that call, because the clamp reads it.
 */
#include "platform/engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace dg {

float Slider::ClampValue(float value) const {
    // The bounds may be given in reverse, while std::clamp needs the lower one first.
    const float lo = std::min(m_min, m_max);
    const float hi = std::max(m_min, m_max);
    if (std::isnan(value)) {
        value = m_min;
    }
    value = std::clamp(value, lo, hi);
    if (m_wholeNumbers) {
        // Rounding may step past a fractional bound; clamp again to stay inside.
        value = std::clamp(std::nearbyint(value), lo, hi);
    }
    return value;
}

void Slider::Set(float value, bool notify) {
    const float v = ClampValue(value);
    if (v == m_value) {
        return;
    }
    m_value = v;
    if (notify) {
        m_onValueChanged.Invoke(v);
    }
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetMinValue(float min) {
    if (std::isnan(min) || min == m_min) {
        return;
    }
    m_min = min;
    Set(m_value, true);
}

void Slider::SetMaxValue(float max) {
    if (std::isnan(max) || max == m_max) {
        return;
    }
    m_max = max;
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    if (whole == m_wholeNumbers) {
        return;
    }
    m_wholeNumbers = whole;
    Set(m_value, true);
}

void Slider::Configure(float min, float max, bool wholeNumbers) {
    if (!std::isnan(min)) {
        m_min = min;
    }
    if (!std::isnan(max)) {
        m_max = max;
    }
    m_wholeNumbers = wholeNumbers;
    Set(m_value, false);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (m_max == m_min) {
        return 0.0f;
    }
    return (m_value - m_min) / (m_max - m_min);
}

void Slider::SetNormalizedValue(float normalized) {
    if (std::isnan(normalized)) {
        normalized = 0.0f;
    }
    // Goes through SetValue, so rounding applies: 0.33 of the range 0 to 10 is 3.3, stored as 3
    // with whole numbers on.
    SetValue(m_min + (m_max - m_min) * std::clamp(normalized, 0.0f, 1.0f));
}

}  // namespace dg
