/*
 * Splits strings at the first "^" with RemoveLeft and RemoveRight and compares both halves.
 */
#include <gtest/gtest.h>

#include "core/Common.h"

namespace dg {
namespace {

using CommonLib::Common;

struct CutCase {
    const char* str;
    const char* left;
    const char* right;
};

TEST(CommonTextHelpersTest, CutAtTheFirstSeparator) {
    // Without a separator both helpers return the whole text; a separator at either end gives one
    // empty half, as "trail^" gives "trail" and "".
    const CutCase cases[] = {
        {"ab^A", "ab", "A"},              // a padded short guild name
        {"ギルド^x^y", "ギルド", "x^y"},  // multi-byte text, first separator only
        {"NoSeparator", "NoSeparator", "NoSeparator"},
        {"^lead", "", "lead"},
        {"trail^", "trail", ""},
        {"", "", ""},
    };
    for (const CutCase& c : cases) {
        EXPECT_EQ(Common::RemoveLeft(c.str, "^"), c.left) << c.str;
        EXPECT_EQ(Common::RemoveRight(c.str, "^"), c.right) << c.str;
    }
}

}  // namespace
}  // namespace dg
