/*
 * Runs the art library over a temporary folder holding a manifest, good pictures and several kinds
 * of bad ones. The fixture builds the folder and a software renderer drawing into a small surface;
 * each test then constructs the library with a callback that collects its messages in the shared
 * log. The manifest is judged at construction, while a listed file is judged at its first lookup,
 * so the tests check or clear the log between those two stages.
 */
#include <SDL.h>
#ifdef DG_HAVE_SDL2_IMAGE
#include <SDL_image.h>
#endif
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/frontend/ArtLibrary.h"

namespace dg {
namespace {

namespace fs = std::filesystem;

// An art folder of its own and a software renderer, which needs no display.
class ArtLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder,
        // and the removal clears what an earlier process with the same id may have left.
        base = fs::temp_directory_path() / ("dg-art-" + std::to_string(getpid()));
        fs::remove_all(base);
        folder = base / "art";
        fs::create_directories(folder);
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(target, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    // This runs even when an assert in SetUp failed, so the renderer may still be null. It goes
    // before the surface because it draws into it.
    void TearDown() override {
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        SDL_FreeSurface(target);
        fs::remove_all(base);
    }
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // next line runs.
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    // The caller owns the surface and must free it.
    static SDL_Surface* Picture(int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xff00ff00u);
        return s;
    }

    fs::path base;  // the art folder and, beside it, a file it must not reach
    fs::path folder;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<std::string> log;
};

TEST_F(ArtLibraryTest, ListedFilesLoadOnceAndEverythingElseFallsBackWithOneLogLine) {
    // Width and height differ so that swapping them would fail the size checks below.
    SDL_Surface* bmp = Picture(12, 8);
    ASSERT_EQ(SDL_SaveBMP(bmp, (folder / "wide.bmp").c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(bmp);
    std::string manifest =
        "wide\twide.bmp\t32\n"
        "missing\tnot-there.bmp\n"
        "broken\tbroken.bmp\n"
        "escapes\t../outside.bmp\n"
        "linked\tlinked.bmp\n";
#ifdef DG_HAVE_SDL2_IMAGE
    SDL_Surface* png = Picture(5, 7);
    ASSERT_EQ(IMG_SavePNG(png, (folder / "tall.png").c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(png);
    manifest += "tall\ttall.png\n";
#endif
    Write("manifest.tsv", manifest);
    Write("broken.bmp", "BM not really a picture");
    // The name climbs out of the art folder into its parent. The file has to exist, so that the
    // link to it is refused for where it leads and not for a missing target.
    Write("../outside.bmp", "x");
    fs::create_symlink(base / "outside.bmp", folder / "linked.bmp");

    ArtLibrary art(*renderer, folder, [this](const std::string& line) { log.push_back(line); });
    ASSERT_EQ(log.size(), 1u);  // the manifest's own refusal, at once
    EXPECT_NE(log[0].find("line 4"), std::string::npos) << log[0];

    const ArtLibrary::Art* wide = art.Find("wide");
    ASSERT_NE(wide, nullptr);
    EXPECT_NE(wide->texture, nullptr);
    EXPECT_EQ(wide->width, 12);
    EXPECT_EQ(wide->height, 8);
    EXPECT_EQ(wide->pixelsPerUnit, 32.0f);
    EXPECT_EQ(art.Find("wide"), wide);  // kept, not loaded again
#ifdef DG_HAVE_SDL2_IMAGE
    const ArtLibrary::Art* tall = art.Find("tall");
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(tall->width, 5);
    EXPECT_EQ(tall->height, 7);
    EXPECT_EQ(tall->pixelsPerUnit, ArtManifest::DEFAULT_PIXELS_PER_UNIT);
#endif

    const struct {
        const char* key;
        const char* says;
    } fallBacks[] = {
        {"missing", "no such file"},
        {"broken", "does not load"},
        {"linked", "outside"},
    };
    for (const auto& f : fallBacks) {
        log.clear();
        EXPECT_EQ(art.Find(f.key), nullptr) << f.key;
        EXPECT_EQ(art.Find(f.key), nullptr) << f.key;
        ASSERT_EQ(log.size(), 1u) << f.key;  // once, however often it is drawn
        EXPECT_NE(log[0].find(f.says), std::string::npos) << log[0];
    }
    log.clear();
    // The manifest refused this line at construction, so the key counts as unlisted and the lookup
    // adds no second message.
    EXPECT_EQ(art.Find("escapes"), nullptr);
    EXPECT_EQ(art.Find("never/listed"), nullptr);
    EXPECT_EQ(art.Find(""), nullptr);
    EXPECT_TRUE(log.empty());  // not listed: the placeholder, as for every sprite without art
}

TEST_F(ArtLibraryTest, NoManifestMeansNoArtAndNoComplaint) {
    ArtLibrary art(*renderer, folder / "nothing-here",
                   [this](const std::string& line) { log.push_back(line); });
    EXPECT_EQ(art.Manifest().Size(), 0u);
    EXPECT_EQ(art.Find("ui/back"), nullptr);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace dg
