/*
 * Checks what the save store does when its file, or bytes offered for import, do not hold a usable
 * save. Maker functions each build one kind of bad file and return its bytes; the parameterized
 * tests put those bytes at the save path before opening, or hand them to ImportBytes. Opening must
 * move the bad file aside and start afresh, while a refused import must leave the current save as
 * it was. Plain tests then cover truncated, oversized and good imports and an empty file. Results
 * are read from stored values and from a log whose counts add up over every store hooked to it.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"

namespace dg {
namespace {

using test::DiagnosticLog;
using test::ReadFileBytes;
using test::RunSql;
using test::TempDir;
using test::WriteFileBytes;
using Kind = StorageDiagnostic::Kind;

// The fixed seed gives the same bytes on every run, because the standard fixes the output of
// mt19937; each draw is cut to its low 8 bits.
std::vector<std::uint8_t> RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> out(n);
    for (auto& b : out) {
        b = static_cast<std::uint8_t>(rng());
    }
    return out;
}

// Builds, in `dir`, a file of the given kind and returns its bytes.
using FileMaker = std::vector<std::uint8_t> (*)(const TempDir& dir);

std::vector<std::uint8_t> MakeRandomBytes(const TempDir&) {
    return RandomBytes(4096, 7);
}

// This is a sound SQLite database, so it can only be turned down for what it contains, not because
// SQLite fails to read it.
std::vector<std::uint8_t> MakeForeignDatabase(const TempDir& dir) {
    auto path = dir / "foreign.db";
    RunSql(path, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);");
    return ReadFileBytes(path);
}

std::vector<std::uint8_t> MakeSaveWithExtraTrigger(const TempDir& dir) {
    auto path = dir / "tampered.db";
    {
        // The inner block destroys the store before RunSql alters the file and ReadFileBytes
        // copies it, so no open connection still holds recent writes in a WAL outside the main
        // file.
        SaveFile save(path, [](const StorageDiagnostic&) {});
        save.SetInt("KeyGold", 1);
    }
    // The entries table and its row stay as the store wrote them. A check that only looked for
    // that table would accept the file, and the trigger would then empty it on the next insert.
    RunSql(path, "CREATE TRIGGER grab AFTER INSERT ON entries BEGIN DELETE FROM entries; END;");
    return ReadFileBytes(path);
}

std::vector<std::uint8_t> MakeNewerFormat(const TempDir& dir) {
    auto path = dir / "newer.db";
    {
        SaveFile save(path, [](const StorageDiagnostic&) {});
        save.SetInt("KeyGold", 1);
    }
    // SQLite stores user_version without interpreting it, and no table changes here, so this
    // number alone sets the file apart from a normal save.
    RunSql(path, "PRAGMA user_version = 2;");
    return ReadFileBytes(path);
}

std::vector<std::uint8_t> MakePreferencesFile(const TempDir& dir) {
    auto path = dir / "prefs.db";
    {
        Preferences prefs(path, [](const StorageDiagnostic&) {});
        prefs.SetBool("KeyFirst", false);
    }
    return ReadFileBytes(path);
}

std::vector<std::uint8_t> MakeSaveWithDamagedPage(const TempDir& dir) {
    auto path = dir / "damaged.db";
    {
        SaveFile save(path, [](const StorageDiagnostic&) {});
        // 300 values of 100 characters come to over 30,000 bytes, which spreads the table over
        // many 4096-byte pages and makes sure a second page exists to damage.
        save.Transact([&] {
            for (int i = 0; i < 300; ++i) {
                save.SetString("Key" + std::to_string(i), std::string(100, 'x'));
            }
            return true;
        });
    }
    std::vector<std::uint8_t> bytes = ReadFileBytes(path);
    // Scribble over the second page, a b-tree page of the entries table.
    for (std::size_t i = 4096; i < 4096 + 64 && i < bytes.size(); ++i) {
        // Only offsets 4096 to 4159 change. The first page, with the database header, stays
        // intact, so the file still looks like SQLite at its start.
        bytes[i] = 0xA5;
    }
    return bytes;
}

// The name ends up in the test's name, so it must be unique and hold only characters GoogleTest
// accepts there.
struct BadFile {
    const char* name;
    FileMaker make;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would print the struct
// as raw bytes.
void PrintTo(const BadFile& file, std::ostream* os) {
    *os << file.name;
}

// A row added here runs through both parameterized tests.
const BadFile BAD_FILES[] = {
    {"RandomBytes", MakeRandomBytes},
    {"ForeignDatabase", MakeForeignDatabase},
    {"SaveWithExtraTrigger", MakeSaveWithExtraTrigger},
    {"NewerFormat", MakeNewerFormat},
    {"PreferencesFile", MakePreferencesFile},
    {"DamagedPage", MakeSaveWithDamagedPage},
};

class SaveFileBadFileTest : public ::testing::TestWithParam<BadFile> {
protected:
    // No maker uses this file name, so a maker can build its file in the same directory without
    // touching the save under test.
    std::filesystem::path SavePath() const { return m_dir / "save.sqlite"; }

    TempDir m_dir;
    DiagnosticLog m_log;
};

TEST_P(SaveFileBadFileTest, FileThatIsNotASaveIsMovedAsideAndAFreshSaveStarts) {
    const std::vector<std::uint8_t> original = GetParam().make(m_dir);
    ASSERT_FALSE(original.empty());
    WriteFileBytes(SavePath(), original);
    {
        SaveFile save(SavePath(), m_log.Hook());
        // Some makers store 1 under KeyGold, so getting the default 100 shows that nothing was
        // read from the bad file.
        EXPECT_EQ(save.GetInt("KeyGold", 100), 100);
        EXPECT_EQ(m_log.Count(Kind::MovedAside), 1);
        EXPECT_EQ(ReadFileBytes(SavePath().string() + ".corrupt-1"), original) << "kept byte for byte";
        ASSERT_TRUE(save.SetInt("KeyGold", 3));
    }
    // This open shares the log with the first one, so a count that stays at 1 means it moved
    // nothing aside.
    SaveFile save(SavePath(), m_log.Hook());
    EXPECT_EQ(save.GetInt("KeyGold", 0), 3);
    EXPECT_EQ(m_log.Count(Kind::MovedAside), 1) << "the fresh save is ours";

    // A second bad file does not overwrite the first one moved aside.
    WriteFileBytes(SavePath(), original);
    SaveFile again(SavePath(), m_log.Hook());
    EXPECT_FALSE(again.HasKey("KeyGold"));
    EXPECT_EQ(ReadFileBytes(SavePath().string() + ".corrupt-1"), original);
    EXPECT_EQ(ReadFileBytes(SavePath().string() + ".corrupt-2"), original);
}

TEST_P(SaveFileBadFileTest, ImportOfBytesThatAreNotASaveIsRefusedAndTheSaveStays) {
    std::vector<std::uint8_t> bytes = GetParam().make(m_dir);
    SaveFile save(SavePath(), m_log.Hook());
    ASSERT_TRUE(save.SetInt("KeyGold", 77));
    ASSERT_TRUE(save.SetString("KeyName", "わがギルド"));

    EXPECT_FALSE(save.ImportBytes(bytes));
    EXPECT_EQ(m_log.Count(Kind::ImportRefused), 1);
    // 77 differs from the 1 some makers store, so a partly applied import would show here.
    EXPECT_EQ(save.GetInt("KeyGold", 0), 77);
    ASSERT_TRUE(save.SetInt("KeyJemCoin", 4)) << "the save stays writable";
    EXPECT_FALSE(std::filesystem::exists(SavePath().string() + ".import")) << "no staged copy is left";

    // A second store reads from the file, so these checks do not rest on anything the first object
    // holds in memory.
    SaveFile reopened(SavePath(), m_log.Hook());
    EXPECT_EQ(reopened.GetInt("KeyGold", 0), 77);
    EXPECT_EQ(reopened.GetString("KeyName", ""), "わがギルド");
    EXPECT_EQ(reopened.GetInt("KeyJemCoin", 0), 4);
    EXPECT_EQ(m_log.Count(Kind::MovedAside), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, SaveFileBadFileTest, ::testing::ValuesIn(BAD_FILES),
                         [](const auto& info) { return std::string(info.param.name); });

// TEST_F cannot run on a parameterized fixture, so a plain one repeats the same members.
class SaveFileImportTest : public ::testing::Test {
protected:
    std::filesystem::path SavePath() const { return m_dir / "save.sqlite"; }

    TempDir m_dir;
    DiagnosticLog m_log;
};

TEST_F(SaveFileImportTest, EmptyOrTruncatedBytesAreRefused) {
    SaveFile source(m_dir / "other.sqlite", m_log.Hook());
    ASSERT_TRUE(source.SetInt("KeyGold", 1));
    std::vector<std::uint8_t> good = *source.ReadBytes();
    // Guards the slice below, which would run past the end of a shorter vector.
    ASSERT_GT(good.size(), 100u);

    SaveFile save(SavePath(), m_log.Hook());
    ASSERT_TRUE(save.SetInt("KeyGold", 5));
    const std::vector<std::vector<std::uint8_t>> inputs = {
        {}, std::vector<std::uint8_t>(good.begin(), good.begin() + 100),  // the header alone
    };
    for (const auto& bytes : inputs) {
        EXPECT_FALSE(save.ImportBytes(bytes)) << bytes.size() << " bytes";
        EXPECT_EQ(save.GetInt("KeyGold", 0), 5);
    }
    // One refusal for each of the two inputs.
    EXPECT_EQ(m_log.Count(Kind::ImportRefused), 2);
}

// SQLite reads past trailing bytes, so a sound save padded to any size would pass every check: the size
// is capped first, before a byte is staged.
TEST_F(SaveFileImportTest, AnImportPastTheLimitIsRefusedBeforeAnythingIsWritten) {
    SaveFile source(m_dir / "other.sqlite", m_log.Hook());
    ASSERT_TRUE(source.SetInt("KeyGold", 999));
    const std::vector<std::uint8_t> good = *source.ReadBytes();

    SaveFile save(SavePath(), m_log.Hook());
    ASSERT_TRUE(save.SetInt("KeyGold", 5));
    std::vector<std::uint8_t> padded = good;
    // One byte over the limit, 16777216 + 1. The expected message spells out both numbers, so it
    // has to change together with the constant.
    padded.resize(SaveFile::DEFAULT_MAX_IMPORT_BYTES + 1, 0);
    EXPECT_FALSE(save.ImportBytes(padded));
    ASSERT_EQ(m_log.Count(Kind::ImportRefused), 1);
    EXPECT_NE(m_log.entries.back().message.find("16777217 bytes, more than the 16777216 taken in"),
              std::string::npos)
        << m_log.entries.back().message;
    EXPECT_FALSE(std::filesystem::exists(SavePath().string() + ".import"));
    EXPECT_EQ(save.GetInt("KeyGold", 0), 5);

    // The limit is a setting, and padding up to it is still a save.
    save.SetMaxImportBytes(good.size() + 4096);
    // Shrinking keeps the good bytes at the front: one byte over the new limit is refused, then
    // exactly the limit is accepted.
    padded.resize(good.size() + 4097);
    EXPECT_FALSE(save.ImportBytes(padded));
    padded.resize(good.size() + 4096);
    EXPECT_TRUE(save.ImportBytes(padded));
    EXPECT_EQ(save.GetInt("KeyGold", 0), 999);
}

TEST_F(SaveFileImportTest, ImportOfASaveReplacesTheCurrentOne) {
    SaveFile source(m_dir / "other.sqlite", m_log.Hook());
    ASSERT_TRUE(source.SetInt("KeyGold", 12345));
    ASSERT_TRUE(source.SetStringGrid("KeyParty", {{"p1", std::nullopt}}));
    std::optional<std::vector<std::uint8_t>> bytes = source.ReadBytes();
    ASSERT_TRUE(bytes.has_value());

    SaveFile save(SavePath(), m_log.Hook());
    ASSERT_TRUE(save.SetInt("KeyGold", 1));
    ASSERT_TRUE(save.SetBool("KeyOnlyHere", true));
    ASSERT_TRUE(save.ImportBytes(*bytes));
    EXPECT_TRUE(m_log.entries.empty());

    // Runs on the importing object and again on a reopened one, so both the live state and the
    // file must have switched.
    auto check = [](SaveFile& s) {
        EXPECT_EQ(s.GetInt("KeyGold", 0), 12345);
        EXPECT_EQ(s.GetStringGrid("KeyParty", {}), (StringGrid{{"p1", std::nullopt}}));
        EXPECT_FALSE(s.HasKey("KeyOnlyHere")) << "nothing of the replaced save survives";
    };
    check(save);
    ASSERT_TRUE(save.SetInt("KeyJemCoin", 0)) << "the imported save is written to from here on";
    SaveFile reopened(SavePath(), m_log.Hook());
    check(reopened);
    EXPECT_EQ(reopened.GetInt("KeyJemCoin", -1), 0);
    EXPECT_FALSE(std::filesystem::exists(SavePath().string() + ".import"));
    EXPECT_TRUE(m_log.entries.empty());
}

// SQLite treats a zero-length file as a new, empty database, so there is nothing to move aside or
// report.
TEST(SaveFileOpen, EmptyFileIsAdoptedAsANewSave) {
    TempDir dir;
    DiagnosticLog log;
    WriteFileBytes(dir / "save.sqlite", {});
    SaveFile save(dir / "save.sqlite", log.Hook());
    ASSERT_TRUE(save.SetInt("KeyGold", 1));
    EXPECT_EQ(save.GetInt("KeyGold", 0), 1);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "save.sqlite.corrupt-1"));
}

}  // namespace
}  // namespace dg
