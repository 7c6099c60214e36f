#include "platform/storage/OwnerOnlyFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/storage/AppPaths.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"

namespace dg {
namespace {

using test::DiagnosticLog;
using test::FileMode;
using test::OpenUmask;
using test::TempDir;

std::string Text(const std::filesystem::path& path) {
    const auto bytes = test::ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

class OwnerOnlyFileTest : public ::testing::Test {
protected:
    TempDir m_data;     // the game's data folder
    TempDir m_outside;  // somewhere a link could point
    DiagnosticLog m_log;
    OpenUmask m_umask;
};

// A dangling link must not create its target, outside the folder, with the login identifier in it.
TEST_F(OwnerOnlyFileTest, ADanglingLinkAtThePreferencesCreatesNothingAndStoresNothing) {
    const auto target = m_outside / "stolen.sqlite";
    ASSERT_EQ(::symlink(target.c_str(), (m_data / "preferences.sqlite").c_str()), 0);
    Preferences prefs(m_data / "preferences.sqlite", m_log.Hook());
    EXPECT_FALSE(prefs.SetLoginId("SECRET01"));
    EXPECT_EQ(prefs.GetLoginId(), "");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(target)));
    ASSERT_GE(m_log.Count(StorageDiagnostic::Kind::OpenFailed), 1);
    EXPECT_NE(m_log.entries.front().message.find("is a symbolic link"), std::string::npos);
}

// A link to an existing file must not change that file's mode or bytes.
TEST_F(OwnerOnlyFileTest, ALinkToAnExistingFileLeavesThatFileAsItWas) {
    for (const char* name : {"preferences.sqlite", "save.sqlite"}) {
        SCOPED_TRACE(name);
        const auto target = m_outside / (std::string(name) + ".other");
        test::WriteFileBytes(target, {'k', 'e', 'e', 'p'});
        ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
        ASSERT_EQ(::symlink(target.c_str(), (m_data / name).c_str()), 0);
        if (std::string(name) == "save.sqlite") {
            SaveFile save(m_data / name, m_log.Hook());
            EXPECT_FALSE(save.SetInt("KeyGold", 5));
            EXPECT_EQ(save.GetInt("KeyGold", -1), -1);
        } else {
            Preferences prefs(m_data / name, m_log.Hook());
            EXPECT_FALSE(prefs.SetLoginId("SECRET01"));
        }
        EXPECT_EQ(FileMode(target), 0644u);
        EXPECT_EQ(Text(target), "keep");
        EXPECT_TRUE(std::filesystem::is_symlink(m_data / name)) << "nothing was put in the link's place";
    }
}

// The save is made owner-only like the preferences, and one left readable by others is tightened.
TEST_F(OwnerOnlyFileTest, TheSaveIsOwnerOnlyFromItsFirstWriteAndAfterEveryOpen) {
    const auto path = m_data / "save.sqlite";
    {
        SaveFile save(path, m_log.Hook());
        ASSERT_TRUE(save.SetInt("KeyGold", 100));
        EXPECT_EQ(FileMode(path), 0600u);
        EXPECT_EQ(FileMode(path.string() + "-wal"), 0600u);
        EXPECT_EQ(FileMode(path.string() + "-shm"), 0600u);
    }
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    SaveFile save(path, m_log.Hook());
    EXPECT_EQ(save.GetInt("KeyGold", 0), 100);
    EXPECT_EQ(FileMode(path), 0600u);
    EXPECT_TRUE(m_log.entries.empty());
}

// A FIFO or a folder under a store's name is refused at once instead of blocking or being replaced.
TEST_F(OwnerOnlyFileTest, AnythingButARegularFileIsRefusedAndKept) {
    ASSERT_EQ(::mkfifo((m_data / "save.sqlite").c_str(), 0600), 0);
    std::filesystem::create_directory(m_data / "preferences.sqlite");
    SaveFile save(m_data / "save.sqlite", m_log.Hook());
    EXPECT_FALSE(save.SetInt("KeyGold", 5));
    Preferences prefs(m_data / "preferences.sqlite", m_log.Hook());
    EXPECT_FALSE(prefs.SetBool("KeyFirst", false));
    EXPECT_TRUE(std::filesystem::is_fifo(m_data / "save.sqlite"));
    EXPECT_TRUE(std::filesystem::is_directory(m_data / "preferences.sqlite"));
    EXPECT_EQ(OwnerOnlyFile::Problem(m_data / "save.sqlite"),
              (m_data / "save.sqlite").string() + " is not a regular file");

    // A linked journal is refused as the file itself would be.
    ASSERT_EQ(::symlink((m_outside / "wal").c_str(), (m_data / "other.sqlite-wal").c_str()), 0);
    std::string error;
    EXPECT_FALSE(OwnerOnlyFile::Prepare(m_data / "other.sqlite", true, error));
    EXPECT_NE(error.find("other.sqlite-wal is a symbolic link"), std::string::npos) << error;
}

// The data folder itself: made owner-only, and tightened when it exists with access for others.
TEST_F(OwnerOnlyFileTest, AnOpenDataFolderIsTightenedAndASharedOneRefused) {
    const auto dir = m_outside / "dungeon-guild";
    std::filesystem::create_directory(dir);
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(m_outside.Path().c_str(), 0755), 0);
    std::string error;
    EXPECT_TRUE(AppPaths(dir).CreateDataDir(&error)) << error;
    EXPECT_EQ(FileMode(dir), 0700u);
    EXPECT_EQ(FileMode(m_outside.Path()), 0755u) << "only the data folder, never its parents";

    const auto shared = m_outside / "shared";
    std::filesystem::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    EXPECT_FALSE(AppPaths(shared).CreateDataDir(&error));
    EXPECT_NE(error.find("is a shared folder"), std::string::npos) << error;
    EXPECT_EQ(FileMode(shared), 01777u);
}

}  // namespace
}  // namespace dg
