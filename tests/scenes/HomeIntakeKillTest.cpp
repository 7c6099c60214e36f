// The loot intake against a process killed at every write of the home start-up: the loot ends in the
// boxes exactly once, whichever write the kill follows.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/DropData.h"
#include "core/DungeonData.h"
#include "core/master/MasterStore.h"
#include "core/records/CharcterData.h"
#include "core/records/ST_GET_DATA.h"
#include "core/records/ST_GET_WPN_DATA.h"
#include "core/records/WeponData.h"
#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/storage/AppPaths.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"
#include "platform/util/Random.h"
#include "scenes/HomeScene.h"

namespace dg {
namespace {

namespace fs = std::filesystem;

constexpr int NO_KILL = -1;

// One home start-up on `dir`; with `killAfter` >= 0 the process kills itself right after that many
// writes have reached the save. Returns the writes the start-up made.
int StartHome(const fs::path& dir, int killAfter) {
    DropData::Reset();
    DungeonData::Reset();
    Random::Game().Seed(11);
    Engine engine;
    int writes = 0;
    {
        GamePlatform platform(engine.Queue(), dir);
        if (!platform.Ok()) {
            return -1;
        }
        platform.Save().SetWriteHook([&writes, killAfter] {
            if (++writes == killAfter) {
                ::raise(SIGKILL);
            }
        });
        HomeScene::Register(engine);
        if (killAfter == 0) {
            ::raise(SIGKILL);
        }
        if (engine.Scenes().LoadSceneImmediate("Rady")) {
            for (int frame = 0; frame < 30; ++frame) {
                platform.BeforeFrame();
                engine.Step(1.0 / 60.0);
                platform.AfterFrame(1.0 / 60.0);
            }
        }
        engine.DestroyScene();
        engine.Queue().Clear();
        platform.Save().SetWriteHook({});
    }
    return writes;
}

// What the intake changes, read from a closed data folder.
struct Boxes {
    std::size_t chars = 0;
    std::size_t wepons = 0;
    std::string items;
    bool pending = false;    // KeyTmpData
    bool wholeKeys = false;  // all four pending keys present

    static Boxes Read(const fs::path& dir) {
        SaveFile save(dir / AppPaths::SAVE_FILE_NAME);
        Boxes b;
        b.chars = save.GetRecords<CharcterData>("KeyChar").size();
        b.wepons = save.GetRecords<WeponData>("KeyWepn").size();
        b.items = save.DescribeValue("KeyItem").value_or("");
        b.pending = save.GetBool("KeyTmpData", false);
        b.wholeKeys = save.HasKey("KeyTmpData") && save.HasKey("KeyTmpData1") && save.HasKey("KeyTmpData2") &&
                      save.HasKey("KeyTmpData3");
        return b;
    }
};

// Runs StartHome in a child; true when the child was killed, false when it ran to its end.
bool InChild(const fs::path& dir, int killAfter, int* writes = nullptr) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return false;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const int n = StartHome(dir, killAfter);
        (void)!::write(fds[1], &n, sizeof n);
        ::_exit(0);
    }
    ::close(fds[1]);
    int n = -1;
    if (::read(fds[0], &n, sizeof n) == sizeof n && writes != nullptr) {
        *writes = n;
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(HomeIntakeKill, AKillAtAnyWriteLeavesTheLootInTheBoxesOnceOrStillPending) {
    ASSERT_TRUE(MasterStore::Load());
    test::TempDir root;
    const fs::path base = root.Path() / "base";
    fs::create_directories(base);
    // A player past the first run, with a run's loot saved as pending by the chest opening.
    ASSERT_FALSE(InChild(base, NO_KILL));
    {
        SaveFile save(base / AppPaths::SAVE_FILE_NAME);
        ASSERT_TRUE(save.GetRecords<CharcterData>("KeyChar").size() == 3u);
        save.SetBool("KeyTmpData", true);
        save.SetRecords("KeyTmpData1", std::vector<ST_GET_DATA>{{0, 9, false}, {1, 2, false}});
        save.SetRecords("KeyTmpData2", std::vector<ST_GET_WPN_DATA>{{0, 1, 1}});
        save.SetIntList("KeyTmpData3", {3, 3, 7});
    }
    const Boxes before = Boxes::Read(base);
    ASSERT_TRUE(before.pending && before.wholeKeys);

    // The outcome of an undisturbed start-up, and how many writes it makes.
    const fs::path reference = root.Path() / "reference";
    fs::copy(base, reference, fs::copy_options::recursive);
    int total = 0;
    ASSERT_FALSE(InChild(reference, NO_KILL, &total));
    const Boxes after = Boxes::Read(reference);
    ASSERT_EQ(after.chars, before.chars + 2);
    ASSERT_EQ(after.wepons, before.wepons + 1);
    ASSERT_NE(after.items, before.items);
    ASSERT_FALSE(after.pending || after.wholeKeys);
    ASSERT_GT(total, 0);

    for (int n = 0; n <= total + 1; ++n) {
        SCOPED_TRACE("killed after write " + std::to_string(n));
        const fs::path dir = root.Path() / ("kill" + std::to_string(n));
        fs::copy(base, dir, fs::copy_options::recursive);
        const bool killed = InChild(dir, n);
        EXPECT_EQ(killed, n <= total);
        const Boxes got = Boxes::Read(dir);
        const bool taken = got.chars == after.chars && got.wepons == after.wepons &&
                           got.items == after.items && !got.pending && !got.wholeKeys;
        const bool untouched = got.chars == before.chars && got.wepons == before.wepons &&
                               got.items == before.items && got.pending && got.wholeKeys;
        EXPECT_TRUE(taken || untouched) << "chars " << got.chars << " wepons " << got.wepons << " items "
                                        << got.items << " pending " << got.pending;

        // The next start-up finishes the job, once.
        ASSERT_FALSE(InChild(dir, NO_KILL));
        const Boxes next = Boxes::Read(dir);
        EXPECT_EQ(next.chars, after.chars);
        EXPECT_EQ(next.wepons, after.wepons);
        EXPECT_EQ(next.items, after.items);
        EXPECT_FALSE(next.pending || next.wholeKeys);
    }
}

}  // namespace
}  // namespace dg
