/*
 * Connects presses to click handlers: a refused press invokes nothing, while an accepted one
 * returns true even if some bindings fail.
 */
#include "platform/engine/ui/Button.h"

#include <utility>

namespace dg {

void Button::BindHandler(Component* target, std::string handler, int argument) {
    MessageArg arg;
    arg.intValue = argument;
    m_onClick.AddBinding(target, std::move(handler), std::move(arg));
}

bool Button::Press() {
    if (!IsInteractable()) {
        return false;
    }
    m_failedBindingCalls += m_onClick.Invoke();
    return true;
}

}  // namespace dg
