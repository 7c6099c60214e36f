#pragma once

namespace dg {

class AudioManager;
class GameObject;
class RadyManager;
class SuikaShopWindow;
class UIWindow;

// The scene data of the event exchange shop: its window (closed at start) with the level and fish
// texts, twenty fish pictures over their silhouettes, the holdings, nine rods and five limited goods on
// the level panels, the two confirmations, and the home's button, which the dungeon selection shows
// while the event is open.
class SuikaShopWindowBuilder {
public:
    struct Built {
        SuikaShopWindow* suika = nullptr;
        UIWindow* window = nullptr;
    };

    static Built Build(GameObject& parent, RadyManager& mng, AudioManager* audio);
};

}  // namespace dg
