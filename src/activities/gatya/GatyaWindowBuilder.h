#pragma once

#include "hub/ports/ICharcterListWindow.h"
#include "hub/ports/Port.h"

namespace dg {

class AudioManager;
class GameObject;
class GatyaWindow;
class RadyManager;
class UIWindow;

// The scene data of the gacha: the window with its three banner panels, the special panel and the free
// draw, the confirmations and refusals of the draws, the two rate windows and the result stage with its
// ten slots. The hub's menu button "GatyaBtn" opens it; the hub's menu is the tab bar the reveal hides.
class GatyaWindowBuilder {
public:
    struct Built {
        GatyaWindow* gatya = nullptr;
        UIWindow* window = nullptr;
        UIWindow* wariai = nullptr;
        UIWindow* spWariai = nullptr;
        UIWindow* single = nullptr;
        UIWindow* multiple = nullptr;
        UIWindow* empty = nullptr;
        UIWindow* boxFull = nullptr;
        UIWindow* result = nullptr;
        GameObject* resultOk = nullptr;
    };

    // `menu` is the hub's menu (its "GatyaBtn" opens the window), or null.
    static Built Build(GameObject& parent, RadyManager& mng, Port<ICharcterListWindow> charList,
                       GameObject* menu, AudioManager* audio);
};

}  // namespace dg
