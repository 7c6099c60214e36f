#pragma once

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace dg {

// A scroll bar's handle position, 0..1 (clamped; NaN reads 0). Linked to a ScrollRect, it moves the
// view and follows it.
class Scrollbar : public Selectable {
public:
    [[nodiscard]] float Value() const { return m_value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    [[nodiscard]] UIEvent<float>& OnValueChanged() { return m_onValueChanged; }

private:
    float m_value = 0.0f;
    UIEvent<float> m_onValueChanged;
};

}  // namespace dg
