#include "scenes/GameScenes.h"

#include "battle/controller/GameSceneBuilder.h"
#include "hub/title/TitleSceneBuilder.h"
#include "platform/engine/Engine.h"
#include "scenes/HomeScene.h"

namespace dg {
namespace {

constexpr const char* EMPTY_SCENE = "Empty";

}  // namespace

void RegisterGameScenes(Engine& engine) {
    // The scenes of the game are added here as their builders land; the empty one keeps the runner
    // usable until then.
    engine.Scenes().Register(EMPTY_SCENE, [](Engine&) {});
    GameSceneBuilder::Register(engine);
    TitleSceneBuilder::Register(engine);
    HomeScene::Register(engine);
}

std::string FirstSceneName(const Engine& engine) {
    return const_cast<Engine&>(engine).Scenes().Has(TitleSceneBuilder::SCENE_NAME)
               ? TitleSceneBuilder::SCENE_NAME
               : EMPTY_SCENE;
}

}  // namespace dg
