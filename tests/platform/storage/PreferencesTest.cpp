/*
 * Exercises the preferences store against a real SQLite file in a temporary folder, covering typed
 * values, the two login identifiers, file permissions and batches. Several tests write through one
 * Preferences object, let it go out of scope and open the same path again, which separates what
 * reached the file from what was held in memory. The diagnostic log is handed to each store
 * through its hook, and an empty log at the end means that no step reported a problem.
 */
#include "platform/storage/Preferences.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "platform/storage/StorageTestSupport.h"

namespace dg {
namespace {

using test::DiagnosticLog;
using test::FileMode;
using test::OpenUmask;
using test::TempDir;

class PreferencesTest : public ::testing::Test {
protected:
    std::filesystem::path PrefsPath() const { return m_dir / "preferences.sqlite"; }

    // GoogleTest builds a new fixture for each test, so no test sees entries left by another.
    TempDir m_dir;
    DiagnosticLog m_log;
};

TEST_F(PreferencesTest, ValuesDefaultsAndHasKeySurviveReopening) {
    {
        Preferences prefs(PrefsPath(), m_log.Hook());
        // On an empty store the caller's default comes back. Asking with true tells this apart
        // from a fixed false.
        EXPECT_TRUE(prefs.GetBool("TITLEINFO1", true));
        EXPECT_EQ(prefs.GetInt("KeyListSort", 0), 0);
        EXPECT_EQ(prefs.GetString("KeyHardId", "none"), "none");
        EXPECT_EQ(prefs.GetLoginId(), "");
        EXPECT_FALSE(prefs.HasKey("KeyFirst"));
        ASSERT_TRUE(prefs.SetBool("KeyFirst", false));
        ASSERT_TRUE(prefs.SetInt("KeyListSlct", 3));
        ASSERT_TRUE(prefs.SetString("KeyHardId", "token-1"));
        ASSERT_TRUE(prefs.SetLoginId("ABCD1234"));
    }
    Preferences prefs(PrefsPath(), m_log.Hook());
    EXPECT_TRUE(prefs.HasKey("KeyFirst"));
    // The stored value is false and the default is true, so only a value really read from the file
    // passes.
    EXPECT_FALSE(prefs.GetBool("KeyFirst", true));
    EXPECT_EQ(prefs.GetInt("KeyListSlct", 0), 3);
    EXPECT_EQ(prefs.GetString("KeyHardId", "none"), "token-1");
    EXPECT_EQ(prefs.GetLoginId(), "ABCD1234");
    EXPECT_EQ(prefs.GetString(Preferences::LOGIN_ID_KEY, ""), "ABCD1234") << "a plain entry of the store";
    EXPECT_TRUE(m_log.entries.empty());
}

TEST_F(PreferencesTest, FileIsOwnerOnlyFromCreationAndAgainAfterEveryOpen) {
    OpenUmask umask;
    {
        Preferences prefs(PrefsPath(), m_log.Hook());
        ASSERT_TRUE(prefs.SetLoginId("SECRET01"));
        EXPECT_EQ(FileMode(PrefsPath()), 0600u);
        // In SQLite's write-ahead mode recent commits sit in the -wal file, so the login
        // identifier can be there before it reaches the main file. The side files are normally
        // removed when the last connection closes, which is why they are checked while prefs is
        // still open.
        ASSERT_TRUE(std::filesystem::exists(PrefsPath().string() + "-wal"));
        EXPECT_EQ(FileMode(PrefsPath().string() + "-wal"), 0600u);
        EXPECT_EQ(FileMode(PrefsPath().string() + "-shm"), 0600u);
    }
    // Loosened while the store is closed, so that the next open has something to tighten.
    ASSERT_EQ(::chmod(PrefsPath().c_str(), 0644), 0);
    Preferences prefs(PrefsPath(), m_log.Hook());
    EXPECT_EQ(prefs.GetLoginId(), "SECRET01");
    EXPECT_EQ(FileMode(PrefsPath()), 0600u) << "re-applied on open";
}

TEST_F(PreferencesTest, DeleteAllClearsEveryEntryAndTheLoginId) {
    {
        Preferences prefs(PrefsPath(), m_log.Hook());
        ASSERT_TRUE(prefs.SetLoginId("ABCD1234"));
        ASSERT_TRUE(prefs.SetBool("PTNBUG", false));
        ASSERT_TRUE(prefs.SetInt("KeyListSort", 2));
        ASSERT_TRUE(prefs.DeleteAll());
        EXPECT_EQ(prefs.GetLoginId(), "");
        EXPECT_FALSE(prefs.HasKey(Preferences::LOGIN_ID_KEY));
        // The stored false is gone, so the default of true shows through.
        EXPECT_TRUE(prefs.GetBool("PTNBUG", true));
    }
    Preferences prefs(PrefsPath(), m_log.Hook());
    EXPECT_FALSE(prefs.HasKey(Preferences::LOGIN_ID_KEY));
    EXPECT_FALSE(prefs.HasKey("PTNBUG"));
    EXPECT_FALSE(prefs.HasKey("KeyListSort"));
    EXPECT_TRUE(m_log.entries.empty());
}

// A reset that replaces every entry is one transaction: a reader sees the old store or the new one.
TEST_F(PreferencesTest, ADeleteAllInsideABatchCommitsOrRollsBackWithTheBatch) {
    Preferences prefs(PrefsPath(), m_log.Hook());
    ASSERT_TRUE(prefs.SetLoginId("OLD"));
    ASSERT_TRUE(prefs.SetBool("PTNBUG", false));
    ASSERT_TRUE(prefs.SetPendingLoginId("NEW"));

    // Returning false abandons the batch even though each call inside it succeeded, and Transact
    // passes that false on. The old identifier and the PTNBUG entry must both be back afterwards.
    const bool abandoned = prefs.Transact([&] {
        EXPECT_TRUE(prefs.DeleteAll());
        EXPECT_FALSE(prefs.HasKey("PTNBUG")) << "the batch sees its own deletion";
        EXPECT_TRUE(prefs.SetLoginId("NEW"));
        return false;
    });
    EXPECT_FALSE(abandoned);
    EXPECT_EQ(prefs.GetLoginId(), "OLD");
    EXPECT_FALSE(prefs.GetBool("PTNBUG", true));

    // The steps are chained with &&, so the first one that fails makes the lambda return false and
    // the batch is rolled back instead of being committed half done.
    ASSERT_TRUE(prefs.Transact([&] {
        // After the deletion the batch no longer sees the pending identifier either.
        return prefs.DeleteAll() && prefs.GetPendingLoginId().empty() && prefs.SetLoginId("NEW") &&
               prefs.SetBool("KeyFirst", false);
    }));
    EXPECT_EQ(prefs.GetLoginId(), "NEW");
    EXPECT_FALSE(prefs.HasKey(Preferences::PENDING_LOGIN_ID_KEY));
    EXPECT_TRUE(prefs.GetBool("PTNBUG", true));
    EXPECT_FALSE(prefs.GetBool("KeyFirst", true));
    // Opened while prefs is still open on the same file, so this second reader sees what was
    // committed and not the state of the first object.
    Preferences reopened(PrefsPath(), m_log.Hook());
    EXPECT_EQ(reopened.GetLoginId(), "NEW");
    EXPECT_FALSE(reopened.HasKey("PTNBUG"));
    EXPECT_FALSE(reopened.GetBool("KeyFirst", true));
    EXPECT_TRUE(m_log.entries.empty());
}

TEST_F(PreferencesTest, NeitherLoginIdentifierIsDescribed) {
    Preferences prefs(PrefsPath(), m_log.Hook());
    ASSERT_TRUE(prefs.SetLoginId("SECRET1"));
    ASSERT_TRUE(prefs.SetPendingLoginId("SECRET2"));
    ASSERT_TRUE(prefs.SetString("KeyHardId", "token"));
    // DescribeValue gives no value for either identifier although both are stored, while an
    // ordinary entry is described as its text. The pending identifier can still be read through
    // its own getter.
    EXPECT_FALSE(prefs.DescribeValue(Preferences::LOGIN_ID_KEY));
    EXPECT_FALSE(prefs.DescribeValue(Preferences::PENDING_LOGIN_ID_KEY));
    EXPECT_EQ(prefs.DescribeValue("KeyHardId"), "token");
    EXPECT_EQ(prefs.GetPendingLoginId(), "SECRET2");
}

}  // namespace
}  // namespace dg
