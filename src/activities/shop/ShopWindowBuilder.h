#pragma once

namespace dg {

class AudioManager;
class GameObject;
class RadyManager;
class ShopWindow;
class UIWindow;

// The scene data of the shop: its window (closed at start) with the daily-shop page of six panels and
// the gold-exchange page of five buttons, the item and weapon details, and the home's shop button.
class ShopWindowBuilder {
public:
    static constexpr int PANELS = 6;

    struct Built {
        ShopWindow* shop = nullptr;
        UIWindow* window = nullptr;
        UIWindow* itemDetail = nullptr;
        UIWindow* weponDetail = nullptr;
    };

    static Built Build(GameObject& parent, GameObject* menu, RadyManager& mng, AudioManager* audio);
};

}  // namespace dg
