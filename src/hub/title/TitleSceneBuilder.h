#pragma once

#include <functional>

#include "hub/title/TitleSceneParts.h"

namespace dg {

class Engine;

// The title scene "Title": the controller, its scene change and back key, the title screen with its
// buttons, the guild-name entry, the data menu, the account windows, the waiting indicators and the
// loading cover.
class TitleSceneBuilder {
public:
    static constexpr const char* SCENE_NAME = "Title";
    // What the scene composition adds to the title once its own parts stand.
    using AddOns = std::function<void(const TitleSceneParts&)>;

    static TitleSceneParts Build(Engine& engine);
    // Registers the builder under "Title", with the parts the composition adds.
    static void Register(Engine& engine, AddOns addOns = {});
};

}  // namespace dg
