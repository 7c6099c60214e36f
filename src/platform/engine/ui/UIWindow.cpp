/*
 * Switches the target's active flag first and fires the event after, so a handler asking IsOn gets
 * the new state. Calling SetActive on the target directly changes IsOn without an event.
 */
#include "platform/engine/ui/UIWindow.h"

#include "platform/engine/GameObject.h"

namespace dg {

GameObject* UIWindow::Target() const {
    GameObject* target = m_target.Get();
    // A null reference falls back to the window's own object, so callers need no null check.
    return target ? target : &GetGameObject();
}

bool UIWindow::IsOn() const {
    return Target()->ActiveSelf();
}

void UIWindow::TurnOn() {
    GameObject* target = Target();
    if (IsDestroying() || target->IsDestroying() || target->ActiveSelf()) {
        return;
    }
    target->SetActive(true);
    m_onOpened.Invoke();
}

void UIWindow::TurnOff() {
    GameObject* target = Target();
    if (IsDestroying() || target->IsDestroying() || !target->ActiveSelf()) {
        return;
    }
    target->SetActive(false);
    m_onClosed.Invoke();
}

}  // namespace dg
