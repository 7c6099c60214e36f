/*
 * Checks the text made from a count and a capacity: from equality upward, the count alone is
 * wrapped in a red tag.
 */
#include "collections/list/BoxCountText.h"

#include <gtest/gtest.h>

#include <string>

namespace dg {
namespace {

TEST(BoxCountText, TheCountTurnsRedOnceTheBoxIsFull) {
    struct Case {
        int count;
        int capacity;
        std::string text;
    };
    // 99 of 100 stays plain, and 103 of 100 keeps its real count.
    const Case cases[] = {
        {0, 100, "0 / 100"},
        {99, 100, "99 / 100"},
        {100, 100, "<color=red>100</color> / 100"},  // full already warns, before it is over-full
        {103, 100, "<color=red>103</color> / 100"},
        {3, 1000, "3 / 1000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoxCountText::Format(c.count, c.capacity), c.text);
    }
}

}  // namespace
}  // namespace dg
