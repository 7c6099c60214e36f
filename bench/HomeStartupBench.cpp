// The home scene's start-up for a player with full boxes: 1,000 characters, 1,000 weapons and 1,000
// items on file, five saved parties. Timed from the scene's build to the end of the frame that handles
// the title data (the last backend answer before the hub uncovers), on the same day as the last reset,
// as every start-up after the first of the day runs. Each of the ten repetitions reports mean, median
// and spread; the figures are wall-clock time. The goal is 50 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "BenchTempFolder.h"
#include "BoxRoster.h"
#include "collections/characters/CharcterListWindow.h"
#include "collections/items/ItemListWindow.h"
#include "collections/weapons/WeponListWindow.h"
#include "core/Common.h"
#include "core/master/MasterStore.h"
#include "core/records/CharcterData.h"
#include "core/records/ItemData.h"
#include "core/records/WeponData.h"
#include "platform/GamePlatform.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/DateTime.h"
#include "scenes/HomeScene.h"

namespace {

using dg::CommonLib::Common;

constexpr int BOX_SIZE = 1000;
constexpr double FRAME = 1.0 / 60.0;

std::string Id(char prefix, int n) {
    std::string id(1, prefix);
    id += std::to_string(1000 + n);
    return id;
}

void FillSave(dg::SaveFile& save, dg::Preferences& prefs) {
    std::vector<dg::CharcterData> chars(BOX_SIZE);
    std::vector<dg::WeponData> wepons(BOX_SIZE);
    std::vector<dg::ItemData> items(BOX_SIZE);
    for (int i = 0; i < BOX_SIZE; ++i) {
        dg::CharcterData& c = chars[static_cast<std::size_t>(i)];
        c = dg::bench::BoxCharcter(i);
        if (i % 3 == 0) {
            c.m_WeponId = Id('w', i);
        }
        dg::WeponData& w = wepons[static_cast<std::size_t>(i)];
        w.m_ID = Id('w', i);
        w.m_Rare = i % 4;
        w.m_Idx = i % 5;
        w.m_LV = 1 + i % 100;
        w.m_Use = i % 3 == 0;
        dg::ItemData& it = items[static_cast<std::size_t>(i)];
        it.m_ID = Id('i', i);
        it.m_Idx = i % 21;
    }
    save.SetRecords(Common::KEY_CHAR, chars);
    save.SetRecords(Common::KEY_WEPN, wepons);
    save.SetRecords(Common::KEY_ITEM, items);
    dg::StringGrid party;
    for (int slot = 0; slot < 5; ++slot) {
        std::vector<std::optional<std::string>> row;
        for (int place = 0; place < 4; ++place) {
            row.emplace_back(Id('c', slot * 4 + place));
        }
        party.push_back(row);
    }
    save.SetStringGrid(Common::KEY_PARTY, party);
    save.SetBool(Common::KEY_FIRST_PT, false);
    save.SetBool(Common::KEY_FIRST_TT, false);
    save.SetInt(Common::KEY_JEM_COIN, 500);
    save.SetInt(Common::KEY_GOLD, 123456);
    save.SetInt(Common::KEY_RANK, 80);
    // The one-time repairs and the information windows are behind this player.
    for (const char* flag : {"BUG_SLOT", "MasterBUG", "INFO4", "2INFO2", "KeyEien10"}) {
        prefs.SetBool(flag, false);
    }
}

class Home {
public:
    Home() {
        dg::MasterStore::Load();
        m_platform = std::make_unique<dg::GamePlatform>(m_engine.Queue(), m_dir.Path());
        FillSave(m_platform->Save(), m_platform->Prefs());
        dg::HomeScene::Register(m_engine);
        bool done = false;
        m_platform->Backend().LoginWithCustomId(
            dg::RequestOwner::Unbound(), "homestartupbench", true,
            [&](const dg::LoginResult&) { done = true; }, [](const dg::BackendError&) {});
        for (int i = 0; i < 10 && !done; ++i) {
            Frame();
        }
        // The last reset an hour ago by the server's clock: the same day.
        const auto now = dg::DateTime::FromUnixMilliseconds(m_platform->Backend().ServerNowMs()).AddHours(9);
        m_platform->Save().SetString(Common::KEY_TIME, now.AddHours(-1).ToTicksText());
        m_ok = done;
    }
    ~Home() {
        m_engine.DestroyScene();
        m_platform.reset();
    }
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;

    [[nodiscard]] bool Ok() const { return m_ok; }
    void Frame() {
        m_platform->BeforeFrame();
        m_engine.Step(FRAME);
        m_platform->AfterFrame(FRAME);
    }
    // Builds the home and runs frames until the title data have been handled: the waiting animation
    // stops in that frame. Returns the frames it took, or -1.
    int StartUp() {
        m_engine.Scenes().LoadSceneImmediate("Rady");
        dg::GameObject* loop = m_engine.Find("Canvas/LoadingLoop");
        for (int frames = 1; frames <= 60; ++frames) {
            Frame();
            if (loop != nullptr && !loop->ActiveSelf()) {
                return frames;
            }
        }
        return -1;
    }
    // What the boxes hold after a start-up: each should be the whole list on file.
    int Owned() const {
        auto count = [this](const char* path, auto* type) {
            dg::GameObject* o = m_engine.Find(path);
            using W = std::remove_pointer_t<decltype(type)>;
            const W* w = o != nullptr ? o->GetComponent<W>() : nullptr;
            return w != nullptr ? w->PUB_GetBoxNum() : 0;
        };
        return count("Canvas/Windows/CharListWind", static_cast<dg::CharcterListWindow*>(nullptr)) +
               count("Canvas/Windows/WeponListWind", static_cast<dg::WeponListWindow*>(nullptr)) +
               count("Canvas/Windows/ItemListWind", static_cast<dg::ItemListWindow*>(nullptr));
    }
    void Leave() {
        m_engine.DestroyScene();
        m_engine.Queue().Clear();
    }

private:
    dg::bench::BenchTempFolder m_dir{"dg-homebench"};
    dg::Engine m_engine;
    std::unique_ptr<dg::GamePlatform> m_platform;
    bool m_ok = false;
};

void HomeStartUp1000(benchmark::State& state) {
    Home home;
    if (!home.Ok()) {
        state.SkipWithError("login failed");
        return;
    }
    int frames = 0;
    int owned = 0;
    for (auto _ : state) {
        frames = home.StartUp();
        state.PauseTiming();
        if (frames < 0) {
            state.SkipWithError("the title data never arrived");
            break;
        }
        owned = home.Owned();
        if (owned != 3 * BOX_SIZE) {
            state.SkipWithError("the boxes did not load the lists on file");
            break;
        }
        home.Leave();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["owned"] = owned;
}
BENCHMARK(HomeStartUp1000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
