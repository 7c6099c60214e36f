#pragma once

// The title scene on a fresh data folder of its own, stepped frame by frame as the app steps it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "hub/SceneChange.h"
#include "hub/title/TitleBackkeyManager.h"
#include "hub/title/TitleManager.h"
#include "hub/title/TitleSceneBuilder.h"
#include "platform/GamePlatform.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/LinkRecorder.h"
#include "platform/services/ScriptedKeyboard.h"
#include "platform/services/Services.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"

namespace dg::test {

class TitleScene {
public:
    static constexpr const char* HOME_MARK = "HomeReached";

    // `addOns`: what the scene composition adds to the title (the online services' parts).
    explicit TitleScene(const std::string& tag = "title", TitleSceneBuilder::AddOns addOns = {}) {
        static int n = 0;
        m_dir = std::filesystem::temp_directory_path() /
                ("dg_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        std::filesystem::remove_all(m_dir);
        m_platform = std::make_unique<GamePlatform>(m_engine.Queue(), m_dir);
        EXPECT_TRUE(m_platform->Ok()) << m_platform->Error();
        TitleSceneBuilder::Register(m_engine, std::move(addOns));
        m_engine.Scenes().Register("Rady", [](Engine& e) { e.CreateObject(HOME_MARK); });
    }
    ~TitleScene() {
        m_engine.DestroyScene();
        m_platform.reset();
        std::filesystem::remove_all(m_dir);
    }
    TitleScene(const TitleScene&) = delete;
    TitleScene& operator=(const TitleScene&) = delete;

    // Builds the scene; `prepare` runs on the controller before its Start (an identifier source).
    void Open(const std::function<void(TitleManager&)>& prepare = {}) {
        m_engine.Scenes().LoadSceneImmediate(TitleSceneBuilder::SCENE_NAME);
        if (prepare) {
            prepare(Mng());
        }
    }

    // One frame as the app runs it. The analytics answer comes from its worker thread: wait for it
    // to be posted, so every run takes the same frames.
    void Frame(double dt = 1.0 / 60.0) {
        m_platform->Svc().AnalyticsLog().WaitIdle();
        m_platform->BeforeFrame();
        m_engine.Step(dt);
        m_platform->AfterFrame(dt);
    }
    void RunFor(double seconds, double dt = 1.0 / 60.0) {
        for (double t = 0.0; t + 1e-9 < seconds; t += dt) {
            Frame(dt);
        }
    }
    // Frames until `done` holds; false after `limit` seconds.
    bool RunUntil(const std::function<bool()>& done, double limit = 10.0) {
        for (double t = 0.0; t < limit; t += 1.0 / 60.0) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }

    TitleManager& Mng() { return *m_engine.Find("TitleManager")->GetComponent<TitleManager>(); }
    TitleBackkeyManager& Back() { return *m_engine.Find("BackKey")->GetComponent<TitleBackkeyManager>(); }
    GameObject* Find(const std::string& path) { return m_engine.Find(path); }
    bool WindowOn(const std::string& name) {
        GameObject* o = m_engine.Find("Canvas/" + name);
        return o != nullptr && o->GetComponent<UIWindow>()->IsOn();
    }
    bool Shown(const std::string& path) {
        GameObject* o = m_engine.Find(path);
        return o != nullptr && o->ActiveInHierarchy();
    }
    // Presses a button by path, in the next frame.
    void Tap(const std::string& path) {
        m_engine.GetInput().ClearPressResults();
        m_engine.GetInput().QueuePress(path);
        Frame();
        ASSERT_FALSE(m_engine.GetInput().PressResults().empty()) << path;
        ASSERT_EQ(m_engine.GetInput().PressResults().front().status, Input::PressStatus::Pressed) << path;
    }
    void BackKey() {
        m_engine.GetInput().QueueBackKey();
        Frame();
    }
    std::string ToastText() { return m_engine.Find("Canvas/ShortMes/Text")->GetComponent<Text>()->GetText(); }
    float Alpha(const std::string& path) { return m_engine.Find(path)->GetComponent<CanvasGroup>()->Alpha(); }

    // An account that exists before the title starts, with the identifier stored on this device.
    std::string MakeAccount(const std::string& customId,
                            const std::map<std::string, std::string>& userData = {}) {
        auto account = Backend().Store().CreateAccount(customId, 1705795200000);
        EXPECT_TRUE(account) << Backend().LastError();
        Prefs().SetLoginId(customId);
        if (!userData.empty()) {
            EXPECT_TRUE(
                Backend().Store().WriteUserData(account->playerId, userData, UserDataPermission::Private, 0));
        }
        return account->playerId;
    }
    // The title's first run is over: a name was chosen before.
    void NamedBefore() { Prefs().SetBool("KeyFirst", false); }

    Engine& GetEngine() { return m_engine; }
    LocalBackend& Backend() { return m_platform->Backend(); }
    Preferences& Prefs() { return m_platform->Prefs(); }
    SaveFile& Save() { return m_platform->Save(); }
    Services& Svc() { return m_platform->Svc(); }
    ScriptedKeyboard& Keys() { return m_platform->Svc().ScriptedKeys(); }
    const std::filesystem::path& Dir() const { return m_dir; }

private:
    Engine m_engine;
    std::filesystem::path m_dir;
    std::unique_ptr<GamePlatform> m_platform;
};

}  // namespace dg::test
