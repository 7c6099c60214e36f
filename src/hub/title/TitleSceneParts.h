#pragma once

namespace dg {

class AudioManager;
class Engine;
class GameObject;
class ShortMessage;
class TitleBackkeyManager;
class TitleManager;
class UIWindow;

// What the title scene's builder made that the scene's other parts (the save transfer, the save
// repair) are built into and wired to. Valid while the scene is being built.
struct TitleSceneParts {
    Engine* engine = nullptr;
    GameObject* canvas = nullptr;
    TitleManager* title = nullptr;
    TitleBackkeyManager* backKey = nullptr;
    AudioManager* audio = nullptr;
    ShortMessage* toast = nullptr;
    UIWindow* loadLoopWind = nullptr;  // the small waiting window over a request
    UIWindow* guildNameWind = nullptr;
    UIWindow* dataWind = nullptr;         // the data menu: the transfer and the repair add their buttons
    GameObject* hikitugiMente = nullptr;  // the maintenance cover over the save-transfer entry
};

}  // namespace dg
