#include "platform/frontend/FramePainter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/frontend/CanvasTarget.h"
#include "platform/frontend/TextRenderer.h"

namespace dg {
namespace {

// Red of any strength, nothing of green or blue (a keyless image is its placeholder's grey times its tint).
bool Red(std::uint32_t p) {
    return ((p >> 16) & 0xffu) > 0x30u && (p & 0xffffu) == 0;
}

// A frame painter on a software renderer over a surface wider than the canvas, so the canvas stands
// letterboxed in its middle.
class FramePainterTest : public ::testing::Test {
protected:
    static constexpr int WIDTH = 300;
    static constexpr int HEIGHT = 400;

    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        frame = std::make_unique<FramePainter>(*renderer);
        std::string error;
        ASSERT_TRUE(frame->Open(DG_FONT_FILE, error)) << error;
        canvas = UIBuilder::Canvas(engine);
    }
    void TearDown() override {
        frame.reset();
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        SDL_FreeSurface(surface);
        TTF_Quit();
    }

    void Paint(float resolutionScale, const std::string* keyboardLine = nullptr) {
        engine.Step(1.0 / 60.0);
        frame->Paint(engine, DrawList::Build(engine), View(), resolutionScale, keyboardLine);
        SDL_RenderFlush(renderer);
    }
    [[nodiscard]] static CanvasView View() { return CanvasView::Fit(WIDTH, HEIGHT); }
    // The output pixel at a canvas point.
    [[nodiscard]] std::uint32_t At(Vec2 canvasPixels) const {
        const Vec2 p = View().ToScreen(canvasPixels);
        return static_cast<const std::uint32_t*>(
            surface->pixels)[static_cast<int>(p.y) * surface->pitch / 4 + static_cast<int>(p.x)];
    }
    [[nodiscard]] std::uint32_t Output(int x, int y) const {
        return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }

    Engine engine;
    GameObject* canvas = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FramePainter> frame;
};

// At every image quality the canvas fills the same letterboxed place: black beside it, the empty canvas
// in its own colour, an image where its rectangle says; below full quality it is drawn smaller first.
TEST_F(FramePainterTest, TheCanvasStandsLetterboxedWhereverItIsDrawnAtAnyResolutionScale) {
    // A red square in the canvas's upper left quarter (canvas pixels 140..400 each way).
    UIBuilder::AddImage(*canvas, "Square", {-270.0f, 690.0f, 260.0f, 260.0f})->SetColor({1, 0, 0, 1});
    for (const float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        Paint(scale);
        // The letterboxed canvas is 225 pixels wide on this output.
        EXPECT_NEAR(frame->Target().Width(), 225.0f * scale, 1.0f) << "the canvas's pixels as drawn";
        EXPECT_EQ(Output(5, HEIGHT / 2), 0xff000000u) << "the letterbox is black";
        EXPECT_EQ(Output(WIDTH - 5, HEIGHT / 2), 0xff000000u);
        EXPECT_EQ(At({800.0f, 1500.0f}), FramePainter::BACKGROUND) << "the empty canvas";
        EXPECT_TRUE(Red(At({270.0f, 270.0f}))) << "the square where its rectangle is";
        EXPECT_EQ(At({500.0f, 270.0f}), FramePainter::BACKGROUND) << "and nowhere else";
    }
}

// The open keyboard's line is a light bar over the bottom of the canvas with the typed text on it, shown
// only while there is one; texts not drawn in a frame are let go at its end, so they are laid out anew.
TEST_F(FramePainterTest, TheKeyboardsLineShowsOnlyWhileOpenAndTheTextCacheFollowsTheFrames) {
    const std::string line = "ギルド名";
    Paint(1.0f, &line);
    int light = 0;
    int ink = 0;
    const CanvasView view = View();
    const int top = static_cast<int>(view.offsetY + (DrawList::CANVAS_HEIGHT - 140.0f) * view.scale) + 1;
    for (int y = top; y < HEIGHT; ++y) {
        for (int x = static_cast<int>(view.offsetX) + 1; x < WIDTH / 2; ++x) {
            const std::uint32_t p = Output(x, y);
            light += (p & 0xffu) > 200 ? 1 : 0;
            ink += (p & 0xffu) < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(light, 0) << "the bar";
    EXPECT_GT(ink, 0) << "the line on it";
    const int laidWithLine = frame->Texts().LayoutCount();

    Paint(1.0f);
    EXPECT_EQ(At({540.0f, 1900.0f}), FramePainter::BACKGROUND) << "no bar once the keyboard closed";
    Paint(1.0f, &line);
    EXPECT_EQ(frame->Texts().LayoutCount(), laidWithLine + 1) << "the line was let go and laid out again";
    Paint(1.0f, &line);
    EXPECT_EQ(frame->Texts().LayoutCount(), laidWithLine + 1) << "but not while it stays";
}

}  // namespace
}  // namespace dg
