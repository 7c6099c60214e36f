/*
 * Runs a paged overlay on top of the battle. PUB_Open resets the page state and sets the engine's
 * time scale to 0, BTN_Next moves m_Cnt through m_Can, and PUB_Close restores the scale from the
 * manager's m_GameSpeed. The m_Waite flag spans each cross-fade, so one press is handled at a
 * time.
 */
#include "battle/controller/GameTutorial.h"

#include <string>

#include "battle/controller/MainGameManager.h"
#include "core/Common.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"

namespace dg {

void GameTutorial::Awake() {
    RegisterHandler("BTN_Next", &GameTutorial::BTN_Next);
    RegisterHandler("PUB_Close", &GameTutorial::PUB_Close);
}

void GameTutorial::PUB_Open() {
    m_Cnt = 0;
    m_Waite = false;
    for (std::size_t i = 0; i < m_Can.size(); ++i) {
        if (CanvasGroup* page = m_Can[i].Get()) {
            page->SetAlpha(i == 0 ? 1.0f : 0.0f);
        }
    }
    if (Text* t = m_NumberText.Get()) {
        t->SetText("1/6");
    }
    GetEngine().SetTimeScale(0.0f);
    if (UIWindow* w = m_ThisWind.Get()) {
        w->TurnOn();
    }
}

void GameTutorial::BTN_Next() {
    if (m_Waite) {
        return;
    }
    ++m_Cnt;
    // With six pages, m_Cnt runs from 0 to 5 and the sixth press makes it 6, which closes the
    // window instead of indexing past the list.
    if (m_Cnt >= static_cast<int>(m_Can.size())) {
        if (UIWindow* w = m_ThisWind.Get()) {
            w->TurnOff();
        }
        return;
    }
    m_Waite = true;
    if (Text* t = m_NumberText.Get()) {
        t->SetText(std::to_string(m_Cnt + 1) + "/6");
    }
    if (CanvasGroup* previous = m_Can[static_cast<std::size_t>(m_Cnt - 1)].Get()) {
        UITweens::Fade(*previous, 0.0f, 0.2, Clock::Real);
    }
    CanvasGroup* page = m_Can[static_cast<std::size_t>(m_Cnt)].Get();
    if (page != nullptr) {
        // The fade must run on Clock::Real, because at time scale 0 a scaled one would never
        // complete and m_Waite would block every later press.
        UITweens::Fade(*page, 1.0f, 0.2, Clock::Real).SetDelay(0.1).OnComplete([this] { m_Waite = false; });
    } else {
        m_Waite = false;
    }
}

void GameTutorial::PUB_Close() {
    MainGameManager* mng = m_GameMng.Get();
    if (mng == nullptr) {
        return;
    }
    GetEngine().SetTimeScale(static_cast<float>(mng->m_GameSpeed));
    if (mng->m_Save != nullptr) {
        mng->m_Save->SetBool(CommonLib::Common::KEY_FIRST_GM, false);
    }
}

}  // namespace dg
