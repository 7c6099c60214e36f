/*
 * Checks line breaking, alignment and baselines of text layout without a real font. Lay feeds
 * TextLayout::Build two measuring callbacks with fixed sizes, so the expected positions can be
 * worked out by hand. LinesOf reduces a layout to the text of its lines for the wrapping cases,
 * while the other tests read lines and pieces directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/TextLayout.h"

namespace dg {
namespace {

// Ten units a character, twice that for a <size=20> run; lines as tall as their largest character.
TextLayout Lay(const std::vector<RichTextRun>& runs, float width, int horizontal = 0) {
    // A run without a size of its own measures 10 units a side.
    const auto side = [](const RichTextRun& run) {
        return run.size > 0 ? static_cast<float>(run.size) : 10.0f;
    };
    return TextLayout::Build(
        runs, width, horizontal,
        [&](const RichTextRun& run, std::string_view s) {
            // Counts code points, not bytes, so a Japanese character of three UTF-8 bytes is still
            // 10 wide.
            return side(run) * static_cast<float>(TextLayout::CodePointCount(s));
        },
        [&](const RichTextRun& run) {
            // Height first, then ascent: a run of size 20 is 20 high with its baseline 16 below
            // its top.
            return TextLayout::Metrics{side(run), side(run) * 0.8f};
        });
}

// Joins the pieces of each line, since a line that spans several runs is stored as one piece per
// run.
std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const TextLayout::Line& line : layout.Lines()) {
        std::string s;
        for (const TextLayout::Piece& p : line.pieces) {
            s += p.text;
        }
        out.push_back(s);
    }
    return out;
}

TEST(TextLayout, LinesBreakAtNewlinesAndWrapAtTheWidth) {
    struct Case {
        const char* name;
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // At width 70, "aaa bbb" fills the line exactly and the space after it is not counted. In the
    // bracket case three characters would fit, but the full stop may not start a line, so the
    // third moves down with it. A width of 0 turns wrapping off.
    const Case cases[] = {
        {"after spaces", "aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
        {"spaces ending a line take no width", "aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
        {"a word wider than the line is cut", "aaaaaaaaaa", 35, {"aaa", "aaa", "aaa", "a"}},
        {"between Japanese characters", "ギルドへようこそ", 30, {"ギルド", "へよう", "こそ"}},
        {"never before a full stop or after an opening bracket",
         "あいう。「えお」",
         30,
         {"あい", "う。", "「え", "お」"}},
        {"newlines and empty lines", "a\n\nb", 0, {"a", "", "b"}},
        {"no wrapping without a width", "a long line of words", 0, {"a long line of words"}},
        {"tabs read as spaces, carriage returns not at all", "a\tb\r\nc", 0, {"a b", "c"}},
        {"a Latin word among Japanese stays whole", "ダメージUP中", 45, {"ダメージ", "UP中"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinesOf(Lay({{c.text}}, c.width)), c.lines) << c.name;
    }
}

TEST(TextLayout, LinesSitLeftCentredOrRightAndTheBlockTopOrMiddleOrBottom) {
    struct Case {
        int horizontal;
        float first;
        float second;
    };
    // The lines measure 20 and 40 in a width of 100: centred they start at (100 - 20) / 2 = 40 and
    // 30, right-aligned at 80 and 60.
    const Case cases[] = {{0, 0, 0}, {1, 40, 30}, {2, 80, 60}};
    for (const Case& c : cases) {
        const TextLayout layout = Lay({{"ab  \nabcd"}}, 100, c.horizontal);
        ASSERT_EQ(layout.Lines().size(), 2u);
        EXPECT_EQ(layout.Lines()[0].x, c.first) << c.horizontal << ": the trailing spaces do not count";
        EXPECT_EQ(layout.Lines()[1].x, c.second) << c.horizontal;
        // The block starts at its leftmost line and is as wide as its widest one.
        EXPECT_EQ(layout.Left(), std::min(c.first, c.second));
        EXPECT_EQ(layout.Width(), 40);
    }
    // Two lines make a block 20 high, so in 100 it starts at 0, 40 or 80, and in 10 the middle
    // gives (10 - 20) / 2 = -5.
    const TextLayout block = Lay({{"a\nb"}}, 100);
    EXPECT_EQ(block.TopIn(100, 0), 0);
    EXPECT_EQ(block.TopIn(100, 1), 40);
    EXPECT_EQ(block.TopIn(100, 2), 80);
    EXPECT_EQ(block.TopIn(10, 1), -5) << "a block taller than its rectangle runs over both edges";
}

TEST(TextLayout, RunsOfALineShareOneBaselineAndWrapTogether) {
    RichTextRun big{"BB", std::nullopt, 20};
    // The runs join into one unbroken word of 20 + 40 + 20 = 80 units, which is cut where 60 is
    // reached, exactly after "BB".
    const TextLayout layout = Lay({{"aa"}, big, {"cc"}}, 60);
    ASSERT_EQ(LinesOf(layout), (std::vector<std::string>{"aaBB", "cc"}));
    const TextLayout::Line& first = layout.Lines()[0];
    ASSERT_EQ(first.pieces.size(), 2u);
    // Index of the source run in the vector given to Build, through which a piece finds its style.
    EXPECT_EQ(first.pieces[1].run, 1u);
    EXPECT_EQ(first.pieces[1].x, 20);
    EXPECT_EQ(first.pieces[1].width, 40);
    EXPECT_EQ(first.ascent, 16) << "the tallest run's ascent";
    EXPECT_EQ(first.height, 20);
    // The second line starts below the full height of the first, which its largest run sets.
    EXPECT_EQ(layout.Lines()[1].top, 20);
    EXPECT_EQ(layout.Lines()[1].height, 10);
}

}  // namespace
}  // namespace dg
