/*
 * Drives a Services object the way game code does, through the interface accessors, and then reads
 * the outcome through the accessors for its built-in headless implementations. Both accessors lead
 * to the same object, which is why a call made on one side shows up on the other. The second test
 * swaps in caller-owned implementations with the Use methods and then puts the defaults back.
 */
#include "platform/services/Services.h"

#include "platform/engine/MainThreadQueue.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/LinkRecorder.h"
#include "platform/services/Links.h"
#include "platform/services/MemoryClipboard.h"
#include "platform/services/NullAudioDevice.h"
#include "platform/services/ReviewPromptRecorder.h"
#include "platform/services/ScriptedKeyboard.h"
#include "platform/services/ScriptedRewardedAds.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace dg {
namespace {

TEST(Services, GameCodeReachesTheHeadlessDefaultsThroughTheInterfaces) {
    MainThreadQueue queue;
    Services services(queue, std::filesystem::temp_directory_path());

    services.Clipboard().SetText("ab12cd34");
    EXPECT_EQ(services.Clipboard().GetText(), "ab12cd34");
    EXPECT_EQ(services.MemoryClip().SetCount(), 1);

    // The subject and body are percent-encoded byte by byte: the two characters of the subject are
    // six UTF-8 bytes, and the space becomes %20, not a plus sign.
    services.Links().OpenUrl(BuildMailLink("support@example.com", "件名", "a b"));
    EXPECT_EQ(services.OpenedLinks().Last(),
              "mailto:support@example.com?subject=%E4%BB%B6%E5%90%8D&body=a%20b");

    services.Keyboard().Open("");
    services.ScriptedKeys().Type("name");
    services.ScriptedKeys().Submit();
    EXPECT_TRUE(services.Keyboard().IsDone());
    EXPECT_EQ(services.Keyboard().Text(), "name");

    services.Analytics().LogAppOpen();
    EXPECT_EQ(services.AnalyticsLog().Events().size(), 1u);

    EXPECT_EQ(&services.Audio(), &services.NullAudio());
    EXPECT_EQ(&services.Ads(), &services.ScriptedAds());
    EXPECT_EQ(&services.Review(), &services.ReviewRecorder());
    EXPECT_EQ(services.Device().AppVersion(), "1.0.0");
}

TEST(Services, ATestCanPutItsOwnImplementationInAndTakeItOut) {
    MainThreadQueue queue;
    Services services(queue, std::filesystem::temp_directory_path());
    LinkRecorder mine;
    services.UseLinks(&mine);
    services.Links().OpenUrl("https://example.com/");
    EXPECT_EQ(mine.Opened().size(), 1u);
    // The default recorder stays empty, so the call went to the replacement instead of to both.
    EXPECT_TRUE(services.OpenedLinks().Opened().empty());

    NullAudioDevice otherAudio(queue);
    services.UseAudio(&otherAudio);
    EXPECT_EQ(&services.Audio(), &otherAudio);

    // A null pointer selects the default again. The replacements are declared after services and
    // are destroyed before it, so they are taken out first.
    services.UseLinks(nullptr);
    services.UseAudio(nullptr);
    EXPECT_EQ(&services.Links(), &services.OpenedLinks());
    EXPECT_EQ(&services.Audio(), &services.NullAudio());
}

}  // namespace
}  // namespace dg
