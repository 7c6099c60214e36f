/*
 * Runs the home scene inside a test, with a temporary save folder, a local backend and a clock the
 * test controls. SetUp builds the platform; a test then prepares the save, calls StartHome, and
 * moves time on with Step, Run or RunUntil. StartHome registers a scene builder that stores the
 * controller and the back key handler and wires the recording fakes into both before the first
 * frame. Results are read from the scene by object path, from the save, or from the shared call
 * log.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "core/DropData.h"
#include "core/DungeonData.h"
#include "core/master/MasterStore.h"
#include "hub/home/FakeHomeWindows.h"
#include "hub/home/RadyBackkeyManager.h"
#include "hub/home/RadyManager.h"
#include "hub/home/RadySceneBuilder.h"
#include "hub/home/ScriptedLeaderboard.h"
#include "platform/GamePlatform.h"
#include "platform/Platform.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/Services.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"
#include "platform/util/DateTime.h"
#include "platform/util/Random.h"

namespace dg::test {

// Everything std::clog receives while it lives.
class ClogCapture {
public:
    // rdbuf swaps in the new buffer and returns the old one, which the destructor puts back.
    // m_text must stay declared before m_old, since members are built in that order and this
    // initialiser already uses its buffer. Nested captures have to end in reverse order.
    ClogCapture() : m_old(std::clog.rdbuf(m_text.rdbuf())) {}
    ~ClogCapture() { std::clog.rdbuf(m_old); }
    // A copy would restore the stream's buffer a second time, so copying is ruled out.
    ClogCapture(const ClogCapture&) = delete;
    ClogCapture& operator=(const ClogCapture&) = delete;
    [[nodiscard]] std::string Text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
    std::streambuf* m_old;
};

// The home scene's own part in the process, on a temporary data folder with a logged-in local backend
// whose clock the test sets, and with recording stand-ins for every window the controller calls.
class HomeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Empties the vector instead of replacing it, so holders of the shared pointer keep seeing
        // the same log.
        log->clear();
        DropData::Reset();
        DungeonData::Reset();
        ASSERT_TRUE(MasterStore::Load());
        dir = std::make_unique<TempDir>();
        platform = std::make_unique<GamePlatform>(engine.Queue(), dir->Path());
        ASSERT_TRUE(platform->Ok()) << platform->Error();
        leaderboard = std::make_unique<ScriptedLeaderboard>(platform->Backend(), engine.Queue());
        Platform::Install({&platform->Save(), &platform->Prefs(), leaderboard.get(), &platform->Svc()});
        // The backend reads clockMs through this function at the time it asks, so a later SetNow
        // takes effect without installing the clock again.
        platform->Backend().SetClock([this] { return clockMs; });
        SetNow(DateTime(2024, 6, 1, 12));
        platform->Svc().Device().SetFreeStorageMB(100000);
        // A fixed seed makes the random draws repeat from run to run; changing it can change
        // results that tests rely on.
        Random::Game().Seed(7);
    }
    void TearDown() override {
        // The scene is destroyed while the platform still exists, then callbacks still waiting in
        // the queue are discarded. The temporary folder goes after the platform that was opened on
        // it.
        engine.DestroyScene();
        engine.Queue().Clear();
        platform.reset();
        leaderboard.reset();
        dir.reset();
        Random::Game().SetSource(nullptr);
        DropData::Reset();
        DungeonData::Reset();
    }

    // A fresh data folder and scene for the next case of a table.
    void Restart() {
        TearDown();
        SetUp();
    }

    // The server's clock so that the game's "now" (server time + 9 h) is `now`.
    void SetNow(DateTime now) { clockMs = (now.AddHours(-9).Ticks() - DateTime::UNIX_EPOCH_TICKS) / 10'000; }

    // Advances one frame, with the platform's work before and after the engine step. Only the
    // engine and AfterFrame are told the length; the backend clock in clockMs does not move.
    void Step(double seconds = 1.0 / 60.0) {
        platform->BeforeFrame();
        engine.Step(seconds);
        platform->AfterFrame(seconds);
    }
    void Run(double seconds) {
        // The small margin stops rounding in the repeated sum from adding a frame: 0.6 s is meant
        // to be 36 steps, not 37. Zero seconds runs no frame.
        for (double t = 0.0; t + 1e-9 < seconds; t += 1.0 / 60.0) {
            Step();
        }
    }
    // Tests the condition before each frame, so one that already holds costs no time, and once
    // more after the last frame. The timeout counts simulated seconds, not real ones.
    bool RunUntil(const std::function<bool()>& done, double timeout) {
        for (double t = 0.0; t < timeout; t += 1.0 / 60.0) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }

    void LogIn() {
        bool done = false;
        platform->Backend().LoginWithCustomId(
            RequestOwner::Unbound(), "homefixture00001", true, [&](const LoginResult&) { done = true; },
            [](const BackendError& e) { ADD_FAILURE() << e.message; });
        // The reply arrives through stepped frames, so they have to run here. On an error done
        // stays false, and this assertion fails after the reported message.
        ASSERT_TRUE(RunUntil([&] { return done; }, 1.0));
    }

    // A player past the first run and the first-play tutorial.
    void Returning() {
        Save().SetBool("KeyFirstParty", false);
        Save().SetBool("KeyFirstTutorial", false);
    }

    // Builds the home and runs its first frame (the start-up and the day check's first request).
    void StartHome() {
        engine.Scenes().Register("Rady", [this](Engine& e) {
            RadySceneBuilder::Built built = RadySceneBuilder::Build(e);
            mng = built.manager;
            backKey = built.backKey;
            // Wire uses mng and backKey, so both must be stored first. Being part of the scene
            // builder, it has the fakes in place before Step runs the first frame.
            Wire(e);
        });
        ASSERT_TRUE(engine.Scenes().LoadSceneImmediate("Rady"));
        Step();
    }
    // The start-up through the whole backend chain and the cover's fade.
    void StartHomeAndSettle() {
        StartHome();
        Run(3.0);
    }

    // Presses the button at `path` in the next frame; false when the press did not go through.
    bool Tap(const std::string& path) {
        // Old results are cleared so that the last one can only come from this press. If the frame
        // yields no result at all, the tap counts as failed.
        engine.GetInput().ClearPressResults();
        engine.GetInput().QueuePress(path);
        Step();
        const auto& results = engine.GetInput().PressResults();
        return !results.empty() && results.back().status == Input::PressStatus::Pressed;
    }
    void Back() {
        engine.GetInput().QueueBackKey();
        Step();
    }

    RadyManager& Mng() { return *mng; }
    SaveFile& Save() { return platform->Save(); }
    Preferences& Prefs() { return platform->Prefs(); }
    LocalBackend& Backend() { return platform->Backend(); }
    GameObject* Find(const std::string& path) { return engine.Find(path); }
    // Checks the whole parent chain, so an object that is active under a hidden parent counts as
    // not shown, as does a missing one.
    bool Shown(const std::string& path) {
        GameObject* o = Find(path);
        return o != nullptr && o->ActiveInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        GameObject* o = Find(path);
        const Text* t = o != nullptr ? o->GetComponent<Text>() : nullptr;
        // A missing object or text component gives a message with the path, so a failed comparison
        // shows which path was wrong.
        return t != nullptr ? t->GetText() : "<no text at " + path + ">";
    }
    static bool IsOn(const Ref<UIWindow>& w) { return w && w->IsOn(); }
    bool CoverUp() {
        const CanvasGroup* cover = Mng().m_LoadImage.Get();
        // A cover that is still active but has faded to alpha 0 counts as down.
        return cover != nullptr && cover->GetGameObject().ActiveSelf() && cover->Alpha() > 0.0f;
    }
    // Compares the entire entry, arguments included: "WeponListWindow.PUB_Add" does not match
    // "WeponListWindow.PUB_Add 1".
    bool Logged(const std::string& call) const { return std::count(log->begin(), log->end(), call) > 0; }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(log->begin(), log->end(), call));
    }
    // The calls of the log that name one of `windows`, in order.
    std::vector<std::string> CallsTo(std::initializer_list<std::string> windows) const {
        std::vector<std::string> out;
        for (const std::string& call : *log) {
            for (const std::string& w : windows) {
                // The match must start at position 0 and include the dot, so a name that is only
                // the beginning of a longer window name is not taken for it.
                if (call.rfind(w + ".", 0) == 0) {
                    out.push_back(call);
                }
            }
        }
        return out;
    }

    // Which stand-ins the scene gets; all of them unless a test says otherwise.
    bool wireCharList = true;

    // Declared before the platform, which is given the engine's queue, so that the engine is
    // destroyed after it. It is also kept across Restart while the platform is built anew.
    Engine engine;
    std::unique_ptr<TempDir> dir;
    std::unique_ptr<GamePlatform> platform;
    std::unique_ptr<ScriptedLeaderboard> leaderboard;
    std::int64_t clockMs = 0;
    RadyManager* mng = nullptr;
    RadyBackkeyManager* backKey = nullptr;
    CallLog log = std::make_shared<std::vector<std::string>>();

    // Shortcuts to fakes that belong to the scene's holder object; they are null until Wire has
    // run and must not be deleted here.
    FakeCharList* charList = nullptr;
    FakeCharEpic* charEpic = nullptr;
    FakeCharButtons* charButtons = nullptr;
    FakeWeponList* weponList = nullptr;
    FakeGatya* gatya = nullptr;

    template <class F>
    F* Add(GameObject& holder) {
        F* fake = holder.AddComponent<F>();
        // The log is attached right after the component is created; a call logged before this line
        // would be dropped.
        fake->log = log;
        return fake;
    }

    // Every stand-in into the controller's ports and the back key's rows.
    void Wire(Engine& e) {
        GameObject* holder = e.CreateObject("Fakes");
        RadyManager& m = *mng;
        if (wireCharList) {
            charList = Add<FakeCharList>(*holder);
            charList->mng = mng;
            m.m_CharListWind = charList;
        }
        charEpic = Add<FakeCharEpic>(*holder);
        m.m_CharListEpic = charEpic;
        charButtons = Add<FakeCharButtons>(*holder);
        // The back key gets the button fake, a different object from charList, yet its entries
        // land in the same log.
        backKey->m_CharcterListWindow = charButtons;
        weponList = Add<FakeWeponList>(*holder);
        m.m_WeponListWind = weponList;
        m.m_WeponListEpic = Add<FakeWeponEpic>(*holder);
        m.m_ItemListWind = Add<FakeItemList>(*holder);
        m.m_ItemListRenkin = Add<FakeItemRenkin>(*holder);
        m.m_PartyDetailWind = Add<FakePartyDetail>(*holder);
        m.m_CharListPick = Add<FakeMemberPick>(*holder);
        m.m_AllMonsterWind = Add<FakeAllMonster>(*holder);
        m.m_AllWeponWind = Add<FakeAllWepon>(*holder);
        m.m_AllCharWind = Add<FakeAllChar>(*holder);
        m.m_GuildUpdateWind = Add<FakeGuild>(*holder);
        m.m_PrezentWind = Add<FakePrezent>(*holder);
        m.m_FriendWind = Add<FakeFriend>(*holder);
        auto* dungeon = Add<FakeDungeon>(*holder);
        m.m_DungeonWind = dungeon;
        // The controller and the back key share one dungeon fake, so an opening by one and a
        // closing by the other appear as calls to the same window. The summon, alchemy, shop and
        // login bonus windows below are shared the same way.
        backKey->m_DungeonWindow = dungeon;
        gatya = Add<FakeGatya>(*holder);
        m.m_GatyaWind = gatya;
        backKey->m_GatyaWindow = gatya;
        auto* renkin = Add<FakeRenkin>(*holder);
        m.m_RenkinWind = renkin;
        backKey->m_RenkinWindow = renkin;
        auto* shop = Add<FakeShop>(*holder);
        m.m_ShopWind = shop;
        backKey->m_ShopWindow = shop;
        m.m_QuestWind = Add<FakeQuest>(*holder);
        auto* bonus = Add<FakeLoginBounus>(*holder);
        m.m_LoginBounusWind = bonus;
        backKey->m_LoginBounusWindow = bonus;
        m.m_XmasWind = Add<FakeXmas>(*holder);
        m.m_NYearWind = Add<FakeNewYear>(*holder);
        m.m_FirstTutoMng = Add<FakeTutorial>(*holder);
        m.m_GetItemWind = Add<FakeGetItem>(*holder);
    }
};

}  // namespace dg::test
