/*
 * Runs UI tweens on an engine built in each test, moves time on by hand with Step, and reads the
 * widgets back. One parameterised test takes a table of cases through half of their duration and
 * then to the end, so a new kind of tween needs just a new row. The other tests cover what a table
 * cannot: killing a fade by its widget, yoyo loops, text written by counters and typewriters, a
 * target destroyed under its tween, and the order of two tweens due in the same pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

// Borrowed pointers: the components belong to objects of the test's Engine and must not be used
// after it is gone.
struct Widgets {
    CanvasGroup* group;
    Image* image;
    Text* text;
    SpriteRenderer* sprite;
};

struct UIFormCase {
    const char* name;
    std::function<Tween(Widgets&)> start;  // 1 s on real time; the test makes it linear
    std::function<Color(Widgets&)> read;   // the property, spread over a colour's channels
    Color half;
    Color end;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// UIFormCase. Failures then print the case's name instead of its raw bytes.
void PrintTo(const UIFormCase& c, std::ostream* os) {
    *os << c.name;
}

// Puts a single number in the red channel and zero elsewhere, so alpha and fill cases go through
// the same four comparisons as colours.
Color AsColor(float v) {
    return {v, 0.0f, 0.0f, 0.0f};
}

class UIForms : public ::testing::TestWithParam<UIFormCase> {};

TEST_P(UIForms, HalfwayAndEndAndBoundToTheWidget) {
    const UIFormCase& c = GetParam();
    Engine engine;
    GameObject* o = engine.CreateObject("Widget");
    Widgets w{o->AddComponent<CanvasGroup>(), o->AddComponent<Image>(),
              engine.CreateObject("Label")->AddComponent<Text>(),
              engine.CreateObject("Sprite")->AddComponent<SpriteRenderer>()};
    // These start values fix the halfway values in the table: the image going to white passes (1,
    // 0.75, 0.5, 1). The group's alpha is not set here, so its case, 1 to 0 with 0.5 halfway,
    // counts on a new group starting at 1.
    w.image->SetColor({1.0f, 0.5f, 0.0f, 1.0f});
    w.text->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    w.sprite->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    w.image->SetFillAmount(0.0f);
    // The ease is set before the first Step, so no time runs on another curve and half the time
    // means half the way.
    Tween t = c.start(w).SetEase(Ease::Linear);
    engine.Step(0.5);
    const Color half = c.read(w);
    // Interpolated channels may round, so they get the few units of tolerance EXPECT_FLOAT_EQ
    // allows.
    EXPECT_FLOAT_EQ(half.r, c.half.r);
    EXPECT_FLOAT_EQ(half.g, c.half.g);
    EXPECT_FLOAT_EQ(half.b, c.half.b);
    EXPECT_FLOAT_EQ(half.a, c.half.a);
    engine.Step(0.5);
    EXPECT_EQ(c.read(w), c.end);
    EXPECT_FALSE(t.IsActive());
}

// The lambda at the end turns each case's name into the test's suffix, so names must be unique and
// hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Forms, UIForms,
    ::testing::Values(
        UIFormCase{"CanvasGroupAlpha",
                   [](Widgets& w) { return UITweens::Fade(*w.group, 0.0f, 1.0, Clock::Real); },
                   [](Widgets& w) { return AsColor(w.group->Alpha()); }, AsColor(0.5f), AsColor(0.0f)},
        UIFormCase{"ImageAlphaKeepsItsTint",
                   [](Widgets& w) { return UITweens::Fade(*w.image, 0.8f, 1.0, Clock::Real); },
                   [](Widgets& w) { return w.image->GetColor(); }, Color{1.0f, 0.5f, 0.0f, 0.9f},
                   Color{1.0f, 0.5f, 0.0f, 0.8f}},
        UIFormCase{"ImageColor",
                   [](Widgets& w) { return UITweens::ToColor(*w.image, Color::White(), 1.0, Clock::Real); },
                   [](Widgets& w) { return w.image->GetColor(); }, Color{1.0f, 0.75f, 0.5f, 1.0f},
                   Color::White()},
        UIFormCase{"ImageFill",
                   [](Widgets& w) { return UITweens::FillAmount(*w.image, 1.0f, 1.0, Clock::Real); },
                   [](Widgets& w) { return AsColor(w.image->FillAmount()); }, AsColor(0.5f), AsColor(1.0f)},
        UIFormCase{"TextColor",
                   [](Widgets& w) { return UITweens::ToColor(*w.text, Color::White(), 1.0, Clock::Real); },
                   [](Widgets& w) { return w.text->GetColor(); }, Color{0.5f, 0.5f, 0.5f, 0.5f},
                   Color::White()},
        UIFormCase{"TextAlpha", [](Widgets& w) { return UITweens::Fade(*w.text, 1.0f, 1.0, Clock::Real); },
                   [](Widgets& w) { return w.text->GetColor(); }, Color{0.0f, 0.0f, 0.0f, 0.5f},
                   Color{0.0f, 0.0f, 0.0f, 1.0f}},
        UIFormCase{"SpriteAlpha",
                   [](Widgets& w) { return UITweens::Fade(*w.sprite, 0.0f, 1.0, Clock::Real); },
                   [](Widgets& w) { return w.sprite->GetColor(); }, Color{0.2f, 0.4f, 0.6f, 0.5f},
                   Color{0.2f, 0.4f, 0.6f, 0.0f}},
        UIFormCase{"SpriteColor",
                   [](Widgets& w) {
                       // Red and blue rise while green and alpha fall: from (0.2, 0.4, 0.6, 1) the
                       // midpoint is (0.6, 0.2, 0.8, 0.5).
                       return UITweens::ToColor(*w.sprite, Color{1.0f, 0.0f, 1.0f, 0.0f}, 1.0, Clock::Real);
                   },
                   [](Widgets& w) { return w.sprite->GetColor(); }, Color{0.6f, 0.2f, 0.8f, 0.5f},
                   Color{1.0f, 0.0f, 1.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<UIFormCase>& info) { return std::string(info.param.name); });

TEST(UITweens, HitFlashKillsTheSpritesFadeThenFlashesTwice) {
    Engine engine;
    auto* sprite = engine.CreateObject("Member")->AddComponent<SpriteRenderer>();
    bool fadeDone = false;
    UITweens::Fade(*sprite, 0.0f, 0.5, Clock::Scaled).OnComplete([&] { fadeDone = true; });
    engine.Step(0.25);
    // The count of 1 shows that the fade was registered under the sprite, the key KillAll looks it
    // up by.
    EXPECT_EQ(engine.Tweens().KillAll(sprite), 1);
    // The killed fade leaves the alpha partway down; the flash values below need a start at 1.
    sprite->SetColor(Color::White());
    bool flashDone = false;
    // Each loop lasts 0.2 s, so the yoyo takes 0.4 s: alpha runs 1, 0.75, 0.5, 0.75, 1 in steps of
    // 0.1 s.
    UITweens::Fade(*sprite, 0.5f, 0.2, Clock::Scaled)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { flashDone = true; });
    engine.Step(0.1);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.75f);
    engine.Step(0.1);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.5f);
    engine.Step(0.1);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.75f);
    engine.Step(0.1);
    EXPECT_EQ(sprite->GetColor(), Color::White());
    EXPECT_TRUE(flashDone);
    // By now 0.65 s have passed, more than the fade's 0.5 s, so a fade still alive would have set
    // this flag.
    EXPECT_FALSE(fadeDone);
}

TEST(UITweens, GoldCounterAndTypewriterWriteTheText) {
    Engine engine;
    auto* gold = engine.CreateObject("Gold")->AddComponent<Text>();
    UITweens::Counter(*gold, 0, 12345, 1.0, Clock::Real, /*thousandsSeparators=*/true).SetEase(Ease::Linear);
    auto* line = engine.CreateObject("Message")->AddComponent<Text>();
    bool typed = false;
    // "ね" then U+1F600 (a surrogate pair) then "!": four UTF-16 units over 0.12 s.
    UITweens::Typewriter(*line, "ね\xF0\x9F\x98\x80!", 0.12, Clock::Scaled)
        .SetEase(Ease::Linear)
        .OnComplete([&] { typed = true; });
    // Each unit takes 0.12 / 4 = 0.03 s. Two are due at 0.06 s, and the third, at 0.09 s,
    // completes the pair.
    engine.Step(0.06);
    EXPECT_EQ(line->GetText(), "ね") << "half the pair is due, so the pair waits";
    engine.Step(0.03);
    EXPECT_EQ(line->GetText(), "ね\xF0\x9F\x98\x80");
    // Brings the total to 0.5 s, half the counter's second: 12345 / 2 = 6172.5, which shows
    // rounded up.
    engine.Step(0.41);
    EXPECT_EQ(gold->GetText(), "6,173");
    EXPECT_EQ(line->GetText(), "ね\xF0\x9F\x98\x80!");
    EXPECT_TRUE(typed);
    engine.Step(0.5);
    EXPECT_EQ(gold->GetText(), "12,345");

    // The first counter has finished, so the count below can concern just the new one. A step of
    // zero length is enough to drop it.
    engine.Destroy(&gold->GetGameObject());
    UITweens::Counter(*gold, 0, 99, 1.0, Clock::Real, false);  // started in the frame of the destroy
    engine.Step(0.0);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u) << "a counter on a destroyed text is dropped";
}

TEST(UITweens, ATweenDelayedCallStartedAfterACounterWritesLastAtTheSameInstant) {
    // A skill slot: the seconds count s -> 0 over s + 0.2, and at s + 0.2 the text empties (ready).
    // Both fall due in one tween pass; creation order lets the empty text win over the final "0".
    Engine engine;
    auto* seconds = engine.CreateObject("Sec")->AddComponent<Text>();
    const double s = 3.0;
    // Must be created before the delayed call; the other way round, the final "0" would overwrite
    // the empty text.
    UITweens::Counter(*seconds, 3, 0, s + 0.2, Clock::Scaled, false).SetEase(Ease::Linear);
    engine.Tweens().DelayedCall(seconds, s + 0.2, Clock::Scaled, [seconds] { seconds->SetText(""); });
    // Stops after 191 steps, at about 3.183 s. The counter then stands near 0.016, which already
    // shows as "0", while the call is still waiting.
    for (int frame = 1; frame < 192; ++frame) {  // s + 0.2 is the 192nd sixtieth
        engine.Step(1.0 / 60.0);
    }
    EXPECT_EQ(seconds->GetText(), "0");
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(seconds->GetText(), "");
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
}

}  // namespace
}  // namespace dg
