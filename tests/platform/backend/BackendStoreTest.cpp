#include "platform/backend/BackendStore.h"

#include <fstream>
#include <iterator>

#include "platform/backend/BackendTestFixture.h"

namespace dg::testing {
namespace {

using StoreTest = BackendTest;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(StoreTest, LoginIdentifiersAreNeverStoredInTheClear) {
    const std::string secret = "Q7ZK2M9XW4TR8BPL";
    Login(secret);
    m_backend.reset();  // closes the database, folding the log into the file
    std::string everything = ReadAll(DbPath());
    for (const char* suffix : {"-wal", "-shm"}) {
        everything += ReadAll(DbPath() + suffix);
    }
    EXPECT_EQ(everything.find(secret), std::string::npos);

    // ... yet the id still logs in to the same account.
    BackendStore store;
    ASSERT_TRUE(store.Open(DbPath(), ""));
    EXPECT_TRUE(store.FindByCustomId(secret));
    EXPECT_FALSE(store.FindByCustomId("Q7ZK2M9XW4TR8BPM"));
}

TEST_F(StoreTest, AFileThatIsNotOursIsRefusedAndLeftAlone) {
    const std::string path = (m_dir / "save.gsv").string();
    {
        std::ofstream out(path, std::ios::binary);
        out << "definitely not a database";
    }
    BackendStore store;
    EXPECT_FALSE(store.Open(path, ""));
    EXPECT_FALSE(store.LastError().empty());
    EXPECT_EQ(ReadAll(path), "definitely not a database");

    LocalBackend backend(m_queue);
    EXPECT_FALSE(backend.Open(path));
    Answer<LoginResult> a;
    backend.LoginWithCustomId(m_owner, "X", true, a.Ok(), a.Err());
    m_queue.Drain();
    EXPECT_EQ(a.Code(), BackendErrorCode::Internal)
        << "a backend without its database fails, it does not crash";
}

TEST_F(StoreTest, ABadTitleDataSeedIsReported) {
    const std::string seed = (m_dir / "seed.json").string();
    for (const char* text : {"[1, 2]", "{\"RankVer\": 10}", "{not json"}) {
        {
            std::ofstream out(seed, std::ios::binary | std::ios::trunc);
            out << text;
        }
        BackendStore store;
        EXPECT_FALSE(
            store.Open((m_dir / (std::string("t") + std::to_string(text[1]) + ".db")).string(), seed))
            << text;
    }
}

TEST_F(StoreTest, DataSurvivesReopening) {
    const auto me = Login("PERSIST").playerId;
    m_backend->Store().SetTitleData("RankMente", "true");
    m_backend->Store().WriteUserData(me, {{"Pena", "true"}}, UserDataPermission::Private, START_MS);
    m_backend.reset();
    BackendStore store;
    ASSERT_TRUE(store.Open(DbPath(), ""));
    EXPECT_EQ(store.TitleData()->at("RankMente"), "true");
    EXPECT_EQ(store.TitleData()->at("RankVer"), "MugenRanking11") << "seeded once, kept";
    EXPECT_EQ(store.UserData(me)->at("Pena").value, "true");
}

}  // namespace
}  // namespace dg::testing
