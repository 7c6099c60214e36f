#include "scenes/GameScenes.h"

#include "hub/title/TitleSceneBuilder.h"
#include "online/repair/MasterDataReflashBuilder.h"
#include "online/transfer/SaveFileExternlManagerBuilder.h"
#include "platform/engine/Engine.h"
#include "scenes/BattleScene.h"
#include "scenes/HomeScene.h"

namespace dg {
namespace {

constexpr const char* EMPTY_SCENE = "Empty";

}  // namespace

void RegisterGameScenes(Engine& engine) {
    // The scenes of the game are added here as their builders land; the empty one keeps the runner
    // usable until then.
    engine.Scenes().Register(EMPTY_SCENE, [](Engine&) {});
    BattleScene::Register(engine);
    // The title's data menu holds the save transfer and the save repair of the online services.
    TitleSceneBuilder::Register(engine, [](const TitleSceneParts& title) {
        SaveFileExternlManagerBuilder::Build(title);
        MasterDataReflashBuilder::Build(title);
    });
    HomeScene::Register(engine);
}

std::string FirstSceneName(const Engine& engine) {
    return const_cast<Engine&>(engine).Scenes().Has(TitleSceneBuilder::SCENE_NAME)
               ? TitleSceneBuilder::SCENE_NAME
               : EMPTY_SCENE;
}

}  // namespace dg
