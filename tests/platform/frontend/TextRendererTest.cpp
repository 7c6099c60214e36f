/*
 * Exercises a text cache through its frame cycle: Lay returns a texture with its placement and
 * colour spans, and EndFrame marks the point after which texts left unused can be dropped. The
 * first test watches the running layout count to tell reuse from new work; the second checks the
 * geometry and colours of what Lay returns.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/frontend/TextRenderer.h"

namespace dg {
namespace {

// The text cache on a software renderer over a small surface: no display needed.
class TextRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        texts = std::make_unique<TextRenderer>(*renderer);
        std::string error;
        ASSERT_TRUE(texts->Open(DG_FONT_FILE, error)) << error;
    }
    // Runs even when an assertion stopped SetUp halfway, hence the null check. The order matters:
    // the cache's textures belong to the renderer, and the renderer draws into the surface, so
    // each goes before what it depends on.
    void TearDown() override {
        texts.reset();
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        SDL_FreeSurface(surface);
        TTF_Quit();
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextRenderer> texts;
};

TEST_F(TextRendererTest, AFrameThatDrawsTheSameTextsLaysNothingOutAgain) {
    const std::string hp = "HP 1,200";
    const std::string name = "ギルド";
    const auto frame = [&] {
        texts->Lay({hp, true, 40, 0.5f, 200, 1});
        texts->Lay({name, true, 40, 0.5f, 200, 0});
        texts->EndFrame();
    };
    frame();
    ASSERT_EQ(texts->LayoutCount(), 2);
    // Comes after EndFrame, so this lookup already belongs to the next frame.
    SDL_Texture* first = texts->Lay({hp, true, 40, 0.5f, 200, 1}).texture;
    frame();
    frame();
    EXPECT_EQ(texts->LayoutCount(), 2);
    EXPECT_EQ(texts->Lay({hp, true, 40, 0.5f, 200, 1}).texture, first) << "the same texture, kept";

    // Only the last field differs from the cached text here, and only the scale in the next call,
    // so the count goes from 2 to 4.
    texts->Lay({hp, true, 40, 0.5f, 200, 2});
    texts->Lay({hp, true, 40, 1.0f, 200, 1});
    EXPECT_EQ(texts->LayoutCount(), 4) << "another alignment or scale is another layout";
    texts->EndFrame();
    texts->EndFrame();
    texts->EndFrame();
    // The count is of layouts made, not of entries held: dropping texts does not lower it, and
    // laying this one again takes it from 4 to 5.
    texts->Lay({name, true, 40, 0.5f, 200, 0});
    EXPECT_EQ(texts->LayoutCount(), 5) << "a text not drawn for a frame is let go";
}

TEST_F(TextRendererTest, ColourRunsCutTheTextureAndAlignmentMovesIt) {
    const std::string tagged = "AB<color=red>CD</color>";
    const TextRenderer::Laid rich = texts->Lay({tagged, true, 40, 1.0f, 400, 0});
    ASSERT_NE(rich.texture, nullptr);
    ASSERT_EQ(rich.spans.size(), 2u);
    EXPECT_EQ(rich.spans[0].x, 0);
    EXPECT_EQ(rich.spans[0].color, std::nullopt);
    EXPECT_EQ(rich.spans[1].x, rich.spans[0].width) << "the parts meet";
    EXPECT_EQ(rich.spans[1].x + rich.spans[1].width, rich.width);
    EXPECT_EQ(rich.spans[1].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(rich.left, 0);

    const TextRenderer::Laid right = texts->Lay({tagged, true, 40, 1.0f, 400, 2});
    // Alignment 2 puts the right edge at the 400 given as width, where alignment 0 left the
    // texture at 0.
    EXPECT_EQ(right.left + right.width, 400);
    const TextRenderer::Laid literal = texts->Lay({tagged, false, 40, 1.0f, 400, 0});
    EXPECT_TRUE(literal.spans.empty());
    // The literal string has 23 characters against the 4 visible ones of the tagged text, so a
    // factor of 3 leaves room for narrow letters.
    EXPECT_GT(literal.width, rich.width * 3) << "tags drawn as letters";
    EXPECT_EQ(texts->Lay({"", true, 40, 1.0f, 400, 0}).texture, nullptr);
}

}  // namespace
}  // namespace dg
