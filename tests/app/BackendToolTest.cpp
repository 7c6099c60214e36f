/*
 * Runs the operator command in-process on a database in a temporary folder, then looks at the
 * effect from the game's side through a LocalBackend, a BackendStore or a whole GamePlatform on
 * the same file. The exit codes are part of the contract checked here: 0 for success, 1 when the
 * account or player named does not exist, 2 for arguments the command refuses. Backend answers
 * arrive through the MainThreadQueue, so a test has to drain it before reading a result.
 */
#include "app/BackendTool.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/GamePlatform.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/storage/AppPaths.h"

namespace dg {
namespace {

class BackendToolTest : public ::testing::Test {
protected:
    // Process id and random part keep test runs side by side from sharing a database. Just the
    // path is set here; the file appears when a command or device first opens it.
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("dg_tool_" + std::to_string(::getpid()) + "_" + BackendStore::RandomHex(6));
        std::filesystem::create_directories(m_dir);
        m_db = (m_dir / "backend.db").string();
    }
    // Devices and stores are locals of the test bodies, so they are gone before the folder is
    // removed.
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Calls the tool as "backend --db <m_db>" followed by args and returns its exit code. Both
    // streams are emptied first, so m_out and m_err hold the text of the latest run alone.
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"backend", "--db", m_db});
        // Points into the strings of args, so it is filled after the insert above, which may move
        // them; args outlives the call.
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        m_out.str("");
        m_err.str("");
        return RunBackendTool(static_cast<int>(argv.size()), argv.data(), m_out, m_err);
    }

    // The game's side: a device logged in to the account the operator works on.
    std::unique_ptr<LocalBackend> Device(const std::string& customId) {
        auto b = std::make_unique<LocalBackend>(m_queue);
        // EXPECT instead of ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(b->Open(m_db)) << b->LastError();
        // This login creates the account if the database has none with this id, and the tool can
        // find it by that id afterwards.
        b->LoginWithCustomId(RequestOwner::Unbound(), customId, true, nullptr, nullptr);
        m_queue.Drain();
        EXPECT_TRUE(b->IsLoggedIn());
        return b;
    }

    std::filesystem::path m_dir;
    std::string m_db;
    std::ostringstream m_out, m_err;
    MainThreadQueue m_queue;
};

TEST_F(BackendToolTest, SetsOperatorFlagsTheClientCanReadButNotWrite) {
    auto device = Device("PLAYER-ONE");
    ASSERT_EQ(Run({"user-set", "PLAYER-ONE", "Pena", "true"}), 0) << m_err.str();
    // An account can be named by its custom id or by "player:" and its player id.
    ASSERT_EQ(Run({"user-set", "player:" + device->Session()->playerId, "Hoten", "-1000"}), 0) << m_err.str();

    UserDataResult seen;
    // No player id means the caller's own data, and an empty key list asks for everything, so both
    // flags come back.
    device->GetUserData(
        RequestOwner::Unbound(), std::nullopt, {}, [&](const UserDataResult& r) { seen = r; }, nullptr);
    m_queue.Drain();
    EXPECT_EQ(seen.data.at("Pena").value, "true");
    EXPECT_EQ(seen.data.at("Hoten").value, "-1000");

    ASSERT_EQ(Run({"user-list", "PLAYER-ONE"}), 0);
    EXPECT_NE(m_out.str().find("Pena = true  (private)"), std::string::npos) << m_out.str();

    // A redemption the account made shows in its listing.
    ASSERT_EQ(Run({"user-set", "PLAYER-ONE", "Pena", "false"}), 0);
    // Redeeming takes Hoten out of the account's data and leaves a record, so the listing loses
    // its "Hoten =" line and gains a "redeemed" one with the value -1000.
    device->ExecuteFunction(RequestOwner::Unbound(), std::string(LocalBackend::REDEEM_HOTEN), {}, nullptr,
                            nullptr);
    m_queue.Drain();
    ASSERT_EQ(Run({"user-list", "PLAYER-ONE"}), 0);
    EXPECT_EQ(m_out.str().find("Hoten ="), std::string::npos) << m_out.str();
    EXPECT_NE(m_out.str().find("redeemed Hoten -1000 at "), std::string::npos) << m_out.str();
    ASSERT_EQ(Run({"user-set", "PLAYER-ONE", "Pena", "true"}), 0);
    ASSERT_EQ(Run({"user-del", "PLAYER-ONE", "Pena"}), 0);
    // Reads the store directly, so a deleted key is told from one that is merely left out of an
    // answer.
    EXPECT_EQ(device->Store().UserData(device->Session()->playerId)->count("Pena"), 0u);
}

TEST_F(BackendToolTest, TitleDataAndPresents) {
    auto device = Device("PLAYER-TWO");
    ASSERT_EQ(Run({"title-set", "RankMente", "true"}), 0);
    ASSERT_EQ(Run({"title-set", "GatyaMaster", R"([{"Name":"x","SubName":"y","Pick":[],"ID":[],"Per":[]}])"}),
              0);
    ASSERT_EQ(Run({"title-del", "SPGatya"}), 0);
    auto title = device->Store().TitleData().value();
    EXPECT_EQ(title.at("RankMente"), "true");
    EXPECT_EQ(title.at("GatyaMaster").front(), '[');
    EXPECT_EQ(title.count("SPGatya"), 0u);

    // The class text holds a backslash and an n as two characters, and the tool must pass them on
    // as they are instead of making a line break.
    ASSERT_EQ(Run({"item-grant", "PLAYER-TWO", "JemPresent01", "25", "--name", "お詫び", "--class",
                   "メンテナンスのお詫び\\nです", "--expires", "2999-01-01T00:00:00Z"}),
              0)
        << m_err.str();
    // Without a count or options, a grant has one use and no expiry, as the checks on items[1]
    // show.
    ASSERT_EQ(Run({"item-grant", "PLAYER-TWO", "CharPresent"}), 0);
    InventoryResult inventory;
    device->GetInventory(
        RequestOwner::Unbound(), [&](const InventoryResult& r) { inventory = r; }, nullptr);
    m_queue.Drain();
    ASSERT_EQ(inventory.items.size(), 2u);
    EXPECT_EQ(inventory.items[0].itemId, "JemPresent01");
    EXPECT_EQ(inventory.items[0].displayName, "お詫び");
    EXPECT_EQ(inventory.items[0].itemClass, "メンテナンスのお詫び\\nです");
    EXPECT_EQ(inventory.items[0].remainingUses, 25);
    EXPECT_TRUE(inventory.items[0].expirationMs);
    EXPECT_EQ(inventory.items[1].remainingUses, 1);
    EXPECT_FALSE(inventory.items[1].expirationMs);
}

TEST_F(BackendToolTest, RankingDistancesOfOtherGuildsAndOfThePlayer) {
    auto device = Device("PLAYER-THREE");
    ASSERT_EQ(Run({"stat-post", "rival-guild", "MugenRanking11", "900", "--name", "Rival^AB"}), 0)
        << m_err.str();
    // 300 is below the stored 900 and must not replace it. The name is not given again either, yet
    // the board still shows Rival^AB.
    ASSERT_EQ(Run({"stat-post", "rival-guild", "MugenRanking11", "300"}), 0) << "the best value stays";
    ASSERT_EQ(Run({"stat-post", "player:" + device->Session()->playerId, "MugenRanking11", "1234567"}), 0)
        << m_err.str();
    LeaderboardResult board;
    device->GetLeaderboard(
        RequestOwner::Unbound(), "MugenRanking11", 0, 10, [&](const LeaderboardResult& r) { board = r; },
        nullptr);
    m_queue.Drain();
    // The board runs from the highest value down: the player's 1234567 comes before the guild's
    // 900.
    ASSERT_EQ(board.entries.size(), 2u);
    EXPECT_EQ(board.entries[0].statValue, 1234567);
    EXPECT_EQ(board.entries[0].playerId, device->Session()->playerId);
    EXPECT_EQ(board.entries[1].displayName, "Rival^AB");
    EXPECT_EQ(board.entries[1].statValue, 900);

    // A negative value, an empty statistic name and an unknown option are argument errors (2),
    // whereas a well-formed id of a player who does not exist gives 1.
    EXPECT_EQ(Run({"stat-post", "rival-guild", "MugenRanking11", "-5"}), 2);
    EXPECT_EQ(Run({"stat-post", "rival-guild", "", "5"}), 2);
    EXPECT_EQ(Run({"stat-post", "player:00000000DEADBEEF", "MugenRanking11", "5"}), 1);
    EXPECT_EQ(Run({"stat-post", "rival-guild", "MugenRanking11", "5", "--nick", "x"}), 2);
}

TEST_F(BackendToolTest, ClockOffset) {
    struct Case {
        const char* offset;
        std::int64_t ms;
    };
    // Units are d, h, m and s, and a bare number counts as seconds: 3600 becomes 3,600,000 ms. A
    // minus sign sets the clock back: -90m is -90 * 60 * 1000 = -5,400,000.
    for (const auto& c : {Case{"48h", 172'800'000}, Case{"-90m", -5'400'000}, Case{"30s", 30'000},
                          Case{"2d", 172'800'000}, Case{"3600", 3'600'000}, Case{"0", 0}}) {
        ASSERT_EQ(Run({"clock-offset", c.offset}), 0) << c.offset;
        // A separate store opened for each case reads the offset from the file, which proves it
        // was written there.
        BackendStore store;
        ASSERT_TRUE(store.Open(m_db, ""));
        EXPECT_EQ(store.ClockOffsetMs(), c.ms) << c.offset;
    }
    // No digits, an unknown unit, a fraction, an overflow and no text. 99999999999999 days come to
    // about 8.6e21 ms, beyond the 9.2e18 a 64-bit integer holds.
    for (const char* bad : {"h", "12x", "1.5h", "99999999999999d", ""}) {
        EXPECT_EQ(Run({"clock-offset", bad}), 2) << bad;
    }

    ASSERT_EQ(Run({"clock-set", "2024-01-21T00:00:00Z"}), 0) << m_err.str();
    // The last digit of the seconds is left open, because the clock runs on between setting and
    // printing.
    EXPECT_NE(m_out.str().find("2024-01-21T00:00:0"), std::string::npos) << m_out.str();
    auto device = std::make_unique<LocalBackend>(m_queue);
    ASSERT_TRUE(device->Open(m_db));
    const std::int64_t serverNow = device->ServerNowMs();
    // 1705795200000 is 2024-01-21T00:00:00Z in milliseconds since 1970. The device has not logged
    // in; opening the database is enough to get the shifted time.
    EXPECT_GE(serverNow, 1705795200000);
    EXPECT_LT(serverNow, 1705795200000 + 600'000) << "within minutes of the instant set";
    // A day the month does not have is refused, not carried over into March.
    EXPECT_EQ(Run({"clock-set", "2024-02-30T00:00:00Z"}), 2);
}

TEST_F(BackendToolTest, RefusalsAndHelp) {
    EXPECT_EQ(Run({"user-set", "NOBODY", "Pena", "true"}), 1);
    EXPECT_NE(m_err.str().find("no such account"), std::string::npos);
    EXPECT_EQ(Run({"item-grant", "NOBODY", "Jem"}), 1);
    EXPECT_EQ(Run({"frobnicate"}), 2);
    EXPECT_EQ(Run({"title-set", "OnlyKey"}), 2);
    // The returned device is dropped at once; the account stays in the database, so the two
    // refusals below concern the arguments and not a missing account.
    Device("P3");
    EXPECT_EQ(Run({"item-grant", "P3", "Jem", "0"}), 2);
    EXPECT_EQ(Run({"item-grant", "P3", "Jem", "5", "--colour", "red"}), 2);

    EXPECT_EQ(Run({"--help"}), 0);
    for (const char* command : {"title-set", "user-set", "item-grant", "clock-offset", "clock-set"}) {
        EXPECT_NE(m_out.str().find(command), std::string::npos) << command;
    }
}

// The game holds its data folder for as long as it runs; the operator command does not take that lock
// but works on the backend's database alone, through SQLite's own locking, so it can change title data
// or the clock of a game that is running, and the game reads the change on its next request.
TEST_F(BackendToolTest, WorksOnTheDatabaseOfARunningGame) {
    GamePlatform game(m_queue, m_dir / "game");
    ASSERT_TRUE(game.Ok()) << game.Error();
    game.Backend().LoginWithCustomId(RequestOwner::Unbound(), "RUNNING", true, nullptr, nullptr);
    m_queue.Drain();
    ASSERT_TRUE(game.Backend().IsLoggedIn());

    // Run reads m_db on each call, so from here on the commands go to the running game's own
    // database. Clean-up goes by m_dir and still covers it.
    m_db = AppPaths(m_dir / "game").BackendDatabasePath().string();
    ASSERT_EQ(Run({"title-set", "RankMente", "true"}), 0) << m_err.str();
    ASSERT_EQ(Run({"user-set", "RUNNING", "Pena", "true"}), 0) << m_err.str();

    // The optional stays empty if the callback does not run, so a missing answer shows up at the
    // ASSERT before the data is read.
    std::optional<TitleDataResult> title;
    game.Backend().GetTitleData(
        RequestOwner::Unbound(), {"RankMente"}, [&](const TitleDataResult& r) { title = r; }, nullptr);
    std::optional<UserDataResult> data;
    game.Backend().GetUserData(
        RequestOwner::Unbound(), std::nullopt, {"Pena"}, [&](const UserDataResult& r) { data = r; }, nullptr);
    m_queue.Drain();
    ASSERT_TRUE(title && data);
    EXPECT_EQ(title->data.at("RankMente"), "true");
    EXPECT_EQ(data->data.at("Pena").value, "true");
}

}  // namespace
}  // namespace dg
