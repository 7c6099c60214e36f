// The player's hold on the battle's clock: pause and resume (also when the application goes to the
// background), the retire button and the game speed, which is the engine's time scale.

#include <string>

#include "battle/controller/MainGameManager.h"
#include "core/Common.h"
#include "core/audio/AudioManager.h"
#include "core/enums/EN_GAME_SE.h"
#include "core/enums/EnumCast.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"

namespace dg {

void MainGameManager::BTN_Pose() {
    // A run that has ended has its own screen; a pause over it could only set the clock running again.
    if (m_runEnded || GetEngine().TimeScale() <= 0.0f) {
        return;
    }
    Trace("bgm-stop");  // the music keeps its position for the resume
    if (AudioManager* audio = m_AudioMng.Get()) {
        audio->PUB_StopBGM();
    }
    PUB_PlayGSE(ToInt(EN_GAME_SE::PAUSE));
    GetEngine().SetTimeScale(0.0f);
    if (UIWindow* w = m_PoseWind.Get()) {
        w->TurnOn();
    }
}

void MainGameManager::BTN_Play() {
    if (m_runEnded) {
        return;
    }
    Trace("bgm-play");
    if (AudioManager* audio = m_AudioMng.Get()) {
        audio->PUB_PlayBGM();
    }
    GetEngine().SetTimeScale(static_cast<float>(m_GameSpeed));
    if (UIWindow* w = m_PoseWind.Get()) {
        w->TurnOff();
    }
}

void MainGameManager::BTN_GameEnd() {
    if (UIWindow* w = m_RetiaWind.Get()) {
        w->TurnOff();
    }
    if (UIWindow* w = m_PoseWind.Get()) {
        w->TurnOff();
    }
    GameOver(true, false);
}

void MainGameManager::BTN_GameSpeed() {
    if (GetEngine().TimeScale() <= 0.0f) {
        return;
    }
    m_GameSpeed = m_GameSpeed >= 4 ? 1 : m_GameSpeed + 1;
    GetEngine().SetTimeScale(static_cast<float>(m_GameSpeed));
    if (Text* t = m_GameSpeedText.Get()) {
        t->SetText("x " + std::to_string(m_GameSpeed));
    }
    if (m_Save != nullptr) {
        m_Save->SetInt(CommonLib::Common::KEY_GAME_SPEED, m_GameSpeed);
    }
}

void MainGameManager::OnApplicationPause(bool paused) {
    // Coming back does not resume: the player does, from the pause window.
    if (paused) {
        BTN_Pose();
    }
}

void MainGameManager::RegisterEndHandlers() {
    RegisterHandler("BTN_Pose", &MainGameManager::BTN_Pose);
    RegisterHandler("BTN_Play", &MainGameManager::BTN_Play);
    RegisterHandler("BTN_GameEnd", &MainGameManager::BTN_GameEnd);
    RegisterHandler("BTN_GameSpeed", &MainGameManager::BTN_GameSpeed);
    RegisterHandler("BTN_Chest", &MainGameManager::BTN_Chest);
    RegisterHandler("BTN_ChestOpen", &MainGameManager::BTN_ChestOpen);
    RegisterHandler("BTN_End", &MainGameManager::BTN_End);
}

void MainGameManager::PlaySE(int se) {
    Trace("sys-se " + std::to_string(se));
    if (AudioManager* audio = m_AudioMng.Get()) {
        audio->PUB_PlaySE(se);
    }
}

}  // namespace dg
