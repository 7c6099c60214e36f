#include "platform/GamePlatform.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/Platform.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/storage/AppPaths.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"

namespace dg {
namespace {

class GamePlatformTest : public ::testing::Test {
protected:
    test::TempDir m_dir;
    MainThreadQueue m_queue;
};

// Each game trusts what it read, so a second one on the same folder would write over the first one's
// changes: it is refused while the first lives, and the folder is free again once the first is gone.
TEST_F(GamePlatformTest, OneGameAtATimeOnADataFolder) {
    auto first = std::make_unique<GamePlatform>(m_queue, m_dir.Path());
    ASSERT_TRUE(first->Ok()) << first->Error();
    ASSERT_TRUE(first->Save().SetInt("KeyGold", 500));

    GamePlatform second(m_queue, m_dir.Path());
    EXPECT_FALSE(second.Ok());
    EXPECT_EQ(second.Error(), "the game is already running on the data folder " + m_dir.Path().string());
    EXPECT_EQ(first->Save().GetInt("KeyGold", 0), 500) << "the first game is untouched";

    first.reset();
    GamePlatform third(m_queue, m_dir.Path());
    ASSERT_TRUE(third.Ok()) << third.Error();
    EXPECT_EQ(third.Save().GetInt("KeyGold", 0), 500);
}

// A data file that is a link is refused when the game starts, before any scene reads or writes it.
TEST_F(GamePlatformTest, ALinkedDataFileStopsTheStart) {
    test::TempDir outside;
    const auto link = AppPaths(m_dir.Path()).PreferencesPath();
    ASSERT_EQ(::symlink((outside / "elsewhere").c_str(), link.c_str()), 0);
    GamePlatform platform(m_queue, m_dir.Path());
    EXPECT_FALSE(platform.Ok());
    EXPECT_EQ(platform.Error(),
              link.string() + " is a symbolic link; the game follows no links in its data folder");
    EXPECT_FALSE(std::filesystem::exists(outside / "elsewhere"));
}

// The save, the preferences and the backend's database are all owner-only, and so is the folder.
TEST_F(GamePlatformTest, EveryFileOfTheFolderIsOwnerOnly) {
    ASSERT_EQ(::chmod(m_dir.Path().c_str(), 0755), 0);
    {
        test::OpenUmask umask;
        GamePlatform platform(m_queue, m_dir.Path());
        ASSERT_TRUE(platform.Ok()) << platform.Error();
        ASSERT_TRUE(platform.Save().SetInt("KeyGold", 1));
        ASSERT_TRUE(platform.Prefs().SetLoginId("SECRET01"));
    }
    const AppPaths paths(m_dir.Path());
    for (const auto& p : {paths.SaveFilePath(), paths.PreferencesPath(), paths.BackendDatabasePath()}) {
        EXPECT_EQ(test::FileMode(p), 0600u) << p;
    }
    EXPECT_EQ(test::FileMode(m_dir.Path()), 0700u);
}

// Every secret of the game comes from the cryptographic source and from nowhere else, so without it
// the game refuses to start, saying why, and sets nothing up; with it, it starts.
TEST_F(GamePlatformTest, NoCryptographicSourceNoStart) {
    {
        GamePlatform platform(m_queue, m_dir / "game", [] { return false; });
        EXPECT_FALSE(platform.Ok());
        EXPECT_EQ(platform.Error(), GamePlatform::NO_SECURE_SOURCE);
        EXPECT_FALSE(Platform::Installed());
        EXPECT_FALSE(std::filesystem::exists(m_dir / "game"));
    }
    GamePlatform platform(m_queue, m_dir / "game");
    EXPECT_TRUE(platform.Ok()) << platform.Error();
    EXPECT_TRUE(Platform::Installed());
}

}  // namespace
}  // namespace dg
