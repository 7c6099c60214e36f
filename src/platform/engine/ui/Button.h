#pragma once

#include <string>

#include "platform/engine/Input.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace dg {

// A button. Scene data binds it to a handler by name, with an int argument (BTN_PartyEdit(2)); code adds
// click listeners at run time. A press (by object path through Input, or Press directly) is refused
// while the button is not interactable or a canvas group above it blocks it.
class Button : public Selectable, public IPressable {
public:
    [[nodiscard]] UIEvent<>& OnClick() { return m_onClick; }

    // Scene data: a press calls target.CallHandler(handler, MessageArg{argument}).
    void BindHandler(Component* target, std::string handler, int argument = 0);

    bool Press() override;

    // Presses whose scene-data bindings found no target or no handler of that name.
    [[nodiscard]] int FailedBindingCalls() const { return m_failedBindingCalls; }

private:
    UIEvent<> m_onClick;
    int m_failedBindingCalls = 0;
};

}  // namespace dg
