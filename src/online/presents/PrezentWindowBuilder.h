#pragma once

namespace dg {

class GameObject;
class PrezentWindow;
class RadyManager;
class UIWindow;

// The scene data of the present box: the menu button with its label and badge, the box window (closed
// at start) with its list and empty text, the detail window and the loading window.
class PrezentWindowBuilder {
public:
    struct Built {
        PrezentWindow* prezent = nullptr;
        UIWindow* window = nullptr;
    };

    static Built Build(GameObject& parent, RadyManager& mng);
};

}  // namespace dg
