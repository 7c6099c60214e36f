#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "platform/frontend/SdlAudioDevice.h"
#include "platform/services/NullAudioDevice.h"

namespace dg {
namespace {

namespace fs = std::filesystem;

constexpr const char* BEEP = "Assets/30_Audio/Beep.mp3";
constexpr const char* HUM = "Assets/30_Audio/Hum.mp3";

void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xffu));
    }
}

// A 16-bit PCM WAV of `frames` frames holding `value` in every sample.
void WriteWav(const fs::path& path, int rate, int channels, int frames, std::int16_t value) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    const auto data = static_cast<std::uint32_t>(frames * channels * 2);
    out << "RIFF";
    PutLe(out, 36 + data, 4);
    out << "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, static_cast<std::uint32_t>(channels), 2);
    PutLe(out, static_cast<std::uint32_t>(rate), 4);
    PutLe(out, static_cast<std::uint32_t>(rate * channels * 2), 4);
    PutLe(out, static_cast<std::uint32_t>(channels * 2), 2);
    PutLe(out, 16, 2);
    out << "data";
    PutLe(out, data, 4);
    for (int i = 0; i < frames * channels; ++i) {
        PutLe(out, static_cast<std::uint16_t>(value), 2);
    }
}

// The device with SDL's disk driver for a speaker: what it plays lands in a file as raw float stereo,
// in real time, with no sound card.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = fs::temp_directory_path() / ("dg-audio-" + std::to_string(getpid()));
        fs::remove_all(base);
        fs::create_directories(base);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (base / "speaker.raw").c_str(), 1);
        device = std::make_unique<SdlAudioDevice>(books, base / "audio",
                                                  [this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        device.reset();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        fs::remove_all(base);
    }
    void OpenSpeaker() {
        std::string error;
        ASSERT_TRUE(device->OpenOutput(error)) << error;
    }
    // Lets the speaker run until it has written `seconds` of sound, then stops it and reads it back:
    // the left channel, frame by frame.
    std::vector<float> Listen(double seconds) {
        const auto wanted = static_cast<std::uintmax_t>(seconds * SdlAudioDevice::RATE) * 2 * sizeof(float);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::error_code ec;
        while (fs::file_size(base / "speaker.raw", ec) < wanted &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        device->CloseOutput();
        std::ifstream in(base / "speaker.raw", std::ios::binary);
        std::vector<float> left;
        float frame[2];
        while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
            left.push_back(frame[0]);
        }
        return left;
    }
    static std::size_t Sounding(const std::vector<float>& left) {
        return static_cast<std::size_t>(
            std::count_if(left.begin(), left.end(), [](float s) { return std::fabs(s) > 1e-4f; }));
    }

    MainThreadQueue queue;
    NullAudioDevice books{queue};
    fs::path base;
    std::vector<std::string> log;
    std::unique_ptr<SdlAudioDevice> device;
};

TEST_F(SdlAudioDeviceTest, AClipWithAFileIsDecodedWhateverItsFormatAndOthersStaySilent) {
    const struct {
        const char* key;
        const char* file;  // under the audio folder; null: none written
        int rate, channels, frames;
        float length;  // 0: no clip
    } cases[] = {
        {"Assets/30_Audio/Mono.mp3", "Assets/30_Audio/Mono.wav", 48000, 1, 9600, 0.2f},
        {"Assets/30_Audio/Stereo.ogg", "Assets/30_Audio/Stereo.wav", 48000, 2, 4800, 0.1f},
        {"Assets/30_Audio/Low.mp3", "Assets/30_Audio/Low.wav", 22050, 1, 22050, 1.0f},
        {"Assets/30_Audio/None.mp3", nullptr, 0, 0, 0, 0.0f},
        {"Assets/30_Audio/Empty.mp3", "Assets/30_Audio/Empty.wav", 48000, 1, 0, 0.0f},
    };
    for (const auto& c : cases) {
        if (c.file != nullptr) {
            WriteWav(base / "audio" / c.file, c.rate, c.channels, c.frames, 1000);
        }
    }
    std::ofstream(base / "audio" / "Assets" / "30_Audio" / "Broken.wav") << "RIFF, but nothing after";
    std::ofstream(base / "Outside.wav") << "x";
    for (const auto& c : cases) {
        const AudioClipPtr clip = device->FindClip(c.key);
        if (c.length == 0.0f) {
            EXPECT_EQ(clip, nullptr) << c.key;
            continue;
        }
        ASSERT_NE(clip, nullptr) << c.key;
        EXPECT_EQ(clip->key, c.key);
        EXPECT_NEAR(clip->lengthSeconds, c.length, 0.002f) << c.key;
    }
    log.clear();
    EXPECT_EQ(device->FindClip("Assets/30_Audio/Broken.mp3"), nullptr);
    EXPECT_EQ(device->FindClip("Assets/30_Audio/Broken.mp3"), nullptr);
    EXPECT_EQ(device->FindClip("../Outside.mp3"), nullptr);
    ASSERT_EQ(log.size(), 2u);  // each once, a missing file not at all
    EXPECT_NE(log[0].find("does not decode"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("\"..\""), std::string::npos) << log[1];

    // A load answers on a later frame, as headless, with the clip or with nothing.
    std::vector<AudioClipPtr> loaded;
    device->LoadClipAsync("Assets/30_Audio/Mono.mp3", [&](AudioClipPtr clip) { loaded.push_back(clip); });
    device->LoadClipAsync("Assets/30_Audio/None.mp3", [&](AudioClipPtr clip) { loaded.push_back(clip); });
    EXPECT_TRUE(loaded.empty());
    queue.Drain();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], device->FindClip("Assets/30_Audio/Mono.mp3"));
    EXPECT_EQ(loaded[1], nullptr);
}

TEST_F(SdlAudioDeviceTest, AOneShotSoundsForItsLengthAtItsVolume) {
    WriteWav(base / "audio" / "Assets/30_Audio/Beep.wav", 48000, 1, 9600, 16384);  // 0.2 s at half scale
    OpenSpeaker();
    const AudioSourceId source = device->CreateSource();
    device->SetClip(source, device->FindClip(BEEP));
    device->SetVolume(source, 0.5f);
    device->Play(source);
    device->Advance(0.0f);
    const std::vector<float> left = Listen(0.8);
    device->Advance(0.8f);
    EXPECT_FALSE(device->IsPlaying(source));  // the books ended it too
    EXPECT_EQ(Sounding(left), 9600u);
    EXPECT_NEAR(*std::max_element(left.begin(), left.end()), 0.25f, 1e-3f);
}

TEST_F(SdlAudioDeviceTest, ALoopingSourceOfTheHeadlessBooksSoundsWithoutAGapUntilStopped) {
    WriteWav(base / "audio" / "Assets/30_Audio/Hum.wav", 48000, 1, 2400, 8192);  // 0.05 s
    // Made on the headless device before the speaker came, as the first scene's music is.
    const AudioSourceId source = books.CreateSource();
    books.SetClip(source, device->FindClip(HUM));
    books.SetLoop(source, true);
    books.Play(source);
    const AudioSourceId silent = books.CreateSource();  // no clip: plays nothing
    books.Play(silent);
    OpenSpeaker();
    device->Advance(0.0f);
    const std::vector<float> left = Listen(0.6);
    const auto first = std::find_if(left.begin(), left.end(), [](float s) { return std::fabs(s) > 1e-4f; });
    ASSERT_NE(first, left.end());
    const auto heard = static_cast<std::size_t>(left.end() - first);
    EXPECT_GT(heard, 6u * 2400u);      // many times the clip's length
    EXPECT_EQ(Sounding(left), heard);  // and never a silent sample once it began
}

TEST_F(SdlAudioDeviceTest, StoppingSilencesTheSpeakerAndAMissingClipNeverSounds) {
    WriteWav(base / "audio" / "Assets/30_Audio/Hum.wav", 48000, 1, 2400, 8192);
    OpenSpeaker();
    const AudioSourceId missing = device->CreateSource();
    device->SetClip(missing, device->FindClip("Assets/30_Audio/None.mp3"));
    device->SetLoop(missing, true);
    device->Play(missing);
    const AudioSourceId hum = device->CreateSource();
    device->SetClip(hum, device->FindClip(HUM));
    device->SetLoop(hum, true);
    device->Advance(0.0f);  // the hum is not played: nothing sounds
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    device->Play(hum);
    device->Advance(0.1f);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    device->Stop(hum);
    device->Advance(0.2f);
    const std::vector<float> left = Listen(1.0);
    const std::size_t heard = Sounding(left);
    EXPECT_GT(heard, 2400u);  // it sounded for a while, looping ...
    const auto last = std::find_if(left.rbegin(), left.rend(), [](float s) { return std::fabs(s) > 1e-4f; });
    EXPECT_GT(last - left.rbegin(), 9600);  // ... and then not at all, for the last 0.2 s and more
}

}  // namespace
}  // namespace dg
