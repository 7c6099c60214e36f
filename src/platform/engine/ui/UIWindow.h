#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/UIEvent.h"

namespace dg {

class GameObject;

// A window that is turned on and off: it shows or hides its target object (its own object unless
// SetTarget names another), and "on" is exactly the target's own active flag. The opened and closed
// events fire synchronously inside TurnOn and TurnOff, and only on a change: turning off a window
// that is already off tells no one. Scene data binds the events to handlers (PUB_Open, PUB_Close).
//
// Turning on a window whose parent is hidden is harmless: the window is on (its own flag is set and the
// opened event fires) and it shows once the parent does.
class UIWindow : public Component {
public:
    void TurnOn();
    void TurnOff();
    [[nodiscard]] bool IsOn() const;

    void SetTarget(GameObject* target) { m_target = target; }
    [[nodiscard]] GameObject* Target() const;

    [[nodiscard]] UIEvent<>& OnOpened() { return m_onOpened; }
    [[nodiscard]] UIEvent<>& OnClosed() { return m_onClosed; }

private:
    Ref<GameObject> m_target;
    UIEvent<> m_onOpened;
    UIEvent<> m_onClosed;
};

}  // namespace dg
