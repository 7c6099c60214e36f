/*
 * Runs counter and typewriter tracks through the engine's tween system and compares the strings
 * they write. The fixture's sink appends each write to a list, so a test can look at the latest
 * text or at the whole sequence. Parameterised cases step the engine to known moments with a
 * linear ease, which makes each expected text a plain fraction of the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/tween/CounterTrack.h"
#include "platform/engine/tween/TypewriterTrack.h"

namespace dg {
namespace {

// A text sink standing in for a UI text: keeps every write, to see what was shown and how often.
class TextTracksTest : public ::testing::Test {
protected:
    Engine engine;
    // Must stay below engine, because members are initialised in declaration order and this one
    // calls it.
    GameObject* label = engine.CreateObject("Label");
    std::vector<std::string> writes;

    std::function<void(std::string)> Sink() {
        return [this](std::string s) { writes.push_back(std::move(s)); };
    }
    // Needs at least one write, since back() on an empty vector is undefined.
    [[nodiscard]] const std::string& Shown() const { return writes.back(); }
};

struct CounterCase {
    const char* name;
    int from;
    int to;
    bool separators;
    const char* half;
    const char* end;
};

// Test names carry the case name; print that rather than the bytes.
void PrintTo(const CounterCase& c, std::ostream* os) {
    *os << c.name;
}

class CounterText : public TextTracksTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CounterText, CountsWholeNumbersIntoTheText) {
    const CounterCase& c = GetParam();
    engine.Tweens()
        .Start(label, std::make_unique<CounterTrack>(Sink(), c.from, c.to, c.separators), 1.0, Clock::Real)
        .SetEase(Ease::Linear);
    // Half of the 1 s count: 0 to 2468024 stands at 1234012, and 0 to 3 stands at 1.5, which shows
    // as 2.
    engine.Step(0.5);
    EXPECT_EQ(Shown(), c.half);
    engine.Step(0.5);
    EXPECT_EQ(Shown(), c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CounterText,
    ::testing::Values(CounterCase{"GoldWithSeparators", 0, 2468024, true, "1,234,012", "2,468,024"},
                      CounterCase{"Plain", 0, 2468024, false, "1234012", "2468024"},
                      CounterCase{"DownToZero", 10, 0, false, "5", "0"},
                      CounterCase{"HalfRoundsAwayFromZero", 0, 3, false, "2", "3"},
                      CounterCase{"Negative", 0, -3000, true, "-1,500", "-3,000"}),
    [](const ::testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.name); });

TEST_F(TextTracksTest, CounterWritesOnlyWhenTheNumberChanges) {
    engine.Tweens()
        .Start(label, std::make_unique<CounterTrack>(Sink(), 5, 0, false), 5.2, Clock::Scaled)
        .SetEase(Ease::Linear);
    engine.RunFor(6.0);  // 360 frames
    // Six writes for 360 frames: frames whose rounded number is unchanged must not reach the sink.
    EXPECT_EQ(writes, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
}

TEST_F(TextTracksTest, CounterOfZeroDurationShowsItsEndAtOnce) {
    engine.Tweens().Start(label, std::make_unique<CounterTrack>(Sink(), 0, 1234, true), 0.0, Clock::Real);
    engine.Step(1.0 / 60.0);
    // The start value 0 is never written; the first frame goes straight to the end.
    EXPECT_EQ(writes, (std::vector<std::string>{"1,234"}));
}

struct TypeCase {
    const char* name;
    std::string text;
    double perUnit;
    // Must not be empty: the test reads entry 0 and takes the size minus one as the number of
    // units.
    std::vector<std::string> shown;  // after each step of perUnit seconds, from the first
};

// Test names carry the case name; print that rather than the bytes.
void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << c.name;
}

class Typewriter : public TextTracksTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(Typewriter, RevealsUtf16UnitsWithoutSplittingACharacter) {
    const TypeCase& c = GetParam();
    int completions = 0;
    // Each UTF-16 unit gets perUnit seconds: "abc" has four entries, so it runs 3 * 0.25 = 0.75 s.
    engine.Tweens()
        .Start(label, std::make_unique<TypewriterTrack>(Sink(), c.text), c.perUnit * (c.shown.size() - 1),
               Clock::Scaled)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completions; });
    // A zero-length step samples the start, where no unit is due yet and the text is empty.
    engine.Step(0.0);
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(Shown(), c.shown[0]);
    for (std::size_t i = 1; i < c.shown.size(); ++i) {
        engine.Step(c.perUnit);
        // In the surrogate pair case the second step still shows "a", as only half of the pair is
        // due.
        EXPECT_EQ(Shown(), c.shown[i]) << "after " << i << " units' time";
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Shown(), c.text);
}

// "😀" is U+1F600: four UTF-8 bytes, a surrogate pair of two UTF-16 units.
INSTANTIATE_TEST_SUITE_P(
    Cases, Typewriter,
    ::testing::Values(
        TypeCase{"Ascii", "abc", 0.25, {"", "a", "ab", "abc"}},
        TypeCase{"Japanese", "まちがい", 0.25, {"", "ま", "まち", "まちが", "まちがい"}},
        TypeCase{"SurrogatePairAppearsWhole",
                 "a\xF0\x9F\x98\x80"
                 "b",
                 0.25,
                 {"", "a", "a", "a\xF0\x9F\x98\x80",
                  "a\xF0\x9F\x98\x80"
                  "b"}},
        TypeCase{"ThreeHundredthsPerUnit", "ようこそ", 0.03, {"", "よ", "よう", "ようこ", "ようこそ"}}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dg
