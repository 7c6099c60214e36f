/*
 * Binds the clip event "ANM_NotActive" to a handler that deactivates the object without destroying
 * it.
 */
#include "core/helpers/ActiveChanger.h"

#include "platform/engine/GameObject.h"

namespace dg {

ActiveChanger::ActiveChanger() {
    RegisterHandler("ANM_NotActive", &ActiveChanger::ANM_NotActive);
}

void ActiveChanger::ANM_NotActive() {
    GetGameObject().SetActive(false);
}

}  // namespace dg
