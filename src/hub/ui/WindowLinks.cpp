/*
 * Adds press listeners that open or close a window, each capturing a Ref that is resolved at press
 * time; every call adds one more listener, so link a pair once.
 */
#include "hub/ui/WindowLinks.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {

void WindowLinks::OpensOnPress(Button& button, UIWindow& window) {
    button.OnClick().AddListener([w = Ref<UIWindow>(&window)] {
        if (UIWindow* target = w.Get()) {
            target->TurnOn();
        }
    });
}

void WindowLinks::ClosesOnPress(Button& button, UIWindow& window) {
    button.OnClick().AddListener([w = Ref<UIWindow>(&window)] {
        if (UIWindow* target = w.Get()) {
            target->TurnOff();
        }
    });
}

}  // namespace dg
