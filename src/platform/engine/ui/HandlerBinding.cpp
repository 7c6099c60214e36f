/*
 * Resolves the target at call time and refuses one already being destroyed.
 */
#include "platform/engine/ui/HandlerBinding.h"

namespace dg {

bool HandlerBinding::Invoke() const {
    Component* c = target.Get();
    if (!c || c->IsDestroying()) {
        return false;
    }
    return c->CallHandler(handler, arg);
}

}  // namespace dg
