#pragma once

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace dg {

// A value between a minimum and a maximum, optionally in whole steps (the settings' 0..10 volume
// sliders). Every write is clamped into the range, and rounded to the nearest whole number (halves to
// even) when whole numbers are on; NaN reads as the minimum. Listeners hear each change of the stored
// value, also one caused by moving the range.
class Slider : public Selectable {
public:
    [[nodiscard]] float Value() const { return m_value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    [[nodiscard]] float MinValue() const { return m_min; }
    void SetMinValue(float min);
    [[nodiscard]] float MaxValue() const { return m_max; }
    void SetMaxValue(float max);
    [[nodiscard]] bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);
    // Sets range and rounding at once (scene data), then re-clamps the value without telling anyone.
    void Configure(float min, float max, bool wholeNumbers);

    // 0 at the minimum, 1 at the maximum (0 for an empty range).
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    [[nodiscard]] UIEvent<float>& OnValueChanged() { return m_onValueChanged; }

private:
    [[nodiscard]] float ClampValue(float value) const;
    void Set(float value, bool notify);

    float m_value = 0.0f;
    float m_min = 0.0f;
    float m_max = 1.0f;
    bool m_wholeNumbers = false;
    UIEvent<float> m_onValueChanged;
};

}  // namespace dg
