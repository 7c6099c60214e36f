#pragma once

#include <functional>
#include <string>

namespace dg {

class Button;
class Engine;
class GameObject;
class MainGameManager;

// What the scene composition finds in the battle scene to add its own parts to.
struct GameSceneParts {
    Engine* engine = nullptr;
    GameObject* canvas = nullptr;
    MainGameManager* mng = nullptr;
    Button* adsButton = nullptr;  // the doubling offer's "watch the advertisement"
};

// The battle scene "Game": its object tree, the members' bodies and sensors, the widgets, the stage
// table, the layer matrix and the content behind the stage, sky and monster keys.
class GameSceneBuilder {
public:
    static constexpr const char* SCENE_NAME = "Game";

    // What the scene composition adds to the battle once its own parts stand.
    using AddOns = std::function<void(const GameSceneParts&)>;

    static GameSceneParts Build(Engine& engine);
    // Registers the builder under "Game", with the parts the composition adds.
    static void Register(Engine& engine, AddOns addOns = {});
};

}  // namespace dg
