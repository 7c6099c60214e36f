#pragma once

namespace dg {

class AudioManager;
class GameObject;
class QuestWindow;
class RadyManager;
class UIWindow;

// The quest window's scene data: the menu button with its badge, the two tabs and lists with a panel
// per quest, the countdown, and the day-change window whose button leads to the title.
class QuestWindowBuilder {
public:
    struct Built {
        QuestWindow* quest = nullptr;
        UIWindow* window = nullptr;
        UIWindow* dayChange = nullptr;
    };
    static Built Build(GameObject& parent, RadyManager& mng, AudioManager* audio);
};

}  // namespace dg
