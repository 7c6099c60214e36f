#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/CommandLine.h"
#include "app/HeadlessApp.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Text.h"
#include "platform/frontend/DesktopWindow.h"
#include "platform/frontend/WindowTestSupport.h"
#include "platform/frontend/XvfbDisplay.h"
#include "platform/services/DisplaySettings.h"
#include "platform/services/Services.h"

namespace dg {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// The code points of a UTF-8 string.
std::u32string CodePoints(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int n = b < 0x80 ? 1 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0x3fu >> (n - 1));
        for (int k = 1; k < n && i + static_cast<std::size_t>(k) < s.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3fu);
        }
        out.push_back(c);
        i += static_cast<std::size_t>(n);
    }
    return out;
}

// The game in a real window on a virtual display of its own, at half the canvas size, driven frame by
// frame with real mouse and keyboard events pushed into the window's queue.
class TitleWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display.Ok()) {
            GTEST_SKIP() << "no window test: " << display.Error();
        }
        setenv("DISPLAY", display.Name().c_str(), 1);
        dataDir = std::filesystem::temp_directory_path() / ("dg-window-" + std::to_string(getpid()));
        std::filesystem::remove_all(dataDir);
        const std::string dir = dataDir.string();
        const char* argv[] = {"dungeon-guild", "--seed", "1", "--data-dir", dir.c_str()};
        app = std::make_unique<HeadlessApp>(ParseCommandLine(5, const_cast<char**>(argv)));
        ASSERT_TRUE(app->Ok()) << app->Error();
        ASSERT_TRUE(app->Boot());
        window = std::make_unique<DesktopWindow>(*app);
        std::string error;
        ASSERT_TRUE(window->Open(error, 540, 960)) << error;
    }
    void TearDown() override {
        SaveShotOnFailure(window.get());
        window.reset();
        app.reset();
        std::filesystem::remove_all(dataDir);
    }

    bool RunUntil(const std::function<bool()>& done, double seconds) {
        return RunFrames(*window, done, seconds);
    }
    bool Shown(const std::string& path) {
        const GameObject* o = app->GetEngine().Find(path);
        return o != nullptr && o->ActiveInHierarchy();
    }
    // A left click at the centre of an object's drawn rectangle, as the mouse gives it.
    void Click(const std::string& path) {
        const GameObject* o = app->GetEngine().Find(path);
        ASSERT_NE(o, nullptr) << path;
        const DrawList list = DrawList::Build(app->GetEngine());
        const DrawList::Item* item = nullptr;
        for (const auto& i : list.Items()) {
            if (i.object == o) {
                item = &i;
            }
        }
        ASSERT_NE(item, nullptr) << path << " is not drawn";
        const Vec2 at = window->CanvasToWindow(
            {item->rect.x + item->rect.width / 2, item->rect.y + item->rect.height / 2});
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = window->WindowId();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<int>(at.x);
            e.button.y = static_cast<int>(at.y);
            SDL_PushEvent(&e);
            window->Frame(FRAME);
        }
    }
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = window->WindowId();
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
        window->Frame(FRAME);
    }
    void Type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = window->WindowId();
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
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
    int ExpectScreenDrawn() {
        const DesktopWindow::Screenshot shot = window->Capture();
        EXPECT_GT(shot.width, 0);
        // The shot is what was drawn: the empty canvas shows somewhere.
        EXPECT_NE(std::count(shot.pixels.begin(), shot.pixels.end(), DesktopWindow::BACKGROUND), 0);
        const DrawList list = DrawList::Build(app->GetEngine());
        int japanese = 0;
        for (const auto& item : list.Items()) {
            const bool text = item.kind == DrawList::Kind::Text;
            if ((!text && item.kind != DrawList::Kind::Image) ||
                item.alpha * static_cast<const Graphic*>(item.widget)->GetColor().a < 0.5f) {
                continue;
            }
            std::string shown;
            if (text) {
                shown = static_cast<const Text*>(item.widget)->VisibleText();
                if (shown.empty()) {
                    continue;
                }
                for (const char32_t c : CodePoints(shown)) {
                    if (c >= 0x3000) {
                        EXPECT_TRUE(window->FontHasGlyph(c))
                            << "no glyph for U+" << std::hex << static_cast<std::uint32_t>(c) << " in "
                            << shown;
                    }
                }
                japanese += CodePoints(shown).size() != shown.size() ? 1 : 0;
            }
            // Pixels that differ from what lies around the text (or from the empty canvas, for an image).
            const Vec2 a = window->CanvasToWindow({item.rect.x, item.rect.y});
            const Vec2 b =
                window->CanvasToWindow({item.rect.x + item.rect.width, item.rect.y + item.rect.height});
            const int x0 = std::max(0, static_cast<int>(a.x) + 1),
                      y0 = std::max(0, static_cast<int>(a.y) + 1);
            const int x1 = std::min(shot.width, static_cast<int>(b.x) - 1),
                      y1 = std::min(shot.height, static_cast<int>(b.y) - 1);
            if (x1 <= x0 || y1 <= y0) {
                continue;
            }
            const std::uint32_t ground = text ? shot.At(x0, y0) : DesktopWindow::BACKGROUND;
            int differing = 0;
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    differing += (shot.At(x, y) & 0xffffffu) != (ground & 0xffffffu) ? 1 : 0;
                }
            }
            EXPECT_GT(differing, 0) << item.object->Path() << (text ? " \"" + shown + "\"" : "")
                                    << " shows nothing";
        }
        return japanese;
    }

    XvfbDisplay display;
    std::filesystem::path dataDir;
    std::unique_ptr<HeadlessApp> app;
    std::unique_ptr<DesktopWindow> window;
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
