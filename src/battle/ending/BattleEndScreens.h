#pragma once

namespace dg {

class Button;
class Engine;
class GameObject;
class MainGameManager;

// Scene data of the battle's controls and of the end of a run: the pause and speed buttons, the pause
// and retire windows, the result screen with its slots, bonus rows and doubling offer, the game-over
// screen, the endless post's waiting and error windows, the first battle's tutorial, the back-key
// router. The rewarded advertising is the scene composition's: it binds the doubling offer's button.
class BattleEndScreens {
public:
    static constexpr const char* LO_CHEST_SPRITE = "result/chest_item";
    static constexpr const char* HI_CHEST_SPRITE = "result/chest_wepon";
    static constexpr int TUTORIAL_PAGES = 6;

    // Answers the doubling offer's advertisement button.
    static Button* Build(Engine& engine, GameObject& canvas, MainGameManager& mng);
};

}  // namespace dg
