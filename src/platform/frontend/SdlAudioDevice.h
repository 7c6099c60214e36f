#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/frontend/AudioMixer.h"
#include "platform/services/IAudioDevice.h"

namespace dg {

class NullAudioDevice;

// The speaker. The sources' bookkeeping (clip, volume, loop, playing, position on the wall clock) is the
// headless device's, which this one drives and reads, so both keep the same state, the same call log
// and the same ids; sources made on the headless device before this one came in are heard too. What it
// adds: a clip key with a sound file in the audio folder is a known clip (decoded on first ask), and
// once a frame the sources that sound are handed to the mixer on SDL's audio thread. A key without a
// file stays silent, as headless.
//
// Files: the key's path inside the audio folder with its extension made ".wav", so the clip
// "Assets/30_Audio/BGM3.mp3" is data/audio/Assets/30_Audio/BGM3.wav. WAV only (SDL decodes it itself;
// any sample rate, 8/16/32-bit or float, mono or stereo).
class SdlAudioDevice final : public IAudioDevice {
public:
    static constexpr int RATE = 48000;
    using Log = std::function<void(const std::string& line)>;

    // The audio folder of the game's data: $DG_DATA_DIR/audio when that variable is set, else
    // data/audio of the source tree.
    [[nodiscard]] static std::filesystem::path DefaultFolder();
    // The file a clip key is read from, relative to the audio folder.
    [[nodiscard]] static std::string FileOf(std::string_view key);

    // `books` must outlive this device. What is refused or does not decode is logged once (to standard
    // error by default).
    SdlAudioDevice(NullAudioDevice& books, std::filesystem::path folder, Log log = {});
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Starts the speaker; false with the reason (no sound device here). Without it every source still
    // keeps its state and nothing is heard.
    bool OpenOutput(std::string& error);
    // Stops the speaker; must come before SDL itself is shut down.
    void CloseOutput();
    [[nodiscard]] bool OutputOpen() const { return m_output != 0; }

    void LoadClipAsync(std::string key, ClipLoaded onLoaded) override;
    [[nodiscard]] AudioClipPtr FindClip(std::string_view key) const override;

    AudioSourceId CreateSource() override;
    void DestroySource(AudioSourceId source) override;
    [[nodiscard]] bool HasSource(AudioSourceId source) const override;

    void SetClip(AudioSourceId source, AudioClipPtr clip) override;
    [[nodiscard]] AudioClipPtr Clip(AudioSourceId source) const override;
    void SetVolume(AudioSourceId source, float volume) override;
    [[nodiscard]] float Volume(AudioSourceId source) const override;
    void SetLoop(AudioSourceId source, bool loop) override;
    [[nodiscard]] bool Loop(AudioSourceId source) const override;

    void Play(AudioSourceId source) override;
    void Stop(AudioSourceId source) override;
    void Pause(AudioSourceId source) override;
    void UnPause(AudioSourceId source) override;
    [[nodiscard]] bool IsPlaying(AudioSourceId source) const override;

    void SetTime(AudioSourceId source, float seconds) override;
    [[nodiscard]] float Time(AudioSourceId source) const override;

    // Advances the books, then hands the mixer what sounds now.
    void Advance(float realDeltaSeconds) override;

private:
    // What the last hand-over saw of a source, to tell a source running on from one that (re)started.
    struct Seen {
        AudioClipPtr clip;
        float time = 0.0f;
    };

    // Decodes the key's file the first time it is asked for and makes the clip known to the books.
    void Learn(std::string_view key) const;
    void Report(const std::string& line) const;

    NullAudioDevice& m_books;
    std::filesystem::path m_folder;
    Log m_log;
    // Every key asked for, with its samples, or null when it has no usable file.
    mutable std::map<std::string, AudioMixer::Samples, std::less<>> m_samples;
    std::unordered_map<AudioSourceId, Seen> m_seen;
    // Sources played, seeked or given a clip through this device since the last hand-over: they start
    // anew whatever their position says.
    std::unordered_set<AudioSourceId> m_restarted;
    AudioMixer m_mixer;
    std::uint32_t m_output = 0;
    bool m_audioStarted = false;
};

}  // namespace dg
