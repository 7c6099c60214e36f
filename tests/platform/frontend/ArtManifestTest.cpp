/*
 * Checks the two stages that decide which file a sprite key may name: parsing the manifest text,
 * then resolving a name against the folder on disk. The manifest tests work on a string alone and
 * refuse bad names by their spelling. The path tests build real folders and symbolic links, since
 * only the disk shows where a link leads.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/frontend/ArtManifest.h"
#include "platform/frontend/ContainedPath.h"

namespace dg {
namespace {

namespace fs = std::filesystem;

TEST(ArtManifestTest, KeepsUsableLinesAndRefusesTheRestWithTheirLineNumbers) {
    const ArtManifest manifest = ArtManifest::Parse(
        "# sprite\tfile\tpixels per unit\n"
        "\n"
        "ui/back\tui/back.png\n"
        "chara/girl\tchara/girl.bmp\t64\r\n"
        "abs\t/etc/passwd\n"
        "up\t../secret.png\n"
        "deep\tui/../../secret.png\n"
        "slash\tui\\back.png\n"
        "nofile\n"
        "many\ta.png\t1\t2\n"
        "\tnokey.png\n"
        "zero\tz.png\t0\n"
        "word\tw.png\tbig\n"
        "inf\ti.png\tinf\n"
        "ui/back\tother.png\n");
    EXPECT_EQ(manifest.Size(), 2u);
    ASSERT_NE(manifest.Find("ui/back"), nullptr);
    EXPECT_EQ(manifest.Find("ui/back")->file, "ui/back.png");  // the first line of a key holds
    EXPECT_EQ(manifest.Find("ui/back")->pixelsPerUnit, ArtManifest::DEFAULT_PIXELS_PER_UNIT);
    ASSERT_NE(manifest.Find("chara/girl"), nullptr);
    EXPECT_EQ(manifest.Find("chara/girl")->file, "chara/girl.bmp");
    // This line ends in a carriage return and a newline, and the number must still parse as 64.
    EXPECT_EQ(manifest.Find("chara/girl")->pixelsPerUnit, 64.0f);

    const struct {
        int line;
        const char* says;
    } refused[] = {
        {5, "absolute"},
        {6, "\"..\""},
        {7, "\"..\""},
        {8, "backslash"},
        {9, "separated by tabs"},
        {10, "separated by tabs"},
        {11, "no sprite key"},
        {12, "positive"},
        {13, "positive"},
        {14, "positive"},
        {15, "listed already"},
    };
    // A fatal check, because the loop below indexes the errors by the table's positions.
    ASSERT_EQ(manifest.Errors().size(), std::size(refused));
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        const std::string& error = manifest.Errors()[i];
        EXPECT_EQ(error.rfind("manifest.tsv line " + std::to_string(refused[i].line) + ":", 0), 0u) << error;
        EXPECT_NE(error.find(refused[i].says), std::string::npos) << error;
    }
    EXPECT_EQ(manifest.Find("abs"), nullptr);
    EXPECT_EQ(manifest.Find("zero"), nullptr);
}

class ContainedPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = fs::temp_directory_path() / ("dg-contained-" + std::to_string(getpid()));
        fs::remove_all(base);
        fs::create_directories(base / "art" / "ui");
        // The path of this folder begins with the same characters as that of the art folder, so a
        // check that compares plain string prefixes would wrongly let it pass.
        fs::create_directories(base / "art-other");
        std::ofstream(base / "art" / "ui" / "back.png") << "x";
        std::ofstream(base / "art-other" / "x.png") << "x";
        std::ofstream(base / "secret.png") << "x";
        // Three links: one to a file outside, one to a file inside, and one to the neighbouring
        // folder. All their targets exist, so a refusal can't come from a dangling link.
        fs::create_symlink(base / "secret.png", base / "art" / "out.png");
        fs::create_symlink(base / "art" / "ui" / "back.png", base / "art" / "in.png");
        fs::create_symlink(base / "art-other", base / "art" / "sibling");
    }
    void TearDown() override { fs::remove_all(base); }
    fs::path base;
};

TEST_F(ContainedPathTest, OnlyFilesInsideTheFolderResolveWhateverTheLinksSay) {
    const struct {
        const char* name;
        bool found;
        const char* why;  // the reason when it is refused, empty when it is simply not there
    } cases[] = {
        {"ui/back.png", true, ""},
        {"./ui/back.png", true, ""},
        {"in.png", true, ""},  // a link that stays inside is followed
        {"out.png", false, "outside"},
        {"sibling/x.png", false, "outside"},  // a folder whose name merely starts like ours
        {"ui", false, "regular"},
        {"missing.png", false, ""},
        {"../secret.png", false, "\"..\""},
        {"/etc/hostname", false, "absolute"},
    };
    for (const auto& c : cases) {
        std::string why;
        const auto file = ContainedPath::Resolve(base / "art", c.name, why);
        EXPECT_EQ(file.has_value(), c.found) << c.name;
        if (c.found && file) {
            // All names that resolve lead to the same file. The expected path is made canonical
            // too, because the temporary directory may itself be reached through a link.
            EXPECT_EQ(*file, fs::canonical(base / "art" / "ui" / "back.png")) << c.name;
        }
        // A missing file gives no result and no reason, which sets it apart from a name that is
        // refused.
        if (*c.why == '\0') {
            EXPECT_TRUE(why.empty()) << c.name << ": " << why;
        } else {
            EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
        }
    }
}

}  // namespace
}  // namespace dg
