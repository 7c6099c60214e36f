#pragma once

#include <array>

namespace dg {

class AudioManager;
class GameObject;
class UIWindow;

// The home's "遊び方" pages: a list window opened from the menu's help button, and one page window per
// topic opened from the list. Each page closes back onto the list; the back key closes a page first,
// then the list.
class TutorialPagesBuilder {
public:
    static constexpr int PAGES = 8;

    struct Built {
        UIWindow* list = nullptr;
        std::array<UIWindow*, PAGES> pages{};
    };
    // Builds the windows under `parent`, closed, and the help button under `menu`.
    static Built Build(GameObject& parent, GameObject* menu, AudioManager* audio);
};

}  // namespace dg
