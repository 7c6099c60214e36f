#pragma once

#include "platform/services/IAudioDevice.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dg {

class MainThreadQueue;

// The headless sound device: no speaker, but every source keeps its clip, volume, loop flag, playing
// state and position exactly as a real one would, and every call is logged with the frame it came in,
// so tests can say which clip sounded in which frame.
class NullAudioDevice final : public IAudioDevice {
public:
    enum class Op {
        LoadClip,
        CreateSource,
        DestroySource,
        SetClip,
        SetVolume,
        SetLoop,
        Play,
        Stop,
        Pause,
        UnPause,
        SetTime
    };

    struct Call {
        std::uint64_t frame = 0;  // how many frames had been advanced when the call came
        Op op = Op::Play;
        AudioSourceId source = 0;  // 0 for LoadClip
        std::string clipKey;       // the key asked for (LoadClip) or the source's clip, if any
        float value = 0.0f;        // volume or position as applied, 1/0 for the loop flag
    };

    // A clip registered without a length plays this long.
    static constexpr float DEFAULT_CLIP_LENGTH = 60.0f;

    // Load answers go through this queue, which must outlive the device.
    explicit NullAudioDevice(MainThreadQueue& queue);

    // Makes a key loadable. Refuses an empty key and a length that is not a positive finite number.
    bool RegisterClip(std::string key, float lengthSeconds = DEFAULT_CLIP_LENGTH);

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

    void Advance(float realDeltaSeconds) override;

    [[nodiscard]] const std::vector<Call>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    [[nodiscard]] std::uint64_t Frame() const { return m_frame; }
    [[nodiscard]] std::size_t SourceCount() const { return m_sources.size(); }
    // Every live source, in the order they were made (a speaker reads their state from here).
    [[nodiscard]] std::vector<AudioSourceId> SourceIds() const;

private:
    struct Source {
        AudioClipPtr clip;
        float volume = 1.0f;
        bool loop = false;
        bool playing = false;
        bool paused = false;
        float time = 0.0f;
        // A position was set while silent: the next Play starts there instead of at 0.
        bool startAtTime = false;
    };

    Source* Find(AudioSourceId source);
    [[nodiscard]] const Source* Find(AudioSourceId source) const;
    void Log(Op op, AudioSourceId source, const Source* state, float value = 0.0f);
    static void Rewind(Source& source);

    MainThreadQueue& m_queue;
    std::map<std::string, AudioClipPtr, std::less<>> m_clips;
    std::unordered_map<AudioSourceId, Source> m_sources;
    AudioSourceId m_nextSource = 1;
    std::uint64_t m_frame = 0;
    std::vector<Call> m_calls;
};

}  // namespace dg
