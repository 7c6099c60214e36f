#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/BattleSceneFixture.h"
#include "battle/enemies/MonsterAI.h"
#include "platform/engine/render/WorldDrawList.h"
#include "platform/engine/render/WorldText.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/frontend/DesktopWindow.h"
#include "platform/frontend/WindowDisplayFixture.h"
#include "platform/frontend/WindowHost.h"
#include "platform/frontend/WindowTestSupport.h"
#include "platform/services/Services.h"

namespace dg::test {
namespace {

std::uint32_t Rgb(std::uint32_t argb) {
    return argb & 0xffffffu;
}

// A battle in a real window on the window tests' virtual display, at half the canvas size: the battle scene
// as the game composes it, stepped and drawn frame by frame by the window.
class WorldWindowTest : public WindowDisplayFixture<BattleSceneFixture>, public WindowHost {
protected:
    void SetUp() override {
        WindowDisplayFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        window = std::make_unique<DesktopWindow>(*this);
        std::string error;
        ASSERT_TRUE(window->Open(error, 540, 960)) << error;
    }
    void TearDown() override {
        SaveShotOnFailure(window.get());
        window.reset();
        WindowDisplayFixture::TearDown();
    }

    Engine& GetEngine() override { return engine; }
    Services& GetServices() override { return platform->Svc(); }
    void StepFrame(double realDelta) override {
        platform->BeforeFrame();
        engine.Step(realDelta);
        platform->AfterFrame(realDelta);
    }
    bool QuitRequested() override { return false; }

    bool Frames(const std::function<bool()>& done, double seconds) {
        return RunFrames(*window, done, seconds);
    }
    WorldDrawList Seen() {
        return WorldDrawList::Build(engine, *WorldDrawList::ScreenCamera(engine), DrawList::CANVAS_WIDTH,
                                    DrawList::CANVAS_HEIGHT);
    }
    // The window pixel at a canvas point.
    std::uint32_t At(const DesktopWindow::Screenshot& shot, Vec2 canvas) {
        const Vec2 w = window->CanvasToWindow(canvas);
        return Rgb(shot.At(static_cast<int>(w.x), static_cast<int>(w.y)));
    }

    std::unique_ptr<DesktopWindow> window;
};

TEST_F(WorldWindowTest, TheBattleShowsTheSkyTheGroundTheMembersAndTheMonstersWhereTheyStand) {
    Start(StarterRun());
    ASSERT_TRUE(Frames([&] { return Has("engage"); }, 60.0));
    const DesktopWindow::Screenshot shot = window->Capture();
    const WorldDrawList seen = Seen();

    // Sky above the party, ground under its feet: both drawn and told apart.
    const WorldDrawList::Item* member = seen.Find(Mng()->m_PartyUI[0].Spr.Get());
    ASSERT_NE(member, nullptr);
    const float feet = member->centre.y + member->size.y / 2.0f;
    const std::uint32_t sky = At(shot, {40.0f, feet - 3.0f * member->size.y});
    const std::uint32_t ground = At(shot, {40.0f, feet + member->size.y / 2.0f});
    EXPECT_NE(sky, Rgb(DesktopWindow::BACKGROUND));
    EXPECT_NE(ground, Rgb(DesktopWindow::BACKGROUND));
    EXPECT_NE(sky, ground);

    // The leader, and a monster that met the party: each shows something of its own where it is
    // projected, apart from the sky and the ground beside it. Sampled off the middle, where the
    // placeholder's label is, and on the side away from the other figures.
    const WorldDrawList::Item* monster = nullptr;
    for (const auto& item : seen.Items()) {
        if (item.sprite != nullptr && item.sprite->SpriteKey().starts_with("mon/") && item.tint.a > 0.9f) {
            monster = &item;
        }
    }
    ASSERT_NE(monster, nullptr);
    struct Case {
        const char* what;
        const WorldDrawList::Item* item;
        float side;  // which half to sample: -1 left, +1 right
    };
    for (const Case& c : {Case{"member", member, -1.0f}, Case{"monster", monster, 1.0f}}) {
        SCOPED_TRACE(c.what);
        const Vec2 inside{c.item->centre.x + c.side * c.item->size.x * 0.3f,
                          c.item->centre.y - c.item->size.y * 0.3f};
        const std::uint32_t pixel = At(shot, inside);
        EXPECT_NE(pixel, Rgb(DesktopWindow::BACKGROUND));
        EXPECT_NE(pixel, sky);
        EXPECT_NE(pixel, ground);
    }
}

TEST_F(WorldWindowTest, DamageNumbersAndHealthBarsAreDrawnOverTheFight) {
    Start(StarterRun());
    ASSERT_TRUE(Frames([&] { return Has("engage"); }, 60.0));
    // A plain hit's number, fully shown.
    WorldDrawList seen;
    const WorldDrawList::Item* number = nullptr;
    ASSERT_TRUE(Frames(
        [&] {
            seen = Seen();
            number = nullptr;
            for (const auto& item : seen.Items()) {
                if (item.text != nullptr && item.text->GetColor() == Color::White()) {
                    number = &item;
                }
            }
            return number != nullptr;
        },
        20.0));
    const DesktopWindow::Screenshot shot = window->Capture();
    // White glyph pixels inside the number's line: nothing else in the world is that bright.
    int white = 0;
    const Vec2 a = window->CanvasToWindow({number->bounds.x, number->bounds.y});
    const Vec2 b = window->CanvasToWindow(
        {number->bounds.x + number->bounds.width, number->bounds.y + number->bounds.height});
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y) {
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
            const std::uint32_t p = shot.At(x, y);
            white += ((p >> 16) & 0xffu) > 240 && ((p >> 8) & 0xffu) > 240 && (p & 0xffu) > 240 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 3) << number->text->GetText();

    // The monster's health bar: its red fill over its dark back, above its head.
    bool bar = false;
    for (const auto& item : seen.Items()) {
        if (item.sprite != nullptr && item.sprite->SpriteKey().empty() && item.tint.r > 0.8f &&
            item.tint.g < 0.3f) {
            const std::uint32_t p = At(shot, {item.bounds.x + 1.0f, item.centre.y});
            bar = bar || (((p >> 16) & 0xffu) > 180 && ((p >> 8) & 0xffu) < 90);
        }
    }
    EXPECT_TRUE(bar);
}

}  // namespace
}  // namespace dg::test
