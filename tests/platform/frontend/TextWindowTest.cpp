/*
 * Checks drawn text by its pixels. Each test adds texts to the canvas, lets Draw run the window
 * and capture it, then uses RectOf to learn where a text's rectangle falls in the window and Find
 * to get the bounds of the pixels of one colour class there. The assertions compare those bounds
 * with the rectangle or with each other, allowing a few pixels for glyph shapes and rounding.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/ui/MultiOutline.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/frontend/CanvasHost.h"
#include "platform/frontend/DesktopWindow.h"
#include "platform/frontend/WindowDisplayFixture.h"
#include "platform/frontend/WindowTestSupport.h"

namespace dg {
namespace {

using test::CanvasHost;

// Starts inside out, so the first pixel merged in by min and max sets all four sides. Boxes from
// Find include their last matching pixel, while those from RectOf end at the rectangle's far edge,
// which a scan stops short of.
struct Box {
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;
    int bottom = -1;
    [[nodiscard]] bool Empty() const { return right < 0; }
};

// Accepts any colour bright enough in total: a grey of 70 per channel sums to 210 and counts, and
// so does pure red at 255. The test therefore relies on a darker background.
bool Ink(std::uint32_t p) {
    const int r = static_cast<int>((p >> 16) & 0xffu);
    const int g = static_cast<int>((p >> 8) & 0xffu);
    const int b = static_cast<int>(p & 0xffu);
    return r + g + b > 200;
}
// Needs every channel high, so pure red or blue is ink but not white, and neither is a
// half-blended glyph edge of 128 per channel.
bool White(std::uint32_t p) {
    const int r = static_cast<int>((p >> 16) & 0xffu);
    const int g = static_cast<int>((p >> 8) & 0xffu);
    const int b = static_cast<int>(p & 0xffu);
    return r > 150 && g > 150 && b > 150;
}
bool Red(std::uint32_t p) {
    return ((p >> 16) & 0xffu) > 150 && ((p >> 8) & 0xffu) < 90 && (p & 0xffu) < 90;
}
bool Blue(std::uint32_t p) {
    return ((p >> 16) & 0xffu) < 90 && ((p >> 8) & 0xffu) < 90 && (p & 0xffu) > 150;
}

// Texts of every alignment, a colour run, a literal string and an outline, drawn by the real window on
// a virtual display at half the canvas size; each test reads the pixels inside a text's rectangle.
class TextWindowTest : public test::WindowDisplayFixture<> {
protected:
    void SetUp() override {
        WindowDisplayFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked here
        // before a window is opened.
        if (IsSkipped()) {
            return;
        }
        // The process id keeps test processes running side by side out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("dg-textwindow-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        host = std::make_unique<CanvasHost>(dir);
        canvas = UIBuilder::Canvas(host->GetEngine());
        window = std::make_unique<DesktopWindow>(*host);
        std::string error;
        ASSERT_TRUE(window->Open(error, 540, 960)) << error;
    }
    void TearDown() override {
        // The capture needs a living window, so it comes first; the window was built on the host
        // and is released before it. After a skip all of these are still null and `dir` is empty.
        SaveShotOnFailure(window.get());
        window.reset();
        host.reset();
        if (!dir.empty()) {
            std::filesystem::remove_all(dir);
        }
        WindowDisplayFixture::TearDown();
    }

    Text* Add(const std::string& name, UIRect rect, const std::string& text, int size, TextAnchor alignment) {
        Text* t = UIBuilder::AddText(*canvas, name, rect, text, size);
        t->SetAlignment(alignment);
        return t;
    }
    // The window's rectangle of a text, in window pixels: left, top, right, bottom.
    Box RectOf(const Text* text) {
        // Built from the engine's current state, so the tests call this after Draw, when the list
        // matches the captured picture.
        const DrawList list = DrawList::Build(host->GetEngine());
        const DrawList::Item* item = list.Find(text);
        EXPECT_NE(item, nullptr);
        if (item == nullptr) {
            // The expectation above does not stop the test; the inside-out box makes a later Find
            // scan nothing and come back empty.
            return {};
        }
        const Vec2 a = window->CanvasToWindow({item->rect.x, item->rect.y});
        const Vec2 b =
            window->CanvasToWindow({item->rect.x + item->rect.width, item->rect.y + item->rect.height});
        return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y)};
    }
    // The bounds of the pixels that match inside `area` widened by `margin`.
    static Box Find(const DesktopWindow::Screenshot& shot, Box area, int margin,
                    const std::function<bool(std::uint32_t)>& match) {
        Box found;
        // Clamped to the picture so that no pixel outside it is read. An area from 100 to 200 with
        // a margin of 10 scans 90 to 209.
        for (int y = std::max(0, area.top - margin); y < std::min(shot.height, area.bottom + margin); ++y) {
            for (int x = std::max(0, area.left - margin); x < std::min(shot.width, area.right + margin);
                 ++x) {
                if (match(shot.At(x, y))) {
                    found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x),
                             std::max(found.bottom, y)};
                }
            }
        }
        return found;
    }
    // Texts must be added and styled before this call, since the returned picture is a snapshot
    // that later changes do not reach.
    DesktopWindow::Screenshot Draw() {
        window->Frame(WINDOW_FRAME);
        window->Frame(WINDOW_FRAME);
        return window->Capture();
    }

    std::filesystem::path dir;
    std::unique_ptr<CanvasHost> host;
    GameObject* canvas = nullptr;
    std::unique_ptr<DesktopWindow> window;
};

TEST_F(TextWindowTest, LinesStartWhereTheAlignmentPutsThemAndWrapInsideTheRectangle) {
    const Text* left = Add("Left", {0, 700, 800, 100}, "ABCD", 60, TextAnchor::MiddleLeft);
    const Text* right = Add("Right", {0, 550, 800, 100}, "ABCD", 60, TextAnchor::MiddleRight);
    const Text* centre = Add("Centre", {0, 400, 800, 100}, "ABCD", 60, TextAnchor::MiddleCenter);
    const Text* wrapped =
        Add("Wrapped", {0, -300, 320, 400}, "あいうえおかきくけこ", 60, TextAnchor::UpperLeft);
    const DesktopWindow::Screenshot shot = Draw();

    const Box l = RectOf(left);
    const Box inkL = Find(shot, l, 0, Ink);
    ASSERT_FALSE(inkL.Empty());
    EXPECT_GE(inkL.left, l.left);
    // The slack covers the blank space a font may leave before a glyph.
    EXPECT_LE(inkL.left, l.left + 3) << "the left-aligned text's ink starts at its rectangle's left edge";
    EXPECT_NEAR((inkL.top + inkL.bottom) / 2.0, (l.top + l.bottom) / 2.0, 4.0) << "and sits in the middle";

    const Box r = RectOf(right);
    const Box inkR = Find(shot, r, 0, Ink);
    ASSERT_FALSE(inkR.Empty());
    EXPECT_LE(inkR.right, r.right);
    EXPECT_GE(inkR.right, r.right - 4) << "the right-aligned text's ink ends at its rectangle's right edge";

    const Box c = RectOf(centre);
    const Box inkC = Find(shot, c, 0, Ink);
    ASSERT_FALSE(inkC.Empty());
    EXPECT_NEAR((inkC.left + inkC.right) / 2.0, (c.left + c.right) / 2.0, 3.0);
    EXPECT_NEAR(inkC.right - inkC.left, inkL.right - inkL.left, 1.0) << "the same text, the same width";

    // Five characters of 30 window pixels fit the 160 pixels of the rectangle: two lines from its top.
    const Box w = RectOf(wrapped);
    // The margin looks beyond the rectangle on purpose: with none, ink spilling over the sides
    // would go unseen and the two checks below could not fail.
    const Box inkW = Find(shot, w, 40, Ink);
    ASSERT_FALSE(inkW.Empty());
    EXPECT_GE(inkW.left, w.left);
    EXPECT_LE(inkW.right, w.right) << "wrapped inside the rectangle";
    EXPECT_LE(inkW.top - w.top, 10) << "the first line at the top";
    int bands = 0;
    bool inBand = false;
    for (int y = w.top; y < w.bottom; ++y) {
        // The box is one row high, as its bottom is not scanned.
        const bool any = !Find(shot, {w.left, y, w.right, y + 1}, 0, Ink).Empty();
        // Counts each change from a blank row to an inked one: blank, ink, ink, blank, ink gives
        // 2. This needs a blank row between the lines and none across a whole line.
        bands += any && !inBand ? 1 : 0;
        inBand = any;
    }
    EXPECT_EQ(bands, 2) << "two lines of ink";
}

TEST_F(TextWindowTest, ColourTagsPaintTheirRunAndALiteralTextShowsItsTags) {
    const Text* runs =
        Add("Runs", {0, 500, 800, 100}, "白白<color=red>赤赤</color>", 60, TextAnchor::MiddleLeft);
    Text* literal = Add("Literal", {0, 300, 800, 100}, "<color=red>名前</color>", 60, TextAnchor::MiddleLeft);
    literal->SetRichText(false);
    const DesktopWindow::Screenshot shot = Draw();

    const Box box = RectOf(runs);
    const Box white = Find(shot, box, 0, White);
    const Box red = Find(shot, box, 0, Red);
    ASSERT_FALSE(white.Empty());
    ASSERT_FALSE(red.Empty()) << "the red run is red";
    EXPECT_LT(white.right, red.left) << "the plain run first, the red one after it";
    // The two characters differ in shape, so their ink widths agree only roughly.
    EXPECT_NEAR(red.right - red.left, white.right - white.left, 8) << "two characters each";

    const Box lit = RectOf(literal);
    EXPECT_TRUE(Find(shot, lit, 0, Red).Empty()) << "a name's tags restyle nothing";
    const Box ink = Find(shot, lit, 0, Ink);
    ASSERT_FALSE(ink.Empty());
    // At 30 window pixels a character the name alone would take about 60, so passing 180 requires
    // the tags to be visible.
    EXPECT_GT(ink.right - ink.left, 6 * 30) << "the tags are drawn as letters";
}

TEST_F(TextWindowTest, AnOutlineDrawsItsColourAroundTheGlyphsAndTheTextOverIt) {
    Text* rare = Add("Rare", {0, 0, 400, 160}, "SR", 100, TextAnchor::MiddleCenter);
    auto* outline = rare->GetGameObject().AddComponent<MultiOutline>();
    outline->_amount = 8;
    // Canvas units: at half size the copies move 3 window pixels from the glyphs.
    outline->_offset = 6.0f;
    outline->_color = {0.0f, 0.0f, 1.0f, 1.0f};
    const DesktopWindow::Screenshot shot = Draw();

    const Box box = RectOf(rare);
    // Both searches use the same margin, so outline pixels falling outside the text's rectangle
    // would still be found.
    const Box white = Find(shot, box, 10, White);
    const Box blue = Find(shot, box, 10, Blue);
    ASSERT_FALSE(white.Empty()) << "the text itself is drawn last, over its outline";
    ASSERT_FALSE(blue.Empty()) << "the outline shows";
    EXPECT_LT(blue.left, white.left);
    EXPECT_GT(blue.right, white.right);
    EXPECT_LT(blue.top, white.top);
    EXPECT_GT(blue.bottom, white.bottom);
    // The 3 pixels of offset plus one for rounding; a filled box behind the text would reach
    // further out.
    EXPECT_LE(white.left - blue.left, 4) << "three window pixels around the glyphs, not a box";
}

}  // namespace
}  // namespace dg
