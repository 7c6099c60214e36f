/*
 * Creates the repair component on an object of its own and puts its button into the title's data
 * window. The button finds its method by name, so the string given here must match the one
 * registered in the component's Awake.
 */
#include "online/repair/MasterDataReflashBuilder.h"

#include "core/ui/ShortMessage.h"
#include "hub/title/TitleSceneParts.h"
#include "hub/ui/HubWindows.h"
#include "online/repair/MasterDataReflash.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {

MasterDataReflash* MasterDataReflashBuilder::Build(const TitleSceneParts& title) {
    auto* repair = title.engine->CreateObject("MasterDataReflash")->AddComponent<MasterDataReflash>();
    repair->m_LoadWind = title.loadLoopWind;
    repair->m_ShortMes = title.toast;
    // The button's own Image is kept so that the component can grey it once the repair has been
    // used.
    repair->m_ReflashColor =
        HubWindows::Labelled(UIBuilder::AddButton(title.dataWind->GetGameObject(), "BtnReflash",
                                                  {0.0f, -130.0f, 400.0f, 100.0f}, repair, "BTN_Reflash"),
                             "データ修復")
            ->GetGameObject()
            .GetComponent<Image>();
    return repair;
}

}  // namespace dg
