/*
 * Registers the handler under the exact string the clip raises, then passes the owning object to
 * the engine's Destroy.
 */
#include "core/helpers/AutoDestroy.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace dg {

AutoDestroy::AutoDestroy() {
    RegisterHandler("ANM_Destory", &AutoDestroy::ANM_Destory);
}

void AutoDestroy::ANM_Destory() {
    GetEngine().Destroy(&GetGameObject());
}

}  // namespace dg
