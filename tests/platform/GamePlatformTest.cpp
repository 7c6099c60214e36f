#include "platform/GamePlatform.h"

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/storage/StorageTestSupport.h"

namespace dg {
namespace {

// Every secret of the game comes from the cryptographic source and from nowhere else, so without it
// the game refuses to start, saying why, and sets nothing up; with it, it starts.
TEST(GamePlatform, NoCryptographicSourceNoStart) {
    MainThreadQueue queue;
    test::TempDir dir;
    {
        GamePlatform platform(queue, dir / "game", [] { return false; });
        EXPECT_FALSE(platform.Ok());
        EXPECT_EQ(platform.Error(), GamePlatform::NO_SECURE_SOURCE);
        EXPECT_FALSE(Platform::Installed());
        EXPECT_FALSE(std::filesystem::exists(dir / "game"));
    }
    GamePlatform platform(queue, dir / "game");
    EXPECT_TRUE(platform.Ok()) << platform.Error();
    EXPECT_TRUE(Platform::Installed());
}

}  // namespace
}  // namespace dg
