/*
 * Stores the new state before telling listeners, so one that reads IsOn during the event already
 * sees it.
 */
#include "platform/engine/ui/Toggle.h"

namespace dg {

void Toggle::SetIsOn(bool on) {
    if (on == m_isOn) {
        return;
    }
    m_isOn = on;
    m_onValueChanged.Invoke(on);
}

bool Toggle::Press() {
    if (!IsInteractable()) {
        return false;
    }
    SetIsOn(!m_isOn);
    return true;
}

}  // namespace dg
