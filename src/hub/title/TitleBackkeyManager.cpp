/*
 * Polls the back key once per frame and lets one release cause at most one action. Update walks
 * the windows in a fixed order and returns at the first one that is open, so the order of the
 * checks decides which of several open windows answers. Windows with a button of their own are
 * passed on to TitleManager or the save transfer; the others are simply turned off with the close
 * sound.
 */
#include "hub/title/TitleBackkeyManager.h"

#include "core/audio/AudioManager.h"
#include "core/enums/EN_SE.h"
#include "hub/title/TitleManager.h"
#include "platform/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/services/IAppLifecycle.h"
#include "platform/services/Services.h"

namespace dg {
namespace {

// Gives the window back only while it is on, so an unwired or destroyed one counts as closed.
UIWindow* Open(const Ref<UIWindow>& window) {
    UIWindow* w = window.Get();
    return w != nullptr && w->IsOn() ? w : nullptr;
}

bool Shown(const Ref<GameObject>& object) {
    const GameObject* o = object.Get();
    return o != nullptr && o->ActiveInHierarchy();
}

}  // namespace

void TitleBackkeyManager::Awake() {
    RegisterHandler("BTN_Quite", &TitleBackkeyManager::BTN_Quite);
}

void TitleBackkeyManager::CloseWithSound(UIWindow& window) {
    window.TurnOff();
    if (AudioManager* audio = m_AudioMng.Get()) {
        audio->PUB_PlaySE(EN_SE::CLOSE);
    }
}

void TitleBackkeyManager::Update() {
    if (!GetEngine().GetInput().BackKeyReleasedThisFrame() || Open(m_LoopLoadWind)) {
        return;
    }
    // The quit window comes first, so a second press of the key takes back the offer made by the
    // first.
    for (const Ref<UIWindow>* closes : {&m_EndWind, &m_ImportErrorWind}) {
        if (UIWindow* w = Open(*closes)) {
            CloseWithSound(*w);
            return;
        }
    }
    if (Open(m_ImportWind3)) {
        if (Component* save = m_SaveMng.Get()) {
            // The save transfer is held as a plain Component, so it is reached by handler name.
            save->CallHandler("BTN_ImportComplete");
        }
        return;
    }
    for (const Ref<UIWindow>* closes : {&m_ImportWind2, &m_ImportWind}) {
        if (UIWindow* w = Open(*closes)) {
            CloseWithSound(*w);
            return;
        }
    }
    TitleManager* title = m_TitleMng.Get();
    // The key is used up here even without a title manager, so the quit window cannot open over
    // the name entry.
    if (Open(m_GuildNameWind)) {
        if (title) {
            title->BTN_NameOK();
        }
        return;
    }
    if (UIWindow* w = Open(m_ConfigWind)) {
        CloseWithSound(*w);
        return;
    }
    if (Open(m_DeleteCmpWind)) {
        if (title) {
            title->BTN_ResetData();
        }
        // BTN_ResetData plays no sound itself, so the close sound is added here.
        if (AudioManager* audio = m_AudioMng.Get()) {
            audio->PUB_PlaySE(EN_SE::CLOSE);
        }
        return;
    }
    for (const Ref<UIWindow>* closes : {&m_DeleteWind, &m_ExportWind, &m_DataInfoWind}) {
        if (UIWindow* w = Open(*closes)) {
            CloseWithSound(*w);
            return;
        }
    }
    // A waiting indicator is not closed by the key; it just keeps the quit window from being
    // offered.
    if (Shown(m_LoopImg1) || Shown(m_LoopImg2) || Open(m_LoopWind)) {
        return;
    }
    if (UIWindow* end = m_EndWind.Get()) {
        end->TurnOn();
    }
}

void TitleBackkeyManager::BTN_Quite() {
    Platform::Svc().App().Quit();
}

}  // namespace dg
