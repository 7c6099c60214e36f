#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/frontend/AudioMixer.h"

namespace dg {
namespace {

AudioMixer::Samples Constant(std::size_t frames, std::int16_t value) {
    return std::make_shared<const std::vector<std::int16_t>>(frames * AudioMixer::CHANNELS, value);
}

// The left channel of the next `frames` frames.
std::vector<float> Next(AudioMixer& mixer, std::size_t frames) {
    std::vector<float> out(frames * AudioMixer::CHANNELS);
    mixer.Mix(out.data(), frames);
    std::vector<float> left;
    for (std::size_t i = 0; i < frames; ++i) {
        left.push_back(out[i * AudioMixer::CHANNELS]);
    }
    return left;
}

TEST(AudioMixerTest, HandOversBetweenBuffersKeepRestartsAndNeverReplayWhatEnded) {
    const AudioMixer::Samples beep = Constant(4, 16384);
    AudioMixer mixer;
    // Two frames of the game pass before the audio thread's next buffer: the start is not lost.
    mixer.Submit({{1, beep, 1.0f, false, true, 0}});
    mixer.Submit({{1, beep, 1.0f, false, false, 0}});
    EXPECT_EQ(Next(mixer, 6), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f}));
    // The game side still has it sounding a moment longer: it ended here, and stays ended.
    mixer.Submit({{1, beep, 1.0f, false, false, 0}});
    EXPECT_EQ(Next(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
    // Two sources add up, each at its volume, and the sum is held to full scale; a restart at a frame
    // seeks there, and a looping one wraps.
    const AudioMixer::Samples loud = Constant(3, 32767);
    mixer.Submit({{1, beep, 0.5f, false, true, 2}, {2, loud, 1.0f, true, true, 1}});
    const std::vector<float> mixed = Next(mixer, 5);
    EXPECT_FLOAT_EQ(mixed[0], 1.0f);                    // 0.25 + 0.99997, clamped
    EXPECT_NEAR(mixed[2], 32767.0f / 32768.0f, 1e-6f);  // the beep ended after two frames, the loop goes on
    EXPECT_NEAR(mixed[4], 32767.0f / 32768.0f, 1e-6f);
    // A source left out of a hand-over falls silent.
    mixer.Submit({});
    EXPECT_EQ(Next(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
}

}  // namespace
}  // namespace dg
