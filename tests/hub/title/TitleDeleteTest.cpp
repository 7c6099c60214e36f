/*
 * Follows the deletion of a player's data from the button to the account that replaces it, and
 * checks the links the menu opens. Played() prepares the device and its account, then runs the
 * scene to the title screen. Deleting from the menu waits for the OK of a second window before
 * logging in again, while deleting from the second-device window goes straight on. Either way the
 * old account stays in the backend's store and the device merely forgets it, which is why both
 * tests end with two accounts.
 */
#include <gtest/gtest.h>

#include <string>

#include "TitleFixture.h"

namespace dg::test {
namespace {

// The title screen of a player with a name, some progress and an identifier kept on the device.
void Played(TitleScene& t) {
    // Everything is written before Open, so the start-up already finds it. The function returns
    // void because ASSERT_TRUE cannot be used in one that returns a value.
    t.MakeAccount("OLDACCOUNT");
    t.NamedBefore();
    t.Save().SetString("KeyName", "old^A");
    t.Save().SetInt("KeyGold", 500);
    t.Prefs().SetString("KeyHardId", "DEVICE");
    t.Open();
    ASSERT_TRUE(t.RunUntil([&] { return t.Shown("Canvas/PlayBtn"); }));
}

TEST(TitleDelete, DeletingEmptiesBothStoresAndTheRestartMakesANewAccount) {
    TitleScene t;
    Played(t);
    // Taken as a copy, since the login after the restart puts the new account's id into the same
    // field.
    const std::string oldPlayer = t.Mng().m_MasterID;

    t.Tap("Canvas/Menu/BtnDelete");
    t.Tap("Canvas/DeleteWind/BtnYes");
    EXPECT_FALSE(t.Save().FileExists());
    EXPECT_FALSE(t.Save().HasKey("KeyName"));
    EXPECT_TRUE(t.Prefs().GetLoginId().empty()) << "the login identifier goes with the preferences";
    EXPECT_FALSE(t.Prefs().HasKey("KeyFirst"));
    EXPECT_FALSE(t.Prefs().HasKey("KeyHardId"));
    EXPECT_TRUE(t.WindowOn("DeleteCompWind"));
    // The one call is the start-up's own login.
    EXPECT_EQ(t.Backend().CallCount(BackendOp::LoginWithCustomId), 1) << "deleting alone logs in nothing";

    t.Tap("Canvas/DeleteCompWind/BtnOK");
    EXPECT_FALSE(t.WindowOn("DeleteCompWind"));
    ASSERT_TRUE(t.RunUntil([&] { return t.WindowOn("GildSettingWind"); }));
    EXPECT_FALSE(t.Shown("Canvas/PlayBtn"));
    EXPECT_EQ(t.Alpha("Canvas/Menu"), 0.0f);
    const std::string newId = t.Prefs().GetLoginId();
    // The old identifier has 10 characters, so a length of 16 also shows that a new one was
    // generated.
    EXPECT_EQ(newId.size(), 16u);
    EXPECT_NE(t.Mng().m_MasterID, oldPlayer) << "a new account";
    EXPECT_EQ(t.Backend().Store().Accounts()->size(), 2u);
}

TEST(TitleDelete, TheSecondDeviceWindowDeletesAndLogsInAtOnce) {
    TitleScene t;
    // The account carries a device token and this device has none, a mismatch that opens the
    // second-device window.
    t.MakeAccount("SHARED", {{"KeyHardId", "OTHER-DEVICE"}});
    t.Open();
    ASSERT_TRUE(t.RunUntil([&] { return t.WindowOn("MultiLoginWind"); }));
    t.Tap("Canvas/MultiLoginWind/BtnDelete");
    // Read right after the tap's frame, while the old identifier is gone and the new login has not
    // stored one yet.
    EXPECT_TRUE(t.Prefs().GetLoginId().empty());
    ASSERT_TRUE(t.RunUntil([&] { return t.WindowOn("GildSettingWind"); }));
    EXPECT_NE(t.Prefs().GetLoginId(), "SHARED");
    EXPECT_EQ(t.Backend().Store().Accounts()->size(), 2u);
}

TEST(TitleLinks, MailsCarryThePlayerIdNeverTheLoginIdentifier) {
    TitleScene t;
    t.Svc().Device().SetOperatingSystem("Linux 6.1 x86_64");
    t.Svc().Device().SetDeviceName("testbox");
    Played(t);
    t.Tap("Canvas/Menu/BtnMail");
    const std::string mail = t.Svc().OpenedLinks().Last();
    // rfind from position 0 finds the text only at the very start, so this is a prefix test.
    EXPECT_EQ(mail.rfind("mailto:" + t.Mng().m_SupportAddress + "?subject=", 0), 0u) << mail;
    EXPECT_NE(mail.find(t.Mng().m_MasterID), std::string::npos) << mail;
    EXPECT_EQ(mail.find("OLDACCOUNT"), std::string::npos) << "the login identifier never leaves in a mail";
    EXPECT_NE(mail.find("testbox"), std::string::npos) << mail;
    t.Tap("Canvas/Menu/BtnTwitter");
    EXPECT_EQ(t.Svc().OpenedLinks().Last(), t.Mng().m_SocialPage);
}

}  // namespace
}  // namespace dg::test
