#pragma once

#include "platform/engine/Input.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace dg {

// An on/off switch (the settings' tap-effect switch). A press flips it when interactable. Listeners hear
// every change, with the new state; setting the state it already has tells no one.
class Toggle : public Selectable, public IPressable {
public:
    [[nodiscard]] bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { m_isOn = on; }

    [[nodiscard]] UIEvent<bool>& OnValueChanged() { return m_onValueChanged; }

    bool Press() override;

private:
    bool m_isOn = false;
    UIEvent<bool> m_onValueChanged;
};

}  // namespace dg
