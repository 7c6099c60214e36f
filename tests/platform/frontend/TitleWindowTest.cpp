#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/frontend/GameWindowFixture.h"
#include "platform/services/DisplaySettings.h"
#include "platform/services/Services.h"

namespace dg {
namespace {

class TitleWindowTest : public test::GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        if (!IsSkipped()) {
            Launch(540, 960);
        }
    }
    // A key as the keyboard gives it, through the window's own key handling.
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = window->WindowId();
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
        window->Frame(FRAME);
    }
    // A name typed into the guild's field, accepted with Enter, confirmed with the OK button.
    void NameTheGuild() {
        Click("Canvas/GildSettingWind/NameField");
        Type("ab");
        Key(SDLK_RETURN);
        Click("Canvas/GildSettingWind/BtnOK");
    }

    // Every shown text and button of the screen has something drawn inside its rectangle, and every
    // character of the Japanese texts is a glyph of the font; returns how many Japanese texts it saw.
    int ExpectScreenDrawn() { return ExpectDrawn("screen", Everything()).japanese; }
};

TEST_F(TitleWindowTest, ANewPlayerNamesTheGuildWithMouseAndKeysAndReachesTheHome) {
    ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/GildSettingWind"); }, 10.0));
    // The black cover of the start-up fades away first; until then nothing can be pressed or read.
    ASSERT_TRUE(RunUntil([&] { return !Shown("Canvas/LoadCover"); }, 5.0));
    EXPECT_GT(ExpectScreenDrawn(), 0);

    NameTheGuild();
    ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/PlayBtn") && !Shown("Canvas/GildSettingWind"); }, 5.0));
    EXPECT_GT(ExpectScreenDrawn(), 0);

    // The back key asks whether to end the game; a second one takes the question away.
    Key(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/EndWind"); }, 2.0));
    EXPECT_GT(ExpectScreenDrawn(), 0);
    Key(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntil([&] { return !Shown("Canvas/EndWind"); }, 2.0));

    // The news of a first start sits over the title; a person closes it before pressing Play.
    RunUntil([&] { return Shown("Canvas/InfoWind"); }, 1.0);
    if (Shown("Canvas/InfoWind")) {
        Click("Canvas/InfoWind/BtnClose");
        ASSERT_TRUE(RunUntil([&] { return !Shown("Canvas/InfoWind"); }, 2.0));
    }
    Click("Canvas/PlayBtn");
    ASSERT_TRUE(RunUntil([&] { return Shown("RadyManager"); }, 10.0));
}

// The image quality at its lowest: the canvas is drawn at half the window's pixels each way and
// stretched, and the title still reads and answers the mouse where its rectangles say.
TEST_F(TitleWindowTest, AtHalfTheResolutionTheTitleReadsAndTakesClicksWhereItsRectanglesSay) {
    EXPECT_NE(window->RendererName(), "");
    DisplaySettings& display = app->GetServices().Display();
    display.SetResolutionScale(0.5f);
    ASSERT_TRUE(
        RunUntil([&] { return Shown("Canvas/GildSettingWind") && !Shown("Canvas/LoadCover"); }, 15.0));
    // The title's settings window applies the stored quality as it starts; the player's choice comes after.
    display.SetResolutionScale(0.5f);
    window->Frame(FRAME);
    EXPECT_EQ(window->DrawnCanvasSize(), (Vec2{270.0f, 480.0f}));
    EXPECT_GT(ExpectScreenDrawn(), 0);

    NameTheGuild();
    ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/PlayBtn") && !Shown("Canvas/GildSettingWind"); }, 5.0));
    EXPECT_GT(ExpectScreenDrawn(), 0);

    // A change shows on the very next frame: back at full quality the canvas is drawn straight.
    display.SetResolutionScale(1.0f);
    window->Frame(FRAME);
    EXPECT_EQ(window->DrawnCanvasSize(), (Vec2{540.0f, 960.0f}));
    EXPECT_GT(ExpectScreenDrawn(), 0);
}

}  // namespace
}  // namespace dg
