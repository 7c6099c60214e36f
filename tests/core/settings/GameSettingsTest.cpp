/*
 * Feeds settings text to GameSettings::Parse and looks at the errors that come back. The result
 * carries the settings together with a list of errors, and Ok() has to be false when a setting is
 * missing or malformed. Joined turns that list into one string, which the cases search for the
 * setting's name and its complaint. The shipped file comes back in the same form and must have no
 * errors.
 */
#include "core/settings/GameSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace dg {
namespace {

std::string Joined(const std::vector<ContentError>& errors) {
    std::string out;
    for (const auto& e : errors) {
        out += e.ToString() + "\n";
    }
    return out;
}

TEST(GameSettingsTest, TheShippedFileHoldsEverySetting) {
    const auto& shipped = GameSettings::Shipped();
    // Stops here on errors and prints them, since the fields below say little without a good
    // parse.
    ASSERT_TRUE(shipped.Ok()) << Joined(shipped.errors);
    EXPECT_FALSE(shipped.settings.m_StorePage.empty());
    EXPECT_FALSE(shipped.settings.m_SupportAddress.empty());
    EXPECT_FALSE(shipped.settings.m_SocialPage.empty());
    EXPECT_FALSE(shipped.settings.m_GroupChatPage.empty());
    EXPECT_FALSE(shipped.settings.m_PostComposerPage.empty());
    EXPECT_FALSE(shipped.settings.m_AppStoreListing.empty());
    EXPECT_FALSE(shipped.settings.m_GooglePlayListing.empty());
}

TEST(GameSettingsTest, EachMissingOrMalformedSettingIsNamed) {
    // Four of the seven settings; share holds the other three. Together they parse, so a complaint
    // in the loop below comes from the one change made there. The plain http link shows that https
    // isn't required.
    const std::string good =
        R"("StorePage": "https://store.example/app", "SupportAddress": "help@example.org",
                                "SocialPage": "http://social.example/us", "GroupChatPage": "https://chat.example/i")";
    const std::string share =
        R"("PostComposerPage": "https://social.example/post", "AppStoreListing": "https://a.example/1",
           "GooglePlayListing": "https://g.example/2")";
    ASSERT_TRUE(GameSettings::Parse("{" + good + ", " + share + "}").Ok());
    // The share post's three are links like the pages.
    for (const char* entry : {"PostComposerPage", "AppStoreListing", "GooglePlayListing"}) {
        const auto missing = GameSettings::Parse("{" + good + "}");
        EXPECT_NE(Joined(missing.errors).find(std::string(entry) + ": missing"), std::string::npos) << entry;
        std::string bad = share;
        // The search for the link starts at the entry's own name, so the ftp scheme lands in that
        // entry alone and the other two stay valid.
        const auto at = bad.find("https", bad.find(entry));
        bad.replace(at, 5, "ftp");
        EXPECT_NE(Joined(GameSettings::Parse("{" + good + ", " + bad + "}").errors)
                      .find(std::string(entry) + ": not an http or https link"),
                  std::string::npos)
            << entry;
    }
    struct Case {
        const char* text;
        const char* mentions;
    };
    // A text can have several faults at once: the complete objects here also lack the three share
    // links. So a case names one complaint that must be among the errors, not the full list. The
    // first one includes the file name that leads the message. The malformed links include a
    // scheme with nothing behind it and a link with a space, and a mail address with a query part
    // is turned down as well.
    const Case cases[] = {
        {R"({"SupportAddress": "help@example.org", "SocialPage": "https://s.example/x"})",
         "settings.json: StorePage: missing"},
        {R"({"StorePage": "https://store.example/app", "SocialPage": "https://s.example/x"})",
         "SupportAddress: missing"},
        {R"({"StorePage": "https://store.example/app", "SupportAddress": "help@example.org"})",
         "SocialPage: missing"},
        {R"({"StorePage": "", "SupportAddress": "help@example.org", "SocialPage": "https://s.example/x"})",
         "StorePage: missing"},
        {R"({"StorePage": "ftp://store.example", "SupportAddress": "a@b", "SocialPage": "https://s.example"})",
         "StorePage: not an http or https link"},
        {R"({"StorePage": "https://", "SupportAddress": "a@b", "SocialPage": "https://s.example"})",
         "StorePage: not an http or https link"},
        {R"({"StorePage": "https://a.example/x y", "SupportAddress": "a@b", "SocialPage": "https://s.example"})",
         "StorePage: not an http or https link"},
        {R"({"StorePage": "https://a.example", "SupportAddress": "a@b?cc=x@y", "SocialPage": "https://s.example"})",
         "SupportAddress: not a mail address"},
        {R"({"StorePage": "https://a.example", "SupportAddress": "nobody", "SocialPage": "https://s.example"})",
         "SupportAddress: not a mail address"},
        {R"({"StorePage": "https://a.example", "SupportAddress": "a@b", "SocialPage": 5})",
         "SocialPage: not text"},
        {R"({"StorePage": "https://a.example", "SupportAddress": "a@b", "SocialPage": "https://s.example"})",
         "GroupChatPage: missing"},
        {R"({"StorePage": "https://a.example", "SupportAddress": "a@b", "SocialPage": "https://s.example",
             "GroupChatPage": "chat.example/invite"})",
         "GroupChatPage: not an http or https link"},
        {"[1, 2]", "not a JSON object"},
        {"{", "not a JSON object"},
    };
    for (const auto& c : cases) {
        const auto result = GameSettings::Parse(c.text);
        EXPECT_FALSE(result.Ok()) << c.text;
        EXPECT_NE(Joined(result.errors).find(c.mentions), std::string::npos) << c.text << "\n"
                                                                             << Joined(result.errors);
    }
    // Four from good and three from share: parsing does not stop at the first missing setting.
    EXPECT_EQ(GameSettings::Parse("{}").errors.size(), 7u) << "all of them are named at once";
    // A path that can't be read comes back as a failed result, the same way as bad text.
    EXPECT_FALSE(GameSettings::Load("/nonexistent/settings.json").Ok());
}

}  // namespace
}  // namespace dg
