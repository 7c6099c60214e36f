/*
 * Draws sprites in a real window and checks the colours that reach the screen. The fixture writes
 * an art folder, points DG_DATA_DIR at it and creates a host with an empty canvas. A test first
 * puts its images on that canvas, then opens the window, which also runs one frame, and finally
 * captures the picture and samples it at points given as fractions of each image. The environment
 * variable is shared by the whole process, so it is put back at the end.
 */
#include <SDL.h>
#ifdef DG_HAVE_SDL2_IMAGE
#include <SDL_image.h>
#endif
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/frontend/CanvasHost.h"
#include "platform/frontend/DesktopWindow.h"
#include "platform/frontend/PlaceholderArt.h"
#include "platform/frontend/WindowDisplayFixture.h"
#include "platform/frontend/WindowTestSupport.h"

namespace dg {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t RED = 0xffff0000u;
constexpr std::uint32_t BLUE = 0xff0000ffu;
constexpr std::uint32_t GREEN = 0xff00ff00u;
constexpr std::uint32_t YELLOW = 0xffffff00u;
constexpr std::uint32_t BACK = DesktopWindow::BACKGROUND;

using test::CanvasHost;

// A picture of four quadrants, top-left red, top-right blue, bottom-left green, bottom-right yellow, so
// a flipped or misplaced texture coordinate shows as a wrong colour.
SDL_Surface* Quadrants() {
    // The caller owns the surface and must free it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    const struct {
        SDL_Rect at;
        std::uint32_t colour;
    } parts[] = {
        {{0, 0, 32, 32}, RED}, {{32, 0, 32, 32}, BLUE}, {{0, 32, 32, 32}, GREEN}, {{32, 32, 32, 32}, YELLOW}};
    for (const auto& p : parts) {
        SDL_FillRect(s, &p.at, p.colour);
    }
    return s;
}

// Compares blue, green and red at shifts 0, 8 and 16 and ignores alpha. With the default tolerance
// 0xff800000 matches 0xff880000, since the reds 128 and 136 differ by 8, but not 0xffa00000, where
// they differ by 32.
bool Near(std::uint32_t a, std::uint32_t b, int tolerance = 24) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xffu);
        const int cb = static_cast<int>((b >> shift) & 0xffu);
        if (std::abs(ca - cb) > tolerance) {
            return false;
        }
    }
    return true;
}

// Channels are expected between 0 and 1. The conversion cuts off the fraction, so 0.5 gives 127
// and not 128, and callers must allow for a small difference.
std::uint32_t Opaque(Color c) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(v * 255.0f) & 0xffu; };
    return 0xff000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

class ArtWindowTest : public test::WindowDisplayFixture<> {
protected:
    void SetUp() override {
        WindowDisplayFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for
        // here. Leaving now keeps the data path empty, which tells TearDown that there is nothing
        // to put back.
        if (IsSkipped()) {
            return;
        }
        data = fs::temp_directory_path() / ("dg-art-window-" + std::to_string(getpid()));
        fs::remove_all(data);
        fs::create_directories(data / "art" / "test");
        SDL_Surface* art = Quadrants();
        ASSERT_EQ(SDL_SaveBMP(art, (data / "art" / "test" / "quad.bmp").c_str()), 0) << SDL_GetError();
        std::string manifest = "test/quad\ttest/quad.bmp\ntest/gone\ttest/gone.bmp\n";
#ifdef DG_HAVE_SDL2_IMAGE
        ASSERT_EQ(IMG_SavePNG(art, (data / "art" / "test" / "quad.png").c_str()), 0) << SDL_GetError();
        manifest += "test/quad-png\ttest/quad.png\n";
#endif
        SDL_FreeSurface(art);
        std::ofstream(data / "art" / "manifest.tsv") << manifest;
        // The value is copied into a string because the pointer from getenv may no longer be valid
        // after setenv.
        if (const char* old = std::getenv("DG_DATA_DIR")) {
            oldData = old;
        }
        // Set before the host and the window are created, and restored only after both are gone.
        setenv("DG_DATA_DIR", data.c_str(), 1);
        host = std::make_unique<CanvasHost>(data);
        canvas = UIBuilder::Canvas(host->engine);
    }
    void TearDown() override {
        SaveShotOnFailure(window.get());
        // The window was built on a reference to the host, so it must go first. The screenshot of
        // a failed test needs the window, so it is taken before that.
        window.reset();
        host.reset();
        if (!data.empty()) {
            if (oldData) {
                setenv("DG_DATA_DIR", oldData->c_str(), 1);
            } else {
                unsetenv("DG_DATA_DIR");
            }
            fs::remove_all(data);
        }
        WindowDisplayFixture::TearDown();
    }
    // Call this after the images are on the canvas, so that the frame run here includes them. A
    // fatal assert in this method ends only the method and not the test that called it, so the
    // tests also check the width of the capture before they sample it.
    void Open() {
        window = std::make_unique<DesktopWindow>(*host);
        std::string error;
        ASSERT_TRUE(window->Open(error, 540, 960)) << error;
        window->Frame(WINDOW_FRAME);  // meshes are built in the frame
    }
    // The colour on screen at a point of an image given as a fraction of its rectangle (0,0 top-left).
    std::uint32_t At(const DesktopWindow::Screenshot& shot, UIRect r, float fx, float fy) {
        // Canvas rectangles are placed by their centre, from the middle of the canvas with y
        // upwards, while this point counts from the top left with y downwards. For the rectangle
        // {-360, 600, 300, 300} and the fractions 0.25, 0.25, x is 540 - 360 - 150 + 75 = 105 and
        // y is 960 - 600 - 150 + 75 = 285.
        const Vec2 canvasPoint{540.0f + r.x - r.width / 2.0f + fx * r.width,
                               960.0f - r.y - r.height / 2.0f + fy * r.height};
        const Vec2 at = window->CanvasToWindow(canvasPoint);
        return shot.At(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    fs::path data;
    // Empty when the variable was not set before, in which case TearDown removes it instead of
    // restoring a value.
    std::optional<std::string> oldData;
    std::unique_ptr<CanvasHost> host;
    // Belongs to the scene of the host's engine, so it must not be used once the host is gone.
    GameObject* canvas = nullptr;
    std::unique_ptr<DesktopWindow> window;
};

TEST_F(ArtWindowTest, ArtFillsTheImageAndAFilledImageShowsOnlyItsFilledPartOfTheArt) {
    using Fill = Image::FillMethod;
    using Origin = Image::FillOrigin;
    // Each half fill leaves a different pair of quadrants visible, and these must keep the colours
    // they have in the whole image. Art squeezed into the filled part would show other colours
    // there.
    const struct {
        const char* name;
        std::string key;
        std::optional<Fill> fill;  // none: a whole (Simple) image
        Origin origin;
        // The quadrant colours seen: top-left, top-right, bottom-left, bottom-right.
        std::uint32_t tl, tr, bl, br;
    } cases[] = {
        {"Whole", "test/quad", std::nullopt, Origin::LeftOrBottom, RED, BLUE, GREEN, YELLOW},
        {"FromLeft", "test/quad", Fill::Horizontal, Origin::LeftOrBottom, RED, BACK, GREEN, BACK},
        {"FromRight", "test/quad", Fill::Horizontal, Origin::RightOrTop, BACK, BLUE, BACK, YELLOW},
        {"FromBottom", "test/quad", Fill::Vertical, Origin::LeftOrBottom, BACK, BACK, GREEN, YELLOW},
        {"FromTop", "test/quad", Fill::Vertical, Origin::RightOrTop, RED, BLUE, BACK, BACK},
#ifdef DG_HAVE_SDL2_IMAGE
        {"Png", "test/quad-png", std::nullopt, Origin::LeftOrBottom, RED, BLUE, GREEN, YELLOW},
#endif
    };
    std::vector<UIRect> rects;
    // Index 4, for example, has column 1 and row 1, so its centre is at x = -360 + 360 = 0 and y =
    // 600 - 360 = 240. The step of 360 leaves 60 units between neighbours, so one image can't
    // cover the sample points of another.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        // A grid of 300-pixel images, three to a row.
        const UIRect r{-360.0f + 360.0f * static_cast<float>(i % 3),
                       600.0f - 360.0f * static_cast<float>(i / 3), 300.0f, 300.0f};
        // Kept so that the second loop samples the same rectangles in the same order as the cases.
        rects.push_back(r);
        Image* image = UIBuilder::AddImage(*canvas, c.name, r, c.key);
        if (c.fill) {
            image->SetType(Image::Type::Filled);
            image->SetFillMethod(*c.fill);
            image->SetFillOrigin(c.origin);
            // Half full puts the cut on the border between quadrants, so each one is either wholly
            // shown or wholly background.
            image->SetFillAmount(0.5f);
        }
    }
    Open();
    const DesktopWindow::Screenshot shot = window->Capture();
    ASSERT_GT(shot.width, 0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const UIRect r = rects[i];
        // The fractions 0.25 and 0.75 are the middles of the quadrants, as far as possible from
        // edges where scaling could blend two colours.
        EXPECT_TRUE(Near(At(shot, r, 0.25f, 0.25f), c.tl))
            << c.name << " top-left " << std::hex << At(shot, r, 0.25f, 0.25f);
        EXPECT_TRUE(Near(At(shot, r, 0.75f, 0.25f), c.tr))
            << c.name << " top-right " << std::hex << At(shot, r, 0.75f, 0.25f);
        EXPECT_TRUE(Near(At(shot, r, 0.25f, 0.75f), c.bl))
            << c.name << " bottom-left " << std::hex << At(shot, r, 0.25f, 0.75f);
        EXPECT_TRUE(Near(At(shot, r, 0.75f, 0.75f), c.br))
            << c.name << " bottom-right " << std::hex << At(shot, r, 0.75f, 0.75f);
    }
}

TEST_F(ArtWindowTest, TintAndGroupAlphaApplyToArtAndSpritesWithoutArtStayPlaceholders) {
    const UIRect tinted{-360.0f, 600.0f, 300.0f, 300.0f};
    Image* image = UIBuilder::AddImage(*canvas, "Tinted", tinted, "test/quad");
    // The tint multiplies the art channel by channel. Only red is halved, from 255 to about 128,
    // so the red quadrant becomes 0xff800000 and the yellow one 0xff80ff00.
    image->SetColor({0.5f, 1.0f, 1.0f, 1.0f});
    const UIRect faded{0.0f, 600.0f, 300.0f, 300.0f};
    GameObject* group = UIBuilder::Panel(*canvas, "Group", faded);
    group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // The position is relative to the group, so the image covers exactly the group's rectangle,
    // and that rectangle can be used for sampling it. The alpha is set on the group alone and must
    // reach this child.
    UIBuilder::AddImage(*group, "Faded", {0.0f, 0.0f, 300.0f, 300.0f}, "test/quad");
    const UIRect gone{360.0f, 600.0f, 300.0f, 300.0f};  // listed, but its file is not there
    UIBuilder::AddImage(*canvas, "Gone", gone, "test/gone");
    const UIRect unlisted{-360.0f, 240.0f, 300.0f, 300.0f};
    UIBuilder::AddImage(*canvas, "Unlisted", unlisted, "test/unlisted");
    Open();
    const DesktopWindow::Screenshot shot = window->Capture();
    ASSERT_GT(shot.width, 0);
    EXPECT_TRUE(Near(At(shot, tinted, 0.25f, 0.25f), 0xff800000u))
        << std::hex << At(shot, tinted, 0.25f, 0.25f);
    EXPECT_TRUE(Near(At(shot, tinted, 0.75f, 0.75f), 0xff80ff00u))
        << std::hex << At(shot, tinted, 0.75f, 0.75f);
    // Half of red over the background.
    EXPECT_TRUE(Near(At(shot, faded, 0.25f, 0.25f), 0xff88080cu))
        << std::hex << At(shot, faded, 0.25f, 0.25f);
    // The tolerance is tight because the expected colour is computed from the key and not blended
    // from art. It still covers the fraction cut off in the conversion.
    EXPECT_TRUE(Near(At(shot, gone, 0.5f, 0.4f), Opaque(PlaceholderArt::ColourOf("test/gone")), 3))
        << std::hex << At(shot, gone, 0.5f, 0.4f);
    // A key absent from the manifest must end up the same way as a listed one whose file is
    // missing: the colour derived from its own name.
    EXPECT_TRUE(Near(At(shot, unlisted, 0.5f, 0.4f), Opaque(PlaceholderArt::ColourOf("test/unlisted")), 3))
        << std::hex << At(shot, unlisted, 0.5f, 0.4f);
}

}  // namespace
}  // namespace dg
