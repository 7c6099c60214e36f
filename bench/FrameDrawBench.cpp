// The CPU cost of drawing one frame of the desktop window, in two heavy screens: the home with the
// character box open holding 1,000 characters, and a battle with the whole party facing a full wave
// (the world through the battle's camera, then the canvas over it). Each screen is measured three ways:
// building the draw list (in the battle also the world's, on its own);
// painting it with the texts already laid out, as every frame after the first does; and painting it
// with a fresh text cache, as the frame that opens the screen does. Painting goes into a software
// renderer on an offscreen surface of the output size given (a window of 540x960 and the full
// 1080x1920 canvas), so no display is needed; the figures are wall-clock time.
//
// The home's warm frame is measured side by side with and without skipping what opaque panels paint
// over (cull 1 / 0) and at the image quality's resolution scale 1.0 and 0.5 (scale% 100 / 50), as the
// window draws it: through the same render target, stretched onto the output.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "BenchTempFolder.h"
#include "BoxRoster.h"
#include "battle/controller/BattleRunFile.h"
#include "battle/controller/MainGameManager.h"
#include "collections/characters/CharcterListWindow.h"
#include "core/BonusDropData.h"
#include "core/Common.h"
#include "core/DropData.h"
#include "core/master/MasterStore.h"
#include "core/records/CharcterData.h"
#include "platform/GamePlatform.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/AnimatorControllerRegistry.h"
#include "platform/engine/render/WorldDrawList.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/frontend/CanvasPainter.h"
#include "platform/frontend/CanvasTarget.h"
#include "platform/frontend/CanvasView.h"
#include "platform/frontend/FramePainter.h"
#include "platform/frontend/OcclusionCull.h"
#include "platform/frontend/WorldPainter.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/DateTime.h"
#include "platform/util/Random.h"
#include "scenes/BattleScene.h"
#include "scenes/HomeScene.h"

namespace dg {
namespace {

using CommonLib::Common;

constexpr int BOX_SIZE = 1000;
constexpr double FRAME = 1.0 / 60.0;

// An offscreen software renderer painting the window's own frame (FramePainter) onto a surface of
// the output size; it keeps only what a window does not have: the surface, the switch for skipping what
// opaque panels paint over, and a pixel read back so the drawing is used.
class Offscreen {
public:
    Offscreen(int width, int height) {
        m_ttf = TTF_Init() == 0;
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (m_surface != nullptr) {
            m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        }
        if (m_renderer != nullptr && m_ttf) {
            m_view = CanvasView::Fit(width, height);
            Reopen();
        }
    }
    ~Offscreen() {
        m_frame.reset();
        if (m_renderer != nullptr) {
            SDL_DestroyRenderer(m_renderer);
        }
        if (m_surface != nullptr) {
            SDL_FreeSurface(m_surface);
        }
        if (m_ttf) {
            TTF_Quit();
        }
    }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    [[nodiscard]] bool Ok() const { return m_frame != nullptr; }
    // A fresh frame painter: nothing laid out yet. Every sprite is its placeholder, as the game ships
    // no art.
    void Reopen() {
        m_frame.reset();
        auto frame = std::make_unique<FramePainter>(*m_renderer);
        if (std::string error; frame->Open(DG_FONT_FILE, error)) {
            m_frame = std::move(frame);
            Cull(m_cull);
        }
    }
    // Whether what opaque panels paint over is skipped (the window's way) or painted all the same.
    void Cull(bool on) {
        m_cull = on;
        if (m_frame != nullptr) {
            m_frame->Canvas().SetOpaqueArt(
                on ? OcclusionCull::IsOpaque(OcclusionCull::FlatPanelsOnly)
                   : OcclusionCull::IsOpaque([](std::string_view) { return false; }));
        }
    }
    void Paint(const Engine& engine, const DrawList& list, float resolutionScale = 1.0f) {
        m_frame->Paint(engine, list, m_view, resolutionScale);
    }
    [[nodiscard]] const CanvasTarget& Target() const { return m_frame->Target(); }
    [[nodiscard]] const CanvasView& View() const { return m_view; }
    // The world alone, over the letterboxed canvas.
    void PaintWorld(const Engine& engine) {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        m_frame->World().Paint(engine, m_view);
    }
    // One pixel of the canvas, so the drawing is used.
    [[nodiscard]] std::uint32_t Pixel() const {
        return static_cast<const std::uint32_t*>(m_surface->pixels)[m_surface->w / 2];
    }

private:
    bool m_ttf = false;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<FramePainter> m_frame;
    CanvasView m_view;
    bool m_cull = true;
};

// The home after its start-up, with the character box opened on a full roster.
class HomeWithBox {
public:
    HomeWithBox() {
        MasterStore::Load();
        m_platform = std::make_unique<GamePlatform>(m_engine.Queue(), m_dir.Path());
        Fill();
        HomeScene::Register(m_engine);
        bool done = false;
        m_platform->Backend().LoginWithCustomId(
            RequestOwner::Unbound(), "framedrawbench", true, [&](const LoginResult&) { done = true; },
            [](const BackendError&) {});
        for (int i = 0; i < 10 && !done; ++i) {
            Frame();
        }
        const auto now = DateTime::FromUnixMilliseconds(m_platform->Backend().ServerNowMs()).AddHours(9);
        m_platform->Save().SetString(Common::KEY_TIME, now.AddHours(-1).ToTicksText());
        m_engine.Scenes().LoadSceneImmediate("Rady");
        GameObject* loop = m_engine.Find("Canvas/LoadingLoop");
        for (int i = 0; i < 60 && loop != nullptr && loop->ActiveSelf(); ++i) {
            Frame();
        }
        // The cover lifts once the day check is through; the news and the full-box warning the start-up
        // put over the hub are closed as a player closes them before turning to the box.
        for (int i = 0; i < 600 && Shown("Canvas/LoadCover"); ++i) {
            Frame();
        }
        for (const char* path :
             {"Canvas/HomeWindows/InformationWind", "Canvas/HomeWindows/CharBoxFullWind"}) {
            GameObject* o = m_engine.Find(path);
            if (UIWindow* w = o != nullptr ? o->GetComponent<UIWindow>() : nullptr;
                w != nullptr && w->IsOn()) {
                w->TurnOff();
            }
        }
        GameObject* wind = m_engine.Find("Canvas/Windows/CharListWind");
        m_box = wind != nullptr ? wind->GetComponent<CharcterListWindow>() : nullptr;
        UIWindow* window = wind != nullptr ? wind->GetComponent<UIWindow>() : nullptr;
        if (m_box != nullptr && window != nullptr) {
            // As the home's box button opens it.
            window->TurnOn();
            // The opening frames, so the box shows its rows at rest.
            for (int i = 0; i < 60; ++i) {
                Frame();
            }
        }
    }
    ~HomeWithBox() {
        m_engine.DestroyScene();
        m_platform.reset();
    }
    HomeWithBox(const HomeWithBox&) = delete;
    HomeWithBox& operator=(const HomeWithBox&) = delete;

    [[nodiscard]] bool Ok() const {
        return m_box != nullptr && m_box->PUB_GetBoxNum() == BOX_SIZE &&
               m_box->GetGameObject().ActiveInHierarchy() && !Shown("Canvas/LoadCover") &&
               !Shown("Canvas/HomeWindows/InformationWind") && !Shown("Canvas/HomeWindows/CharBoxFullWind");
    }
    [[nodiscard]] const Engine& GetEngine() const { return m_engine; }

private:
    [[nodiscard]] bool Shown(const char* path) const {
        const GameObject* o = m_engine.Find(path);
        return o != nullptr && o->ActiveInHierarchy();
    }
    void Frame() {
        m_platform->BeforeFrame();
        m_engine.Step(FRAME);
        m_platform->AfterFrame(FRAME);
    }
    void Fill() {
        std::vector<CharcterData> chars;
        chars.reserve(BOX_SIZE);
        for (int i = 0; i < BOX_SIZE; ++i) {
            chars.push_back(bench::BoxCharcter(i));
        }
        SaveFile& save = m_platform->Save();
        save.SetRecords(Common::KEY_CHAR, chars);
        save.SetBool(Common::KEY_FIRST_PT, false);
        save.SetBool(Common::KEY_FIRST_TT, false);
        // No repair or information window over the box.
        for (const char* flag : {"BUG_SLOT", "MasterBUG", "INFO4", "2INFO2", "KeyEien10"}) {
            m_platform->Prefs().SetBool(flag, false);
        }
    }

    bench::BenchTempFolder m_dir{"dg-framebench"};
    Engine m_engine;
    std::unique_ptr<GamePlatform> m_platform;
    CharcterListWindow* m_box = nullptr;
};

std::string RunFile() {
    std::ifstream in(std::string(DG_DATA_DIR) + "/../tests/scenarios/battle/starter_main1.json");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The starters' first main stage, seeded, run until the first wave meets the party: all four members
// and the monsters of the wave on the field.
class BattleAtWave {
public:
    BattleAtWave() {
        if (!MasterStore::Load()) {
            return;
        }
        AnimatorControllerRegistry::Shared().LoadFolder(AnimatorControllerRegistry::DefaultFolder());
        m_platform = std::make_unique<GamePlatform>(m_engine.Queue(), m_dir.Path());
        m_platform->Save().SetBool("KeyFirstGame", false);
        DropData::Reset();
        BonusDropData::Reset();
        Random::Game().Seed(5);
        std::string error;
        if (!BattleRunFile::Apply(RunFile(), error)) {
            return;
        }
        BattleScene::Register(m_engine);
        m_engine.Scenes().LoadSceneImmediate("Game");
        GameObject* mng = m_engine.Find("GameManager");
        m_mng = mng != nullptr ? mng->GetComponent<MainGameManager>() : nullptr;
        for (int i = 0; m_mng != nullptr && i < 60 * 60 && m_mng->GetTrace().Count("engage") == 0; ++i) {
            m_engine.Step(FRAME);
        }
    }
    ~BattleAtWave() {
        m_engine.DestroyScene();
        m_platform.reset();
    }
    BattleAtWave(const BattleAtWave&) = delete;
    BattleAtWave& operator=(const BattleAtWave&) = delete;

    [[nodiscard]] bool Ok() const { return m_mng != nullptr && m_mng->GetTrace().Count("engage") > 0; }
    [[nodiscard]] const Engine& GetEngine() const { return m_engine; }

private:
    bench::BenchTempFolder m_dir{"dg-framebench"};
    Engine m_engine;
    std::unique_ptr<GamePlatform> m_platform;
    MainGameManager* m_mng = nullptr;
};

template <class Scene>
void BuildList(benchmark::State& state) {
    Scene scene;
    if (!scene.Ok()) {
        state.SkipWithError("the screen did not come up");
        return;
    }
    std::size_t items = 0;
    for (auto _ : state) {
        const DrawList list = DrawList::Build(scene.GetEngine());
        items = list.Items().size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = static_cast<double>(items);
}

// `warm`: the texts laid out by an earlier frame; otherwise every frame starts with an empty cache.
// `cull`: what opaque panels paint over skipped; `scale`: the image quality's resolution scale.
template <class Scene>
void PaintList(benchmark::State& state, bool warm, bool cull = true, float scale = 1.0f) {
    Scene scene;
    const int height = static_cast<int>(state.range(0));
    Offscreen out(height * 9 / 16, height);
    if (!scene.Ok() || !out.Ok()) {
        state.SkipWithError(!out.Ok() ? "the offscreen renderer or the font did not open"
                                      : "the screen did not come up");
        return;
    }
    out.Cull(cull);
    const DrawList list = DrawList::Build(scene.GetEngine());
    out.Paint(scene.GetEngine(), list, scale);
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            out.Reopen();
            state.ResumeTiming();
        }
        out.Paint(scene.GetEngine(), list, scale);
        benchmark::DoNotOptimize(out.Pixel());
    }
    const std::size_t painted = cull ? OcclusionCull::Visible(list, OcclusionCull::FlatPanelsOnly,
                                                              out.View().AtResolution(scale).view)
                                           .size()
                                     : list.Items().size();
    state.counters["items"] = static_cast<double>(list.Items().size());
    state.counters["painted"] = static_cast<double>(painted);
    state.counters["pixels"] = static_cast<double>(out.Target().Width()) * out.Target().Height();
}

void BM_HomeCharBoxBuild(benchmark::State& state) {
    BuildList<HomeWithBox>(state);
}
// The home's warm frame at output height range(0), culling range(1), resolution scale range(2) %.
void BM_HomeCharBoxPaint(benchmark::State& state) {
    PaintList<HomeWithBox>(state, true, state.range(1) != 0, static_cast<float>(state.range(2)) / 100.0f);
}
void BM_HomeCharBoxPaintCold(benchmark::State& state) {
    PaintList<HomeWithBox>(state, false);
}
void BM_BattleWaveBuild(benchmark::State& state) {
    BuildList<BattleAtWave>(state);
}
// The world's list alone, as the painter builds it each frame for the battle's camera.
void BM_BattleWaveWorldBuild(benchmark::State& state) {
    BattleAtWave scene;
    const Camera* camera = scene.Ok() ? WorldDrawList::ScreenCamera(scene.GetEngine()) : nullptr;
    if (camera == nullptr) {
        state.SkipWithError("the battle or its camera did not come up");
        return;
    }
    std::size_t items = 0;
    for (auto _ : state) {
        const WorldDrawList list =
            WorldDrawList::Build(scene.GetEngine(), *camera, DrawList::CANVAS_WIDTH, DrawList::CANVAS_HEIGHT);
        items = list.Items().size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = static_cast<double>(items);
}
// The world's share of the battle frame's paint.
void BM_BattleWaveWorldPaint(benchmark::State& state) {
    BattleAtWave scene;
    const int height = static_cast<int>(state.range(0));
    Offscreen out(height * 9 / 16, height);
    if (!scene.Ok() || !out.Ok()) {
        state.SkipWithError("the battle or the offscreen renderer did not come up");
        return;
    }
    for (auto _ : state) {
        out.PaintWorld(scene.GetEngine());
        benchmark::DoNotOptimize(out.Pixel());
    }
}
void BM_BattleWavePaint(benchmark::State& state) {
    PaintList<BattleAtWave>(state, true);
}
void BM_BattleWavePaintCold(benchmark::State& state) {
    PaintList<BattleAtWave>(state, false);
}

void Repeat(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}
void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(960)->Arg(1920)->Apply(Repeat);
}

BENCHMARK(BM_HomeCharBoxBuild)->Apply(Repeat);
BENCHMARK(BM_HomeCharBoxPaint)
    ->ArgNames({"height", "cull", "scale%"})
    ->ArgsProduct({{960, 1920}, {0, 1}, {100, 50}})
    ->Apply(Repeat);
BENCHMARK(BM_HomeCharBoxPaintCold)->Apply(Sizes);
BENCHMARK(BM_BattleWaveBuild)->Apply(Repeat);
BENCHMARK(BM_BattleWaveWorldBuild)->Apply(Repeat);
BENCHMARK(BM_BattleWaveWorldPaint)->Apply(Sizes);
BENCHMARK(BM_BattleWavePaint)->Apply(Sizes);
BENCHMARK(BM_BattleWavePaintCold)->Apply(Sizes);

}  // namespace
}  // namespace dg

BENCHMARK_MAIN();
