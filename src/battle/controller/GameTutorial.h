#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class CanvasGroup;
class MainGameManager;
class Text;
class UIWindow;

// The first battle's tutorial: six pages shown over a stopped battle, paged through with its next
// button (or the back key), cross-fading on real time. Closing its window gives the battle its speed
// back and marks the tutorial as seen.
class GameTutorial : public Component {
public:
    std::vector<Ref<CanvasGroup>> m_Can;  // the pages
    Ref<UIWindow> m_ThisWind;
    Ref<Text> m_NumberText;  // the page counter
    Ref<MainGameManager> m_GameMng;
    bool m_Waite = false;  // a page change is running
    int m_Cnt = 0;         // the page shown

    void Awake() override;

    void PUB_Open();
    void BTN_Next();
    // Bound to the closing of the window.
    void PUB_Close();
};

}  // namespace dg
