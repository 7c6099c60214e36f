#pragma once

#include <memory>

namespace dg {

class AllCharListWindow;
class AllListWindow;
class AllMonsterListWindow;
class AllWeponListWindow;
class GameObject;
class IRenkinRecipes;
class RadyBackkeyManager;
class RadyManager;
class UIWindow;

// The scene data of the encyclopedia: the menu's button, the window (closed at start) with its three
// tabs, and each tab's list, choice panels and detail.
class EncyclopediaBuilder {
public:
    struct Built {
        UIWindow* window = nullptr;
        AllListWindow* tabs = nullptr;
        AllCharListWindow* chars = nullptr;
        AllMonsterListWindow* monsters = nullptr;
        AllWeponListWindow* wepons = nullptr;
    };

    // The window goes under `parent`; the button that opens it under `menu`, when there is one.
    static Built Build(GameObject& parent, GameObject* menu, RadyManager& mng);
    // The same, wired into the home: the controller's three ports, the back key's rows, and the alchemy
    // recipes the weapon page's hint reads.
    static Built BuildInHome(GameObject& parent, GameObject* menu, RadyManager& mng,
                             RadyBackkeyManager& backKey, std::shared_ptr<const IRenkinRecipes> recipes);
};

}  // namespace dg
