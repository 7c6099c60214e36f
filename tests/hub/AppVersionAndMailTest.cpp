/*
 * Checks that version strings are parsed strictly and compared as numbers, and that the support
 * mail's body and mailto link carry the device's data, escaped.
 */
#include <gtest/gtest.h>

#include <string>

#include "hub/SupportMail.h"
#include "hub/title/AppVersion.h"
#include "platform/services/DeviceInfo.h"

namespace dg {
namespace {

TEST(AppVersionTest, ParsesWholeFieldsOnly) {
    for (const char* good : {"1", "1.9", "1.10.0", "0.0.0", "123456789.1"}) {
        EXPECT_TRUE(AppVersion::Parse(good)) << good;
    }
    // Nine digits are accepted in a field and ten refused, as the last good entry and "1234567890"
    // show.
    for (const char* bad :
         {"", ".", "1.", ".1", "1..2", "1.x", "v1", "-1", "+1", " 1", "1 ", "1234567890", "1.2b"}) {
        EXPECT_FALSE(AppVersion::Parse(bad)) << bad;
    }
    // Text order would put 1.10 before 1.9. Missing trailing fields count as zero, so 1.2 equals
    // 1.2.0.0.
    EXPECT_GT(AppVersion::Parse("1.10")->Compare(*AppVersion::Parse("1.9")), 0);
    EXPECT_EQ(AppVersion::Parse("1.2")->Compare(*AppVersion::Parse("1.2.0.0")), 0);
    EXPECT_LT(AppVersion::Parse("1.2")->Compare(*AppVersion::Parse("1.2.1")), 0);
}

TEST(SupportMailTest, BodyAndEscapedLink) {
    DeviceInfo device("/tmp");
    device.SetAppVersion("1.2.3");
    device.SetBuildNumber("45");
    device.SetOperatingSystem("Linux 6.1");
    device.SetDeviceName("box");
    EXPECT_EQ(SupportMail::Body(device, "ABCDEF0123456789"),
              "Ver：1.2.3(build:45)\nID：ABCDEF0123456789\nOS情報：Linux 6.1\n端末名：box");
    const std::string link = SupportMail::Link("help@example.org", "件名 a&b", device, "ID1");
    // Searching back from position 0 makes this a prefix check. A raw ampersand in the subject
    // would end that field early, hence %26.
    EXPECT_EQ(
        link.rfind("mailto:help@example.org?subject=%E4%BB%B6%E5%90%8D%20a%26b&body=Ver%EF%BC%9A1.2.3", 0),
        0u)
        << link;
    EXPECT_NE(link.find("%0AID%EF%BC%9AID1%0A"), std::string::npos) << link;
}

}  // namespace
}  // namespace dg
