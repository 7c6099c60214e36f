/*
 * Checks what the store accepts, writes and keeps on disk, both through BackendStore itself and
 * through a LocalBackend on top of it. Tests that use the fixture's database reset m_backend
 * first, so that the file is closed before a second store or a plain sqlite::Database opens the
 * same path. The refusal tests build their own files in m_dir, try to open them and then compare
 * the bytes with what was there before. Calls on the store answer directly, while those on a
 * LocalBackend need the queue drained before their answer can be read.
 */
#include "platform/backend/BackendStore.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "platform/backend/BackendTestFixture.h"
#include "platform/storage/Sqlite.h"
#include "platform/storage/StorageTestSupport.h"

namespace dg::testing {
namespace {

using StoreTest = BackendTest;

// A file that cannot be opened gives an empty string, because the iterator of a failed stream
// equals the end at once. Callers can therefore add files that may not exist, such as the
// write-ahead log after a clean close.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(StoreTest, LoginIdentifiersAreNeverStoredInTheClear) {
    const std::string secret = "Q7KY9D7DP7NN0RHF";
    Login(secret);
    m_backend.reset();  // closes the database, folding the log into the file
    std::string everything = ReadAll(DbPath());
    // Rows can live in the log rather than in the main file, so whatever is left of the side files
    // is searched too.
    for (const char* suffix : {"-wal", "-shm"}) {
        everything += ReadAll(DbPath() + suffix);
    }
    EXPECT_EQ(everything.find(secret), std::string::npos);

    // ... yet the id still logs in to the same account.
    BackendStore store;
    ASSERT_TRUE(store.Open(DbPath(), ""));
    EXPECT_TRUE(store.FindByCustomId(secret));
    // Only the last letter differs, L against M, so a lookup that compared less than the whole id
    // would be caught here.
    EXPECT_FALSE(store.FindByCustomId("Q7ZK2M9XW4TR8BPM"));
}

TEST_F(StoreTest, AFileThatIsNotOursIsRefusedAndLeftAlone) {
    const std::string path = (m_dir / "save.gsv").string();
    {
        // The inner scope closes the stream, so the text is on disk before the store looks at the
        // file.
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

// Another program's SQLite file is told apart before anything is written: it keeps its journal mode
// (no switch to WAL), every byte and its mode. So does a file with our tables and something more.
TEST_F(StoreTest, AForeignDatabaseIsRefusedBeforeAnyWrite) {
    // Each file is closed before its path is returned, so its bytes are settled when the test
    // reads them. The mode is set outright, since the umask would otherwise decide what the later
    // check starts from.
    const auto make = [&](const std::string& name, const std::string& sql) {
        const std::string path = (m_dir / name).string();
        sqlite::Database db;
        EXPECT_TRUE(db.Open(path) && db.Exec(sql)) << db.LastError();
        db.Close();
        ::chmod(path.c_str(), 0644);
        return path;
    };
    // Our own schema, taken from a fresh database, with a trigger added to it.
    std::string ours;
    {
        sqlite::Database db;
        ASSERT_TRUE(db.Open(DbPath(), false));
        // Indexes that SQLite makes by itself for PRIMARY KEY and UNIQUE have no SQL text. They
        // come back with their tables, so the NULL rows are left out.
        auto s = db.Prepare("SELECT sql FROM sqlite_schema WHERE sql IS NOT NULL");
        while (s.Step()) {
            // The stored statements carry no semicolon, so one is added to make a script that Exec
            // can run in one go.
            ours += s.Text(0) + ";";
        }
    }
    // The three differ in how close they come to ours: an unrelated table, a foreign application
    // id beside a table called meta, and our full schema plus a trigger. The copied schema does
    // not bring the application id along, so the last case is decided by the schema alone.
    const std::string paths[] = {
        make("notes.db", "CREATE TABLE notes(t TEXT); INSERT INTO notes VALUES('mine');"),
        make("other_app.db",
             "PRAGMA application_id = 1234; CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT);"),
        make("trapped.db",
             ours + "INSERT INTO meta VALUES('schema', '1');"
                    "CREATE TRIGGER wipe AFTER INSERT ON user_data BEGIN DELETE FROM accounts; END;"),
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        const std::string before = ReadAll(path);
        ASSERT_FALSE(before.empty());
        BackendStore store;
        EXPECT_FALSE(store.Open(path, ""));
        EXPECT_NE(store.LastError().find("not a backend database"), std::string::npos) << store.LastError();
        EXPECT_EQ(ReadAll(path), before) << "not one byte changed";
        // Byte 18 of the SQLite header is the write version: 1 for a rollback journal, 2 for WAL.
        // A switch to WAL would show here even if it were the only change.
        EXPECT_EQ(before[18], 1) << "still a rollback-journal file";
        EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0644u) << "its mode is its owner's";
    }
}

// A database of ours carries the application id; one made before the id existed, with exactly our
// schema, is recognised and stamped.
TEST_F(StoreTest, OurDatabasesCarryTheApplicationId) {
    // Opens a connection of its own on every call, so it sees what is in the file and not what a
    // store remembers. The second use below runs while the store is still open.
    const auto applicationId = [&] {
        sqlite::Database db;
        EXPECT_TRUE(db.Open(DbPath(), false));
        auto s = db.Prepare("PRAGMA application_id");
        return s.Step() ? s.Int(0) : -1;
    };
    const auto me = Login("STAMPED").playerId;
    m_backend.reset();
    EXPECT_EQ(applicationId(), BackendStore::APPLICATION_ID);

    // Zero is what SQLite reports for a file that never had an id set, so this turns the database
    // into an older one.
    ASSERT_TRUE(test::RunSql(DbPath(), "PRAGMA application_id = 0"));
    BackendStore store;
    ASSERT_TRUE(store.Open(DbPath(), "")) << store.LastError();
    EXPECT_TRUE(store.FindByPlayerId(me)) << "the older file keeps its accounts";
    EXPECT_EQ(applicationId(), BackendStore::APPLICATION_ID);
}

TEST_F(StoreTest, ABadTitleDataSeedIsReported) {
    const std::string seed = (m_dir / "seed.json").string();
    // An array instead of an object, an object whose value is a number and not a string, and text
    // that is no JSON at all.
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
    // RankMente is written here, while RankVer is left as the first opening put it. Together they
    // show that reopening neither loses a later change nor drops the seeded values.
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
