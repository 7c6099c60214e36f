#pragma once

namespace dg {

class CharcterListWindow;
class GameObject;
class PartyDetailWindow;
class PotionUpWindow;
class RadyBackkeyManager;
class RadyManager;
class UIWindow;
class WeponListWindow;

// The character box's neighbours in the home scene and its wiring there: the party member detail,
// which a filled party card opens (an empty one opens the box's member pick), the stat-potion window
// both details open, the over-full notice's button into the box's box-full mode, the weapon box's pick
// from both equipment windows, and the back key's rows for these windows.
class CharcterWindowsBuilder {
public:
    struct Built {
        PartyDetailWindow* partyDetail = nullptr;
        UIWindow* partyDetailWindow = nullptr;
        PotionUpWindow* potion = nullptr;
        UIWindow* potionWindow = nullptr;
    };

    // `boxWindow` is the character box's window under `windows`; `wepons` may be missing.
    static Built Build(GameObject& windows, RadyManager& mng, RadyBackkeyManager& backKey,
                       CharcterListWindow& box, UIWindow& boxWindow, WeponListWindow* wepons);
};

}  // namespace dg
