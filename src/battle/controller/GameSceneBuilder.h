#pragma once

#include <string>

namespace dg {

class Engine;

// The battle scene "Game": its object tree, the members' bodies and sensors, the widgets, the stage
// table, the layer matrix and the content behind the stage, sky and monster keys.
class GameSceneBuilder {
public:
    static constexpr const char* SCENE_NAME = "Game";

    static void Build(Engine& engine);
    // Registers the builder under "Game".
    static void Register(Engine& engine);
};

}  // namespace dg
