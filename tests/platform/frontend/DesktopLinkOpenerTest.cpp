#include <gtest/gtest.h>

#include <string_view>

#include "platform/frontend/DesktopLinkOpener.h"

namespace dg {
namespace {

// Only web and mail addresses go to the desktop's opener; a local file, another scheme or a line break
// (which could smuggle a second line into whatever reads it) does not.
TEST(DesktopLinkOpenerTest, HandsOnlyWebAndMailLinksToTheDesktop) {
    const struct {
        std::string_view url;
        bool openable;
    } cases[] = {
        {"https://example.com/guild?id=1", true},
        {"http://example.com", true},
        {"mailto:support@example.com?subject=ID%20abc&body=%E3%81%82", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"https://example.com/\nrm -rf ~", false},
        {"https://example.com/\x7f", false},
        {" https://example.com", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopLinkOpener::Openable(c.url), c.openable) << c.url;
    }
}

}  // namespace
}  // namespace dg
