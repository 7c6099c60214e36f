/*
 * Exercises an audio device whose clock is moved by hand: a source's position changes with the
 * seconds passed to Advance, so clip ends and loops can be worked out in numbers. Clips are
 * registered under a key with a length. Sources are made by CreateSource, given a clip and then
 * played, while asynchronous clip loads answer through the MainThreadQueue when it is drained. The
 * device also logs calls, which lets a test see what was asked of it and in which frame.
 */
#include "platform/services/NullAudioDevice.h"

#include "platform/engine/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace dg {
namespace {

constexpr const char* BGM = "Assets/30_Audio/BGM3.mp3";
constexpr const char* CLICK = "Assets/30_Audio/SE_CLICK.wav";
constexpr float FRAME = 1.0f / 60.0f;

// Gives each test a fresh device that knows two clips: BGM at 10 s, long enough not to end in
// these tests, and CLICK at 0.5 s, short enough to run out.
class NullAudioDeviceTest : public ::testing::Test {
protected:
    NullAudioDeviceTest() {
        EXPECT_TRUE(audio.RegisterClip(BGM, 10.0f));
        EXPECT_TRUE(audio.RegisterClip(CLICK, 0.5f));
    }

    // Returns a source with its clip set but not yet playing. The key must be registered, since
    // FindClip gives null for an unknown one.
    AudioSourceId SourceWith(const char* key) {
        const AudioSourceId source = audio.CreateSource();
        audio.SetClip(source, audio.FindClip(key));
        return source;
    }

    // Steps in whole frames rather than one long Advance, so the frame number in the call log
    // grows as well: 60 frames make about 1 s.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            audio.Advance(FRAME);
        }
    }

    // Declared before audio, which takes it in its constructor, and so destroyed after it.
    MainThreadQueue queue;
    NullAudioDevice audio{queue};
};

TEST_F(NullAudioDeviceTest, PositionFollowsTheReportedRealTimeAndPlayRestarts) {
    const AudioSourceId music = SourceWith(BGM);
    EXPECT_FALSE(audio.IsPlaying(music));
    RunFrames(30);
    EXPECT_EQ(audio.Time(music), 0.0f) << "a silent source does not move";

    audio.Play(music);
    EXPECT_TRUE(audio.IsPlaying(music));
    RunFrames(60);
    // Sixty additions of a rounded 1/60 need not sum to exactly 1, hence the wider tolerance than
    // after a single Advance.
    EXPECT_NEAR(audio.Time(music), 1.0f, 1e-4f);

    audio.Play(music);
    EXPECT_EQ(audio.Time(music), 0.0f) << "Play on a sounding source starts it over";
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.Advance(2.5f);
    EXPECT_NEAR(audio.Time(music), 2.5f, 1e-5f);
}

TEST_F(NullAudioDeviceTest, StopRewindsPauseKeepsThePosition) {
    const AudioSourceId music = SourceWith(BGM);
    audio.Play(music);
    audio.Advance(3.0f);

    audio.Pause(music);
    EXPECT_FALSE(audio.IsPlaying(music));
    // A paused source must ignore this second: the position reads 3 s before and after it, and the
    // next second, after UnPause, brings it to 4.
    audio.Advance(1.0f);
    EXPECT_NEAR(audio.Time(music), 3.0f, 1e-5f);
    audio.UnPause(music);
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.Advance(1.0f);
    EXPECT_NEAR(audio.Time(music), 4.0f, 1e-5f);

    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_EQ(audio.Time(music), 0.0f);
    audio.UnPause(music);
    EXPECT_FALSE(audio.IsPlaying(music)) << "a stopped source has nothing to go on with";
}

// The music is stopped on pause with its position kept by the caller, and played from there again.
TEST_F(NullAudioDeviceTest, APositionSetWhileStoppedIsWherePlayStarts) {
    const AudioSourceId music = SourceWith(BGM);
    audio.SetVolume(music, 0.3f);
    audio.Play(music);
    audio.Advance(4.0f);
    // Has to be read before Stop, which puts the position back to 0.
    const float kept = audio.Time(music);
    audio.Stop(music);

    audio.SetTime(music, kept);
    audio.Play(music);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_NEAR(audio.Time(music), 4.0f, 1e-5f);
    EXPECT_FLOAT_EQ(audio.Volume(music), 0.3f);
    audio.Advance(1.0f);
    EXPECT_NEAR(audio.Time(music), 5.0f, 1e-5f);

    // The set position serves one Play only.
    audio.Play(music);
    EXPECT_EQ(audio.Time(music), 0.0f);

    // On a sounding source a set position is a seek.
    audio.SetTime(music, 7.0f);
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.Advance(1.0f);
    EXPECT_NEAR(audio.Time(music), 8.0f, 1e-5f);
}

TEST_F(NullAudioDeviceTest, AOneShotEndsAtItsLengthALoopWraps) {
    const AudioSourceId once = SourceWith(CLICK);
    const AudioSourceId looped = SourceWith(CLICK);
    audio.SetLoop(looped, true);
    audio.Play(once);
    audio.Play(looped);
    // Past the 0.5 s clip by 0.1 s: the one-shot ends and rewinds to 0, while the loop carries the
    // rest over and stands at 0.1 s.
    audio.Advance(0.6f);
    EXPECT_FALSE(audio.IsPlaying(once));
    EXPECT_EQ(audio.Time(once), 0.0f);
    EXPECT_TRUE(audio.IsPlaying(looped));
    EXPECT_NEAR(audio.Time(looped), 0.1f, 1e-5f);
    audio.Advance(1.0f);
    EXPECT_NEAR(audio.Time(looped), 0.1f, 1e-5f) << "two more rounds of 0.5 s";
}

TEST_F(NullAudioDeviceTest, VolumeAndPositionStayInRange) {
    const AudioSourceId source = SourceWith(CLICK);
    // Volumes are held to the range 0 to 1, and NaN, which compares false with both limits, has to
    // come out as 0.
    const struct {
        float asked;
        float volume;
    } volumes[] = {
        {0.3f, 0.3f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& v : volumes) {
        audio.SetVolume(source, v.asked);
        EXPECT_EQ(audio.Volume(source), v.volume) << "asked " << v.asked;
    }
    // Positions are held to the clip's length, so 9 s on a 0.5 s clip gives 0.5 s.
    audio.SetTime(source, 9.0f);
    EXPECT_EQ(audio.Time(source), 0.5f);
    audio.SetTime(source, -3.0f);
    EXPECT_EQ(audio.Time(source), 0.0f);
    audio.SetTime(source, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(audio.Time(source), 0.0f);

    // A broken frame time moves nothing.
    audio.Play(source);
    audio.Advance(-1.0f);
    audio.Advance(std::numeric_limits<float>::infinity());
    audio.Advance(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(audio.IsPlaying(source));
    EXPECT_EQ(audio.Time(source), 0.0f);
}

TEST_F(NullAudioDeviceTest, NewClipStopsTheSourceAndNoClipStaysSilent) {
    const AudioSourceId source = SourceWith(BGM);
    audio.Play(source);
    audio.Advance(1.0f);
    audio.SetClip(source, audio.FindClip(CLICK));
    EXPECT_FALSE(audio.IsPlaying(source));
    EXPECT_EQ(audio.Time(source), 0.0f);
    EXPECT_EQ(audio.Clip(source)->key, CLICK);

    const AudioSourceId empty = audio.CreateSource();
    audio.Play(empty);
    EXPECT_FALSE(audio.IsPlaying(empty));
}

TEST_F(NullAudioDeviceTest, CallsOnADestroyedSourceDoNothing) {
    const AudioSourceId source = SourceWith(BGM);
    audio.Play(source);
    audio.DestroySource(source);
    EXPECT_FALSE(audio.HasSource(source));
    EXPECT_EQ(audio.SourceCount(), 0u);
    // Taken after the destruction, so the equality below shows that later calls on the dead id are
    // not logged either.
    const std::size_t logged = audio.Calls().size();

    audio.Play(source);
    audio.SetVolume(source, 1.0f);
    audio.SetTime(source, 1.0f);
    audio.Advance(1.0f);
    EXPECT_FALSE(audio.IsPlaying(source));
    EXPECT_EQ(audio.Time(source), 0.0f);
    EXPECT_EQ(audio.Clip(source), nullptr);
    EXPECT_EQ(audio.Calls().size(), logged);

    EXPECT_NE(audio.CreateSource(), source) << "ids are not reused";
}

TEST_F(NullAudioDeviceTest, RegistryRefusesKeysThatCannotPlay) {
    EXPECT_FALSE(audio.RegisterClip("", 1.0f));
    EXPECT_FALSE(audio.RegisterClip("Assets/30_Audio/Zero.wav", 0.0f));
    EXPECT_FALSE(audio.RegisterClip("Assets/30_Audio/Nan.wav", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(audio.FindClip("Assets/30_Audio/Zero.wav"), nullptr);
    EXPECT_TRUE(audio.RegisterClip("Assets/30_Audio/Default.wav"));
    EXPECT_EQ(audio.FindClip("Assets/30_Audio/Default.wav")->lengthSeconds,
              NullAudioDevice::DEFAULT_CLIP_LENGTH);
}

TEST_F(NullAudioDeviceTest, ClipLoadsAnswerOnALaterDrainAndUnknownKeysAnswerNull) {
    std::vector<std::string> answers;
    auto record = [&answers](AudioClipPtr clip) { answers.push_back(clip ? clip->key : "null"); };
    audio.LoadClipAsync(BGM, record);
    audio.LoadClipAsync("Assets/30_Audio/BGM99.mp3", record);
    EXPECT_TRUE(answers.empty()) << "never inside the call";

    queue.Drain();
    EXPECT_EQ(answers, (std::vector<std::string>{BGM, "null"})) << "in request order";

    // A load asked for while the queue drains (by another answer) lands on the drain after.
    queue.Post([&] { audio.LoadClipAsync(CLICK, record); });
    // Runs the posted function, which requests the load; the count stays at 2 until the next Drain
    // brings the third answer.
    queue.Drain();
    EXPECT_EQ(answers.size(), 2u);
    queue.Drain();
    EXPECT_EQ(answers.back(), CLICK);
}

TEST_F(NullAudioDeviceTest, LoadedClipPlaysForItsRegisteredLength) {
    AudioClipPtr loaded;
    audio.LoadClipAsync(CLICK, [&loaded](AudioClipPtr clip) { loaded = std::move(clip); });
    queue.Drain();
    ASSERT_NE(loaded, nullptr);
    const AudioSourceId source = audio.CreateSource();
    audio.SetClip(source, loaded);
    audio.Play(source);
    // 0.49 s is just short of the 0.5 s end and 0.49 + 0.02 = 0.51 s just past it, so the loaded
    // clip carries the registered length.
    audio.Advance(0.49f);
    EXPECT_TRUE(audio.IsPlaying(source));
    audio.Advance(0.02f);
    EXPECT_FALSE(audio.IsPlaying(source));
}

TEST_F(NullAudioDeviceTest, CallLogSaysWhichClipSoundedInWhichFrame) {
    const AudioSourceId click = SourceWith(CLICK);
    const AudioSourceId music = SourceWith(BGM);
    // SourceWith may leave entries of its own; clearing them makes the first Play entry 0.
    audio.ClearCalls();
    audio.Play(click);
    // Two Advance calls without a log entry: the next Play is entry 1 but belongs to frame 2.
    RunFrames(2);
    audio.Play(music);
    audio.SetVolume(music, 0.2f);

    const auto& calls = audio.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].op, NullAudioDevice::Op::Play);
    EXPECT_EQ(calls[0].frame, 0u);
    EXPECT_EQ(calls[0].source, click);
    EXPECT_EQ(calls[0].clipKey, CLICK);
    EXPECT_EQ(calls[1].op, NullAudioDevice::Op::Play);
    EXPECT_EQ(calls[1].frame, 2u);
    EXPECT_EQ(calls[1].clipKey, BGM);
    EXPECT_EQ(calls[2].op, NullAudioDevice::Op::SetVolume);
    EXPECT_FLOAT_EQ(calls[2].value, 0.2f);
}

}  // namespace
}  // namespace dg
