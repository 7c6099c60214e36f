#pragma once

#include <string>

namespace dg {

class Engine;

// Registers the game's scenes with the engine.
void RegisterGameScenes(Engine& engine);
// "Title" once it is registered; before that, an empty scene.
std::string FirstSceneName(const Engine& engine);

}  // namespace dg
