#include "battle/controller/GameBackkeyManager.h"

#include "battle/controller/GameTutorial.h"
#include "battle/controller/MainGameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

bool IsOn(const Ref<UIWindow>& w) {
    const UIWindow* window = w.Get();
    return window != nullptr && window->IsOn();
}

bool Shown(const Ref<GameObject>& o) {
    const GameObject* object = o.Get();
    return object != nullptr && object->ActiveInHierarchy();
}

}  // namespace

void GameBackkeyManager::Update() {
    if (!GetEngine().GetInput().BackKeyReleasedThisFrame() || !m_Exec) {
        return;
    }
    if (Shown(m_LoopImg1) || IsOn(m_LoopWind) || IsOn(m_MugenErrorWind)) {
        return;
    }
    MainGameManager* mng = m_GameMng.Get();
    if (mng == nullptr) {
        return;
    }
    // 1. The doubling offer: take the chests without it.
    if (IsOn(m_RewardWind) && m_End) {
        m_End = false;
        m_RewardWind->TurnOff();
        mng->PlaySE(SE_CLOSE);
        mng->BTN_ChestOpen();
        return;
    }
    // 2. The game-over screen: home.
    if (Shown(m_GameOver)) {
        m_Exec = false;
        mng->BTN_End();
        mng->PlaySE(SE_CLICK);
        return;
    }
    // 3. The clear screen: the offer first, then (once the offer was closed here) leave.
    if (Shown(m_GameClear)) {
        if (IsOn(m_RewardWind)) {
            return;
        }
        if (m_End1) {
            m_End1 = false;
            mng->BTN_Chest();
            mng->PlaySE(SE_CLICK);
        } else if (!m_End && m_End2) {
            m_End2 = false;
            m_Exec = false;
            mng->BTN_Chest();
            mng->PlaySE(SE_CLICK);
        }
        return;
    }
    // 4. The endless game-over screen.
    if (Shown(m_MugenGameOver)) {
        m_Exec = false;
        mng->BTN_End();
        mng->PlaySE(SE_CLICK);
        return;
    }
    // 5. The tutorial pages on (a press during a page's fade is ignored there, but still clicks).
    if (IsOn(m_TutoWind)) {
        if (GameTutorial* tutorial = m_TutoMng.Get()) {
            tutorial->BTN_Next();
        }
        mng->PlaySE(SE_CLICK);
        return;
    }
    // 6. The battle itself.
    if (IsOn(m_RetiaWind)) {
        m_RetiaWind->TurnOff();
        mng->PlaySE(SE_CLOSE);
    } else if (!IsOn(m_Pouse)) {
        mng->BTN_Pose();
    } else {
        mng->BTN_Play();
        mng->PlaySE(SE_CLOSE);
    }
}

}  // namespace dg
