#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class GameObject;
class GameTutorial;
class MainGameManager;
class UIWindow;

// The battle scene's back key. When the key is released it acts on the topmost thing open, by a fixed
// order: the doubling offer, the game-over screen, the clear screen (offer, chests, leave), the endless
// game-over screen, the tutorial, and otherwise the retire window, pause and resume. It stays silent
// while the scene change is loading, while the endless post is waited for or its error is shown, and
// for good once a press has started the way home.
class GameBackkeyManager : public Component {
public:
    static constexpr int SE_CLICK = 0;
    static constexpr int SE_CLOSE = 1;

    Ref<UIWindow> m_LoopWind;    // waiting for the backend
    Ref<GameObject> m_LoopImg1;  // the loading cover of the scene change
    Ref<GameTutorial> m_TutoMng;
    Ref<UIWindow> m_TutoWind;
    Ref<UIWindow> m_RetiaWind;
    Ref<UIWindow> m_MugenErrorWind;
    Ref<UIWindow> m_Pouse;
    Ref<GameObject> m_GameOver, m_GameClear, m_MugenGameOver;
    Ref<UIWindow> m_RewardWind;  // the doubling offer
    Ref<MainGameManager> m_GameMng;
    // Each only goes from true to false, so each step fires once per scene.
    bool m_Exec = true;
    bool m_End = true;
    bool m_End1 = true;
    bool m_End2 = true;

    void Update() override;
};

}  // namespace dg
