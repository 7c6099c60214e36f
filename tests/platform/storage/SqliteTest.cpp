#include "platform/storage/Sqlite.h"

#include <gtest/gtest.h>

#include "platform/storage/StorageTestSupport.h"

namespace dg {
namespace {

// Every database the game opens, its own or one it only inspects, runs with trusted_schema off, so
// that views and triggers stored in a file cannot call functions with side effects.
TEST(SqliteTest, EveryConnectionHasTrustedSchemaOff) {
    test::TempDir dir;
    for (const std::string& path : {(dir / "a.db").string(), std::string(":memory:")}) {
        sqlite::Database db;
        ASSERT_TRUE(db.Open(path)) << db.LastError();
        auto s = db.Prepare("PRAGMA trusted_schema");
        ASSERT_TRUE(s.Step());
        EXPECT_EQ(s.Int(0), 0) << path;
    }
}

}  // namespace
}  // namespace dg
