/*
 * Runs a headless app on a throwaway data folder and checks how its server clock can be moved.
 * Each test gets a fresh app, and the shift is read back through a second backend opened on the
 * same file, so the test checks what the file holds and not what the app reports.
 */
#include "app/HeadlessApp.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "platform/backend/BackendStore.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/storage/AppPaths.h"

namespace dg {
namespace {

class HeadlessAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the random suffix keep test runs at the same time out of each other's
        // folder.
        m_dir = std::filesystem::temp_directory_path() /
                ("dg_headless_" + std::to_string(::getpid()) + "_" + BackendStore::RandomHex(6));
        CommandLine options;
        options.dataDir = m_dir.string();
        m_app = std::make_unique<HeadlessApp>(options);
        ASSERT_TRUE(m_app->Ok()) << m_app->Error();
    }
    void TearDown() override {
        // The app goes first, so nothing of it is still using the folder when that is deleted.
        m_app.reset();
        std::filesystem::remove_all(m_dir);
    }

    std::int64_t OffsetMs() {
        LocalBackend backend(m_queue);
        EXPECT_TRUE(backend.Open((m_dir / AppPaths::BACKEND_FILE_NAME).string())) << backend.LastError();
        return backend.Store().ClockOffsetMs();
    }

    std::filesystem::path m_dir;
    MainThreadQueue m_queue;
    std::unique_ptr<HeadlessApp> m_app;
};

TEST_F(HeadlessAppTest, ServerClockMovesByHoursAndRefusesWhatNoClockHolds) {
    std::string error;
    ASSERT_TRUE(m_app->MoveServerClock(48.0, error)) << error;
    ASSERT_TRUE(m_app->MoveServerClock(-0.5, error)) << error;
    // Moves add up instead of replacing each other: 48 h - 0.5 h = 47.5 h, or 171,000,000 ms.
    const std::int64_t moved = 47LL * 3'600'000 + 1'800'000;
    EXPECT_EQ(OffsetMs(), moved);

    const double wild[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), 1e300, -1e300,
                           // one hour past the bound, counted from where the clock stands
                           static_cast<double>(BackendStore::MAX_CLOCK_OFFSET_MS) / 3'600'000.0 + 1.0};
    for (double hours : wild) {
        error.clear();
        EXPECT_FALSE(m_app->MoveServerClock(hours, error)) << hours;
        EXPECT_FALSE(error.empty()) << hours;
    }
    // A refused move must leave the stored shift as it was.
    EXPECT_EQ(OffsetMs(), moved);
}

}  // namespace
}  // namespace dg
