#pragma once

namespace dg {

class Engine;

// The title scene "Title": the controller, its scene change and back key, the title screen with its
// buttons, the guild-name entry, the account windows, the waiting indicators and the loading cover.
class TitleSceneBuilder {
public:
    static constexpr const char* SCENE_NAME = "Title";

    static void Build(Engine& engine);
    // Registers the builder under "Title".
    static void Register(Engine& engine);
};

}  // namespace dg
