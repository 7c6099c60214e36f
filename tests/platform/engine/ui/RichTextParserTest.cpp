/*
 * Checks how marked-up text is split into runs of one style, and how colour values are read. The
 * parsing test turns both the expected and the parsed runs into strings with Describe and compares
 * those, so a mismatch prints in readable form. The colour test calls ParseColor directly, where
 * an empty optional stands for a value that cannot be read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/ui/RichTextParser.h"

namespace dg {
namespace {

// Writes each run in its own brackets, such as "[A size 50 b]", so two runs that should have been
// merged do not compare equal to one.
std::string Describe(const std::vector<RichTextRun>& runs) {
    std::ostringstream out;
    for (const RichTextRun& r : runs) {
        out << '[' << r.text;
        // The unary plus promotes a channel to int, so that it prints as a number and not as a
        // character.
        if (r.color) {
            out << " rgba(" << +r.color->r << ',' << +r.color->g << ',' << +r.color->b << ',' << +r.color->a
                << ')';
        }
        // Size 0 means the run sets none of its own, so it prints nothing.
        out << (r.size ? " size " + std::to_string(r.size) : "") << (r.bold ? " b" : "")
            << (r.italic ? " i" : "") << ']';
    }
    return out.str();
}

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};

TEST(RichTextParser, TagsSplitTheTextIntoStyledRuns) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<RichTextRun> runs;
    };
    // Fields left out of an expected run mean no colour, no size and no style. An unreadable
    // colour tag still takes part in nesting: its closing tag must not end the outer red, so a, b
    // and c form one red run and only d is plain.
    const Case cases[] = {
        {"plain", "HP 120", {{"HP 120"}}},
        {"named colour in the middle", "a<color=red>赤</color>c", {{"a"}, {"赤", RED}, {"c"}}},
        {"hex colours",
         "<color=#0000FF>x</color><color=#00ff0080>y</color>",
         {{"x", BLUE}, {"y", Color32{0, 255, 0, 128}}}},
        {"nested colours come back",
         "<color=red>a<color=#0000FF>b</color>c</color>",
         {{"a", RED}, {"b", BLUE}, {"c", RED}}},
        {"size, bold and italic",
         "<size=50><b>A</b><i>B</i></size>C",
         {{"A", std::nullopt, 50, true}, {"B", std::nullopt, 50, false, true}, {"C"}}},
        {"a colour that does not read keeps the one around it",
         "<color=red>a<color=nonsense>b</color>c</color>d",
         {{"abc", RED}, {"d"}}},
        {"a size that does not read keeps the text's own", "<size=big>x</size>", {{"x"}}},
        {"unknown tags are text", "<u>x</u>", {{"<u>x</u>"}}},
        {"an unclosed tag is text", "<color=red", {{"<color=red"}}},
        {"stray closing tags are dropped", "</color>a</b></size>", {{"a"}}},
        {"material and quad show nothing", "<material=2>a</material><quad size=4>", {{"a"}}},
        {"a game line", "Ver1.0<size=30>(b12)</size>", {{"Ver1.0"}, {"(b12)", std::nullopt, 30}}},
        {"only tags", "<b></b>", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(RichTextParser::Parse(c.text)), Describe(c.runs)) << c.name;
    }
}

TEST(RichTextParser, ColoursReadAsHexOrByName) {
    struct Case {
        const char* value;
        std::optional<Color32> color;
    };
    // Six hex digits give an opaque colour, eight add alpha (40 is 64), and either letter case is
    // read. Three or seven digits, or a digit outside hex, give no colour at all.
    const Case cases[] = {
        {"yellow", Color32{255, 255, 0, 255}},
        {"cyan", Color32{0, 255, 255, 255}},
        {"#FF8000", Color32{255, 128, 0, 255}},
        {"#ff800040", Color32{255, 128, 0, 64}},
        {"#F80", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#FF00001", std::nullopt},
        {"purplish", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichTextParser::ParseColor(c.value), c.color) << '"' << c.value << '"';
    }
}

}  // namespace
}  // namespace dg
