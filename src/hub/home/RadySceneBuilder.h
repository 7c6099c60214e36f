#pragma once

namespace dg {

class Engine;
class GameObject;
class RadyBackkeyManager;
class RadyManager;

// The home scene's own part: the controller and its back key ("RadyManager"), the audio, the header
// (guild name, rank, gems, gold, stamina), the party label, the menu, the home's windows, the settings
// window, the loading cover and the toast line. The windows of the collections, the activities and the
// account services are added under the same canvas and wired into the controller's ports by the scene
// that puts the home together.
class RadySceneBuilder {
public:
    static constexpr const char* SCENE_NAME = "Rady";
    // The home's music, looked up on the audio device when the scene is built.
    static constexpr const char* MUSIC_KEY = "Assets/30_Audio/RadyBGM.mp3";

    // The hub's buttons, by path under the canvas, that the first-play talk lights up; a party card's
    // path ends in its place (0 to 3).
    static constexpr const char* GATYA_BUTTON_PATH = "Menu/GatyaBtn";
    static constexpr const char* DUNGEON_BUTTON_PATH = "Menu/DungeonBtn";
    static constexpr const char* PARTY_CARD_PATH = "Party/Card";

    struct Built {
        RadyManager* manager = nullptr;
        RadyBackkeyManager* backKey = nullptr;
        // Where the other subsystems' windows go: under the hub, below the cover and the toast line.
        GameObject* windows = nullptr;
    };

    static Built Build(Engine& engine);
};

}  // namespace dg
