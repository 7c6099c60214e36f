#include "scenes/HomeScene.h"

#include "collections/BoxWindowsBuilder.h"
#include "collections/CharcterListWindow.h"
#include "collections/ItemListWindow.h"
#include "collections/WeponListWindow.h"
#include "hub/home/RadyBackkeyManager.h"
#include "hub/home/RadyManager.h"
#include "hub/home/RadySceneBuilder.h"
#include "hub/ui/HubWindows.h"
#include "online/guild/GuildUpdateWindow.h"
#include "online/guild/GuildWindowBuilder.h"
#include "online/presents/PrezentWindow.h"
#include "online/presents/PrezentWindowBuilder.h"
#include "online/review/ReviewWindow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {

void HomeScene::Build(Engine& engine) {
    const RadySceneBuilder::Built home = RadySceneBuilder::Build(engine);
    RadyManager& mng = *home.manager;
    RadyBackkeyManager& backKey = *home.backKey;

    const BoxWindowsBuilder::Built boxes = BoxWindowsBuilder::Build(*home.windows, mng);
    mng.m_CharListWind = boxes.charList;
    mng.m_WeponListWind = boxes.weponList;
    mng.m_ItemListWind = boxes.itemList;
    backKey.m_PartyWind = boxes.charWindow;
    backKey.m_WeponWind = boxes.weponWindow;
    backKey.m_ItemWind = boxes.itemWindow;

    const GuildWindowBuilder::Built guild = GuildWindowBuilder::Build(*home.windows, mng);
    mng.m_GuildUpdateWind = guild.guild;
    backKey.m_GuildUpdateWind = guild.window;

    const PrezentWindowBuilder::Built prezent = PrezentWindowBuilder::Build(*home.windows, mng);
    mng.m_PrezentWind = prezent.prezent;
    backKey.m_PrezentWind = prezent.window;

    if (UIWindow* review = mng.m_ReviewWind.Get()) {
        auto* invite = review->GetGameObject().AddComponent<ReviewWindow>();
        UIBuilder::AddButton(review->GetGameObject(), "ReviewBtn", {-200.0f, -250.0f, 300.0f, 100.0f}, invite,
                             "BTN_ReviewOn");
        HubWindows::CloseButton(*review, nullptr, "あとで", 200.0f);
    }
}

void HomeScene::Register(Engine& engine) {
    engine.Scenes().Register(RadySceneBuilder::SCENE_NAME, [](Engine& e) { Build(e); });
}

}  // namespace dg
