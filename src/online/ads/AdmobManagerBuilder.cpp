/*
 * Creates the advertising component on its own object, then the waiting window under the given
 * parent, and ties the two together. The close button calls back into the component, which in turn
 * holds the window to open and close it.
 */
#include "online/ads/AdmobManagerBuilder.h"

#include <utility>

#include "core/ui/ShortMessage.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {

AdmobManager* AdmobManagerBuilder::Build(Engine& engine, GameObject& windowParent, ShortMessage* toast,
                                         AdmobManager::GrantFn grant) {
    auto* ads = engine.CreateObject("Admob")->AddComponent<AdmobManager>();
    ads->m_ShortMes = toast;
    ads->m_Grant = std::move(grant);

    UIWindow* wait = UIBuilder::AddWindow(windowParent, "AdsLoadWind", {0.0f, 0.0f, 600.0f, 400.0f});
    GameObject& w = wait->GetGameObject();
    UIBuilder::AddText(w, "Mes", {0.0f, 60.0f, 560.0f, 100.0f}, "動画を読み込み中...", 36);
    // The string must equal the name AdmobManager::Awake registers, since the button is bound by
    // name.
    Button* close = UIBuilder::AddButton(w, "CloseBtn", {0.0f, -120.0f, 300.0f, 100.0f}, ads, "BTN_LoadEnd");
    UIBuilder::AddText(close->GetGameObject(), "Text", {0.0f, 0.0f, 300.0f, 100.0f}, "閉じる", 36);
    ads->m_LoadWind = wait;
    return ads;
}

}  // namespace dg
