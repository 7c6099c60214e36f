/*
 * Registers the battle scene with a callback that adds advertising to the parts the battle builder
 * hands over. A press on the ads button sends a mode to the ads manager, and a granted mode comes
 * back to the lambda, which doubles the reward through the battle manager.
 */
#include "scenes/BattleScene.h"

#include <string>

#include "battle/controller/GameSceneBuilder.h"
#include "battle/controller/MainGameManager.h"
#include "core/enums/EnumCast.h"
#include "core/ui/ShortMessage.h"
#include "online/ads/AdmobManagerBuilder.h"
#include "online/ads/EN_ADS_MODE.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"

namespace dg {

void BattleScene::Register(Engine& engine) {
    GameSceneBuilder::Register(engine, [](const GameSceneParts& parts) {
        MainGameManager& mng = *parts.mng;
        AdmobManager* ads = AdmobManagerBuilder::Build(*parts.engine, *parts.canvas, mng.m_ShortMes.Get(),
                                                       [mngRef = Ref<MainGameManager>(&mng)](int mode) {
                                                           // The manager is looked up through the Ref on each
                                                           // grant, and a grant that finds none is dropped.
                                                           MainGameManager* m = mngRef.Get();
                                                           if (m == nullptr) {
                                                               return;
                                                           }
                                                           m->Trace("ads-grant mode " + std::to_string(mode));
                                                           // Other modes are traced but change nothing here.
                                                           if (mode == ToInt(EN_ADS_MODE::E10_REWARD_X2)) {
                                                               m->PUB_Double();
                                                           }
                                                       });
        // The button is optional; the ads manager is built either way.
        if (parts.adsButton != nullptr) {
            MessageArg doubling;
            // This must be the same mode that the grant handler compares against, or a watched
            // advertisement would double nothing.
            doubling.intValue = ToInt(EN_ADS_MODE::E10_REWARD_X2);
            parts.adsButton->OnClick().AddBinding(ads, "BTN_ShowAds", doubling);
        }
    });
}

}  // namespace dg
