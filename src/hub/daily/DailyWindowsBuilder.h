#pragma once

namespace dg {

class AudioManager;
class GameObject;
class FirstTutorialManager;
class GetItemWindow;
class LoginBounusWindow;
class NewYearBounusWindow;
class QuestWindow;
class RadyBackkeyManager;
class RadyManager;
class XmasCardWindow;

// The daily cycle's windows in the home scene: quests, the login bonus, the two seasonal grids, the
// item-received popup over them and the first-play tutorial over all, each wired into the home controller and
// the back key's rows.
class DailyWindowsBuilder {
public:
    struct Built {
        QuestWindow* quest = nullptr;
        LoginBounusWindow* loginBounus = nullptr;
        XmasCardWindow* xmas = nullptr;
        NewYearBounusWindow* newYear = nullptr;
        GetItemWindow* getItem = nullptr;
        FirstTutorialManager* tutorial = nullptr;
    };
    static Built Build(GameObject& parent, RadyManager& mng, RadyBackkeyManager& backKey,
                       AudioManager* audio);
};

}  // namespace dg
