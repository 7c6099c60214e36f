/*
 * Ties the event string "destroyEvent" to a handler that passes the component's own object to the
 * engine's Destroy.
 */
#include "core/helpers/Effects_DestroyEvent.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace dg {

Effects_DestroyEvent::Effects_DestroyEvent() {
    RegisterHandler("destroyEvent", &Effects_DestroyEvent::destroyEvent);
}

void Effects_DestroyEvent::destroyEvent() {
    GetEngine().Destroy(&GetGameObject());
}

}  // namespace dg
