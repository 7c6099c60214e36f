#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

// A call written in scene data: "call handler `name` on component `target` with this argument"
// (a button bound to BTN_PartyEdit(2), a window's closed event bound to PUB_Close). The target is held
// by handle, so a binding to a destroyed component does nothing.
struct HandlerBinding {
    Ref<Component> target;
    std::string handler;
    MessageArg arg;

    // False when the target is gone or has no handler of that name (a scene-data mistake).
    bool Invoke() const;
};

}  // namespace dg
