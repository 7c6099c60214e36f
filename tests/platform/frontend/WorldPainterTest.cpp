#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/ShaderGlobals.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/frontend/ArtLibrary.h"
#include "platform/frontend/CanvasView.h"
#include "platform/frontend/PlaceholderArt.h"
#include "platform/frontend/TextRenderer.h"
#include "platform/frontend/WorldPainter.h"

namespace dg {
namespace {

constexpr std::uint32_t RED = 0xffe01010u;
constexpr std::uint32_t BLUE = 0xff1010e0u;
constexpr std::uint32_t EMPTY = 0xff000000u;

// The painter on a software renderer over a surface of a quarter of the canvas (270 x 480), so no
// display is needed; texts are not laid out (no font), which the world's quads do not need.
class WorldPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        texts = std::make_unique<TextRenderer>(*renderer);
        painter = std::make_unique<WorldPainter>(*renderer, *texts);
        // 30 surface pixels to the unit: the camera sees 8 units above and below (1.4, 10).
        GameObject* eye = engine.CreateObject("Camera");
        eye->GetTransform().SetPosition({10.0f, 1.4f, -10.0f});
        eye->AddComponent<Camera>()->SetOrthographicSize(8.0f);
    }
    void TearDown() override {
        painter.reset();
        texts.reset();
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
        ShaderGlobals::Clear();
    }

    SpriteRenderer* Plain(const char* name, Vec3 at, Vec2 size, std::uint32_t argb, int order) {
        GameObject* o = engine.CreateObject(name);
        o->GetTransform().SetPosition(at);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->SetSize(size);
        s->SetSortingOrder(order);
        s->SetColor({static_cast<float>((argb >> 16) & 0xffu) / 255.0f,
                     static_cast<float>((argb >> 8) & 0xffu) / 255.0f,
                     static_cast<float>(argb & 0xffu) / 255.0f, 1.0f});
        return s;
    }
    void Paint() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        painter->Paint(engine, CanvasView::Fit(270, 480));
        SDL_RenderFlush(renderer);
    }
    // A world point's surface pixel.
    std::uint32_t At(float wx, float wy) const {
        const int x = static_cast<int>(135.0f + (wx - 10.0f) * 30.0f);
        const int y = static_cast<int>(240.0f - (wy - 1.4f) * 30.0f);
        return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->w + x];
    }

    Engine engine;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextRenderer> texts;
    std::unique_ptr<WorldPainter> painter;
};

TEST_F(WorldPainterTest, PaintsEachSpriteWhereItsCameraProjectsItInSortingOrder) {
    // A blue one created first but sorted in front of a red one it half covers.
    Plain("Front", {10.5f, 1.0f, 0.0f}, {1.0f, 1.0f}, BLUE, 5);
    Plain("Back", {10.0f, 1.0f, 0.0f}, {1.0f, 1.0f}, RED, 0);
    SpriteRenderer* keyed = Plain("Keyed", {8.0f, 3.0f, 0.0f}, {1.0f, 1.0f}, 0xffffffffu, 0);
    keyed->SetSpriteKey("mon/3");
    Paint();

    EXPECT_EQ(At(9.7f, 1.0f), RED);
    EXPECT_EQ(At(10.2f, 1.0f), BLUE);  // where they overlap
    EXPECT_EQ(At(10.8f, 1.0f), BLUE);
    EXPECT_EQ(At(11.2f, 1.0f), EMPTY);
    EXPECT_EQ(At(10.0f, 1.8f), EMPTY);
    // A keyed sprite without art shows its placeholder colour (its white tint keeps it).
    const Color art = PlaceholderArt::ColourOf("mon/3");
    const std::uint32_t p = At(8.2f, 3.2f);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xffu), static_cast<int>(art.r * 255.0f), 2);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xffu), static_cast<int>(art.g * 255.0f), 2);
    EXPECT_NEAR(static_cast<int>(p & 0xffu), static_cast<int>(art.b * 255.0f), 2);

    // Without a camera there is no world to show.
    engine.Destroy(engine.Find("Camera"));
    engine.Step(1.0 / 60.0);
    Paint();
    EXPECT_EQ(At(9.7f, 1.0f), EMPTY);
}

TEST_F(WorldPainterTest, ACameraWithATargetTextureFillsItAndWhatReadsTheTextureShowsItUpsideDown) {
    // The reflection camera looks at a red sprite over a blue one, far from what the screen sees.
    GameObject* eye = engine.CreateObject("ReflectionCamera");
    eye->GetTransform().SetPosition({100.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(1.0f);
    auto texture = std::make_shared<RenderTexture>(64, 64, 16);
    texture->SetFilter(FilterMode::Point);
    camera->SetTargetTexture(texture);
    ShaderGlobals::SetGlobalTexture("_SSWaterReflectionsTex", texture);
    Plain("High", {100.0f, 0.5f, 0.0f}, {2.0f, 1.0f}, RED, 0);
    Plain("Low", {100.0f, -0.5f, 0.0f}, {2.0f, 1.0f}, BLUE, 0);
    // The water on screen: 2 x 2 units reading that texture.
    SpriteRenderer* water = Plain("Water", {10.0f, 1.0f, 0.0f}, {2.0f, 2.0f}, 0xffffffffu, 0);
    water->SetMaterialKey("_SSWaterReflectionsTex");
    Paint();
    EXPECT_EQ(painter->TextureCount(), 1u);
    EXPECT_EQ(At(10.0f, 1.5f), BLUE);  // the top of the water shows the bottom of the texture
    EXPECT_EQ(At(10.0f, 0.5f), RED);

    // Destroyed by the game: the window lets its texture go, and the water shows plain again.
    texture->Destroy();
    Paint();
    EXPECT_EQ(painter->TextureCount(), 0u);
    EXPECT_EQ(At(10.0f, 1.5f), 0xffffffffu);
}

// A key with an art file is drawn as that art at the art's own size (its pixels over its pixels per
// unit), not as its placeholder at the sprite's size.
TEST_F(WorldPainterTest, ArtGivesTheSpriteItsPictureAndItsSize) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("dg-world-art-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 60, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, 0xff10e010u);
    ASSERT_EQ(SDL_SaveBMP(picture, (folder / "mon3.bmp").c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(picture);
    std::ofstream(folder / "manifest.tsv") << "mon/3\tmon3.bmp\t30\n";
    ArtLibrary art(*renderer, folder, [](const std::string&) {});
    painter = std::make_unique<WorldPainter>(*renderer, *texts, &art);

    // 1 x 1 by the sprite, 2 x 1 by the art.
    SpriteRenderer* monster = Plain("Monster", {10.0f, 1.0f, 0.0f}, {1.0f, 1.0f}, 0xffffffffu, 0);
    monster->SetSpriteKey("mon/3");
    Paint();
    EXPECT_EQ(At(10.0f, 1.0f), 0xff10e010u);
    EXPECT_EQ(At(10.8f, 1.0f), 0xff10e010u);
    EXPECT_EQ(At(10.0f, 1.7f), EMPTY);
    EXPECT_EQ(At(11.2f, 1.0f), EMPTY);
    painter.reset();
    fs::remove_all(folder);
}

}  // namespace
}  // namespace dg
