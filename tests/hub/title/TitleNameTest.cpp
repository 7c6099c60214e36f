/*
 * Checks the guild name window of a first launch, from the typed text to the name kept in the
 * save. Type() goes through the on-screen field and the scripted keyboard, and the title turns the
 * text into a stored form or rejects it. OK then sends the stored form to the backend, and the
 * save and the first-launch flag change only if the backend accepts it. The last test checks the
 * stored form by itself: at most 10 units, with "^A" added to names of one or two units.
 */
#include <gtest/gtest.h>

#include <string>

#include "TitleFixture.h"
#include "hub/GuildName.h"

namespace dg::test {
namespace {

class TitleName : public ::testing::Test {
protected:
    // With no account and no earlier name on the device, the start-up ends at the name window.
    void SetUp() override {
        t.Open();
        ASSERT_TRUE(t.RunUntil([&] { return t.WindowOn("GildSettingWind"); }));
    }
    void Type(const std::string& text) {
        t.Tap("Canvas/GildSettingWind/NameField");
        ASSERT_TRUE(t.Keys().IsOpen());
        // The tap must have opened the keyboard before text is scripted into it, and the frame
        // after Submit lets the title take the result.
        t.Keys().Type(text);
        t.Keys().Submit();
        t.Frame();
    }
    std::string Field() { return t.Find("Canvas/GildSettingWind/NameText")->GetComponent<Text>()->GetText(); }
    float OkAlpha() { return t.Alpha("Canvas/GildSettingWind/BtnOK"); }

    TitleScene t;
};

TEST_F(TitleName, TypedNamesTheirStoredFormAndTheField) {
    // The pair would fill units 10 and 11, one past the limit of 10, so it is left out whole and
    // the stored name ends after the 9 digits.
    const std::string emojiAt10 =
        "123456789"
        "\xF0\x9F\x98\x80"
        "x";  // 9 units, a pair at 10-11, then x
    struct Case {
        std::string typed;
        bool accepted;
        std::string stored;
        std::string toast;
    };
    // "ab" has 2 units and gets the suffix, "abc" has 3 and stays as it is, and "123456789012" is
    // cut after 10. "<size=99>x" is exactly 10 units and is kept whole. A caret is refused at the
    // start as well as inside the name, and an empty text is refused without a toast.
    const Case cases[] = {
        {"ab", true, "ab^A", ""},
        {"abc", true, "abc", ""},
        {"123456789012", true, "1234567890", ""},
        {"ギルド", true, "ギルド", ""},
        {"a", true, "a^A", ""},
        {emojiAt10, true, "123456789", ""},
        {"<size=99>x", true, "<size=99>x", ""},
        {"a^b", false, "", std::string(TitleManager::MES_NAME_CARET)},
        {"^ab", false, "", std::string(TitleManager::MES_NAME_CARET)},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        Type("seed");  // an accepted name first, so a rejection visibly undoes it
        Type(c.typed);
        EXPECT_EQ(t.Mng().m_UserNameOk, c.accepted) << c.typed;
        // The button's half opacity is the player's sign that OK will not accept the name yet.
        EXPECT_EQ(OkAlpha(), c.accepted ? 1.0f : 0.5f) << c.typed;
        EXPECT_EQ(Field(), c.accepted ? c.typed : "") << "the field shows what was typed: " << c.typed;
        if (c.accepted) {
            EXPECT_EQ(t.Mng().m_UserName, c.stored) << c.typed;
        }
        if (!c.toast.empty()) {
            EXPECT_EQ(t.ToastText(), c.toast) << c.typed;
        }
    }
    EXPECT_FALSE(t.Find("Canvas/GildSettingWind/NameText")->GetComponent<Text>()->RichText())
        << "a typed name never restyles the screen";
}

TEST_F(TitleName, ACancelledKeyboardChangesNothing) {
    Type("abc");
    t.Tap("Canvas/GildSettingWind/NameField");
    t.Keys().Type("zzz");
    t.Keys().Cancel();
    // Six frames, enough for a wrongly accepted text to reach the name or the field.
    t.RunFor(0.1);
    EXPECT_EQ(t.Mng().m_UserName, "abc");
    EXPECT_EQ(Field(), "abc");
    EXPECT_TRUE(t.Mng().m_UserNameOk);
}

TEST_F(TitleName, OkBeforeAnAcceptedNameOnlyToasts) {
    t.Tap("Canvas/GildSettingWind/BtnOK");
    EXPECT_EQ(t.ToastText(), TitleManager::MES_NAME_INVALID);
    EXPECT_TRUE(t.WindowOn("GildSettingWind"));
    EXPECT_EQ(t.Backend().CallCount(BackendOp::UpdateDisplayName), 0);
}

TEST_F(TitleName, AnAcceptedNameIsSavedOnlyOnceTheBackendTookIt) {
    Type("ab");
    t.Tap("Canvas/GildSettingWind/BtnOK");
    EXPECT_TRUE(t.WindowOn("LoadLoopWind"));
    ASSERT_TRUE(t.RunUntil([&] { return !t.WindowOn("GildSettingWind"); }));
    EXPECT_FALSE(t.WindowOn("LoadLoopWind"));
    EXPECT_EQ(t.Save().GetString("KeyName", ""), "ab^A");
    EXPECT_FALSE(t.Prefs().GetBool("KeyFirst", true));
    // The account is looked up by the identifier the start-up stored, to show that the backend
    // holds the same form of the name as the save.
    const auto account = t.Backend().Store().FindByCustomId(t.Prefs().GetLoginId());
    EXPECT_EQ(account->displayName, "ab^A");
    EXPECT_TRUE(t.RunUntil([&] { return t.Shown("Canvas/PlayBtn"); }));
}

TEST_F(TitleName, ARefusedNameSavesNothingAndTheTitleScreenStillComes) {
    // The fault hits one call, the rename sent by OK. The window still closes, so a failed rename
    // does not hold the player back.
    t.Backend().Faults().Push(BackendOp::UpdateDisplayName,
                              BackendFault::Fail(BackendErrorCode::ConnectionError));
    Type("abc");
    t.Tap("Canvas/GildSettingWind/BtnOK");
    ASSERT_TRUE(t.RunUntil([&] { return !t.WindowOn("GildSettingWind"); }));
    EXPECT_EQ(t.ToastText(), TitleManager::MES_NAME_FAILED);
    EXPECT_FALSE(t.Save().HasKey("KeyName"));
    EXPECT_TRUE(t.Prefs().GetBool("KeyFirst", true)) << "asked again at the next launch";
    EXPECT_TRUE(t.RunUntil([&] { return t.Shown("Canvas/PlayBtn"); }));
}

TEST(GuildNameTest, StoredForm) {
    EXPECT_EQ(GuildName::StoredForm("ab"), "ab^A");
    EXPECT_EQ(GuildName::StoredForm("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80^A") << "one pair is 2 units";
    EXPECT_EQ(GuildName::StoredForm("abcdefghi\xF0\x9F\x98\x80"), "abcdefghi") << "never half a pair";
    EXPECT_EQ(GuildName::StoredForm("abcdefgh\xF0\x9F\x98\x80zz"), "abcdefgh\xF0\x9F\x98\x80");
    // An empty name stays empty and does not get the suffix.
    EXPECT_EQ(GuildName::StoredForm(""), "");
}

}  // namespace
}  // namespace dg::test
