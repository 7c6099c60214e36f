#include "platform/frontend/CanvasPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/frontend/OcclusionCull.h"
#include "platform/frontend/PlaceholderArt.h"
#include "platform/frontend/TextRenderer.h"

namespace dg {
namespace {

// A screen with much painted over: a backdrop, a hub of cards, buttons, texts, a slider and a toggle, a
// rim,
// a scrolled grid of slots each under its own button panel, a window standing on the painter's panel
// and a window's picture over the middle.
void BuildScreen(Engine& engine) {
    GameObject* canvas = UIBuilder::Canvas(engine);
    UIBuilder::AddImage(*canvas, "Back", {0, 0, 1080, 1920}, "ui/back");
    for (int i = 0; i < 4; ++i) {
        GameObject* card = UIBuilder::Panel(*canvas, "Card", {-390.0f + 260.0f * i, 300, 250, 300});
        UIBuilder::AddImage(*card, "Mat", {0, 0, 250, 300}, "ui/job/none");
        UIBuilder::AddText(*card, "Name", {0, -100, 250, 36}, "冒険者の名前がとても長いとき", 30);
        UIBuilder::AddButton(*canvas, "Btn", {-390.0f + 260.0f * i, -300, 200, 100}, "ボタン");
    }
    UIBuilder::AddSlider(*canvas, "Volume", {0, -500, 500, 60}, 0, 10, true, 4);
    UIBuilder::AddToggle(*canvas, "Tap", {300, -500, 80, 80}, true);
    // A panel showing a pixel's rim round the panel on it.
    UIBuilder::AddImage(*canvas, "Rim", {-300, -700, 178, 178})->SetColor({1, 0, 0, 1});
    UIBuilder::AddImage(*canvas, "OnRim", {-300, -700, 176, 176});
    GameObject* view = UIBuilder::Panel(*canvas, "Grid", {0, 0, 1000, 500});
    view->AddComponent<ScrollRect>();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 5; ++col) {
            GameObject* slot =
                UIBuilder::Panel(*view, "Slot", {-400.0f + 200.0f * col, 200.0f - 180.0f * row, 176, 176});
            UIBuilder::AddImage(*slot, "Img", {0, 0, 176, 176}, "chr/n/00" + std::to_string(col));
            UIBuilder::AddImage(*slot, "Mat", {0, 0, 176, 176});
            UIBuilder::AddText(*slot, "LV", {0, -60, 176, 40}, "LV" + std::to_string(row * 5 + col));
            UIBuilder::AddImage(*slot, "Cover", {0, 0, 176, 176})->SetColor({0.4f, 0.4f, 0.5f, 1.0f});
        }
    }
    GameObject* faded = UIBuilder::Panel(*canvas, "Faded", {0, 0, 1080, 1920});
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.6f);
    UIBuilder::AddImage(*faded, "Dim", {0, 0, 1080, 1920})->SetColor({0, 0, 0, 1});
    // A window without a picture of its own over the grid's lower rows: it stands on the painter's panel.
    UIWindow* dialog = UIBuilder::AddWindow(*canvas, "Dialog", {0, -150, 700, 301}, true);
    UIBuilder::AddText(dialog->GetGameObject(), "Ask", {0, 0, 600, 60}, "売却しますか？", 40);
    UIBuilder::AddImage(*canvas, "Window", {0, 150, 900, 700})->SetColor({0.2f, 0.2f, 0.3f, 1.0f});
    UIBuilder::AddText(*canvas, "Message", {0, 200, 800, 300}, "お知らせ\nキャラクターBOXがいっぱいです", 44);
    engine.Step(1.0 / 60.0);
}

// The screen painted by the window's painter into an offscreen surface, with or without culling.
std::string Paint(const DrawList& list, int width, int height, bool cull) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::string pixels;
    if (renderer != nullptr) {
        TextRenderer texts(*renderer);
        std::string error;
        EXPECT_TRUE(texts.Open(DG_FONT_FILE, error)) << error;
        CanvasPainter painter(*renderer, texts);
        if (!cull) {
            painter.SetOpaqueArt([](std::string_view) { return false; });
        }
        SDL_SetRenderDrawColor(renderer, 16, 16, 24, 255);
        SDL_RenderClear(renderer);
        painter.Paint(list, CanvasView::Fit(width, height));
        SDL_RenderFlush(renderer);
        pixels.assign(static_cast<const char*>(surface->pixels),
                      static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(height));
    }
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
    SDL_FreeSurface(surface);
    return pixels;
}

TEST(CanvasPainterTest, SkippingWhatIsPaintedOverChangesNoPixel) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    Engine engine;
    BuildScreen(engine);
    const DrawList list = DrawList::Build(engine);
    // Whole, half, the image quality 0.85 of it, and an odd size whose letterbox and scale fall between
    // pixels.
    for (const auto& [w, h] :
         {std::pair{1080, 1920}, std::pair{540, 960}, std::pair{918, 1632}, std::pair{377, 701}}) {
        const std::size_t painted =
            OcclusionCull::Visible(list, OcclusionCull::FlatPanelsOnly, CanvasView::Fit(w, h)).size();
        EXPECT_LE(painted, list.Items().size() - 20)
            << w << "x" << h << ": the slots and cards are painted over";
        const std::string culled = Paint(list, w, h, true);
        const std::string all = Paint(list, w, h, false);
        ASSERT_FALSE(all.empty());
        ASSERT_EQ(culled.size(), all.size());
        EXPECT_TRUE(culled == all) << w << "x" << h << ": the culled frame differs";
    }
    TTF_Quit();
}

TEST(CanvasPainterTest, AnOpenWindowWithoutAPictureOfItsOwnStandsOnAPanel) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    Engine engine;
    GameObject* canvas = UIBuilder::Canvas(engine);
    UIBuilder::AddImage(*canvas, "Hub", {0, 0, 1080, 1920})->SetColor({1, 0, 0, 1});
    UIBuilder::AddWindow(*canvas, "Bare", {-300, 500, 300, 300}, true);
    UIWindow* own = UIBuilder::AddWindow(*canvas, "Own", {300, 500, 300, 300}, true);
    own->GetGameObject().AddComponent<Image>()->SetColor({0, 0, 1, 1});
    // A window that shows another object: off, its own object stays and paints nothing.
    UIWindow* holder = UIBuilder::AddWindow(*canvas, "Holder", {0, -500, 300, 300}, true);
    holder->SetTarget(UIBuilder::Panel(holder->GetGameObject(), "Body", {0, 0, 300, 300}));
    holder->TurnOff();
    engine.Step(1.0 / 60.0);
    const std::string pixels = Paint(DrawList::Build(engine), 1080, 1920, true);
    ASSERT_FALSE(pixels.empty());
    const auto at = [&](int x, int y) {
        std::uint32_t p = 0;
        std::memcpy(
            &p, pixels.data() + (static_cast<std::size_t>(y) * 1080 + static_cast<std::size_t>(x)) * 4, 4);
        return p & 0xffffffu;
    };
    const Color panel = PlaceholderArt::WindowPanel();
    const Color plain = PlaceholderArt::ColourOf("");
    // Each channel within the renderer's rounding of the colour.
    const auto near = [](std::uint32_t got, Color c) {
        for (int shift : {16, 8, 0}) {
            const float want = (shift == 16 ? c.r : shift == 8 ? c.g : c.b) * 255.0f;
            if (std::fabs(static_cast<float>((got >> shift) & 0xffu) - want) > 2.0f) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(near(at(240, 460), panel)) << "the bare window hides the hub";
    // Pictures without art are their colour over the placeholder's.
    EXPECT_TRUE(near(at(840, 460), {0, 0, plain.b, 1})) << "a window with its own picture shows that";
    EXPECT_TRUE(near(at(540, 1460), {plain.r, 0, 0, 1})) << "a closed holder shows nothing";
    TTF_Quit();
}

}  // namespace
}  // namespace dg
