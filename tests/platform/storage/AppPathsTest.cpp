/*
 * Checks how the data folder is chosen, which file paths follow from it, and how it is created on
 * disk. The choice is tested as a table of settings passed to Resolve with a lookup function, so
 * the real environment of the process plays no part. Creation runs against a temporary folder and
 * checks the permission bits and the refusals.
 */
#include "platform/storage/AppPaths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <string>

#include "platform/storage/StorageTestSupport.h"

namespace dg {
namespace {

struct PathCase {
    const char* name;
    // An empty string means that no folder was given, and the choice falls through to the
    // environment.
    const char* explicitDir;
    std::map<std::string, std::string> env;
    const char* expected;  // null: no folder can be told
};

TEST(AppPaths, PicksTheFirstGivenSettingInOrder) {
    const std::map<std::string, std::string> all = {
        {"DG_DATA_HOME", "/data/dg"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
    const std::vector<PathCase> cases = {
        {"explicit folder first", "/opt/run/", all, "/opt/run"},
        {"then DG_DATA_HOME", "", all, "/data/dg"},
        {"then XDG_DATA_HOME", "", {{"XDG_DATA_HOME", "/xdg/"}, {"HOME", "/home/p"}}, "/xdg/dungeon-guild"},
        {"empty values count as unset",
         "",
         {{"DG_DATA_HOME", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
         "/home/p/.local/share/dungeon-guild"},
        {"relative XDG_DATA_HOME is ignored",
         "",
         {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/p"}},
         "/home/p/.local/share/dungeon-guild"},
        {"nothing usable", "", {{"HOME", "relative"}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers like getenv, with null for an unset name. The pointer refers into the case's own
        // map, which outlives the Resolve call.
        auto env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        std::string error;
        std::optional<AppPaths> paths = AppPaths::Resolve(c.explicitDir, &error, env);
        if (!c.expected) {
            EXPECT_FALSE(paths.has_value());
            EXPECT_FALSE(error.empty());
            continue;
        }
        ASSERT_TRUE(paths.has_value()) << error;
        // A path with a trailing slash compares unequal to one without, so "/opt/run/" must have
        // lost its slash to match "/opt/run".
        EXPECT_EQ(paths->DataDir(), std::filesystem::path(c.expected));
    }
}

TEST(AppPaths, FilesLiveInsideTheDataFolder) {
    AppPaths paths("/d");
    EXPECT_EQ(paths.SaveFilePath(), std::filesystem::path("/d/save.sqlite"));
    EXPECT_EQ(paths.PreferencesPath(), std::filesystem::path("/d/preferences.sqlite"));
    EXPECT_EQ(paths.BackendDatabasePath(), std::filesystem::path("/d/backend.sqlite"));
}

TEST(AppPaths, CreatesMissingFoldersOwnerOnly) {
    test::TempDir dir;
    // Under this umask a plain mkdir with mode 0777 would give 0755, so the 0700 checked below has
    // to come from CreateDataDir. The umask belongs to the whole process and is restored
    // afterwards.
    mode_t previous = ::umask(022);
    AppPaths paths(dir / "share/dungeon-guild");
    std::string error;
    EXPECT_TRUE(paths.CreateDataDir(&error)) << error;
    EXPECT_TRUE(paths.CreateDataDir(&error)) << "an existing folder is fine";
    ::umask(previous);
    for (const auto& p : {dir / "share", dir / "share/dungeon-guild"}) {
        struct stat st {};
        ASSERT_EQ(::stat(p.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
    }

    // A regular file blocks creation both as the folder itself and as a parent of it.
    test::WriteFileBytes(dir / "file", {1});
    EXPECT_FALSE(AppPaths(dir / "file").CreateDataDir(&error));
    EXPECT_FALSE(AppPaths(dir / "file/sub").CreateDataDir(&error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace dg
