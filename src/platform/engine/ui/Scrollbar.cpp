/*
 * Clamps the handle position in the silent setter and notifies only when the stored value has
 * changed.
 */
#include "platform/engine/ui/Scrollbar.h"

#include <cmath>

#include "platform/engine/Math.h"

namespace dg {

void Scrollbar::SetValue(float value) {
    const float before = m_value;
    SetValueWithoutNotify(value);
    if (m_value != before) {
        m_onValueChanged.Invoke(m_value);
    }
}

void Scrollbar::SetValueWithoutNotify(float value) {
    m_value = std::isnan(value) ? 0.0f : Clamp01(value);
}

}  // namespace dg
