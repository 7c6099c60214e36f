#pragma once

#include "platform/services/AudioClip.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dg {

// Identifies one audio source of the device; 0 is never a source.
using AudioSourceId = std::uint32_t;

// The sound hardware as the engine's audio sources use it. Main thread only. Calls naming a source
// that does not exist (never created, or destroyed) do nothing and read as a silent, empty source, so
// a component that outlives its source cannot crash the game.
class IAudioDevice {
public:
    // Receives the clip, or null when the key names no clip.
    using ClipLoaded = std::function<void(AudioClipPtr clip)>;

    virtual ~IAudioDevice() = default;

    // Starts loading the clip with an address key ("Assets/30_Audio/BGM3.mp3"). The answer always
    // comes on a later frame through the main-thread queue, never inside this call.
    virtual void LoadClipAsync(std::string key, ClipLoaded onLoaded) = 0;
    // The clips a scene carries with it (its interface sounds) are there without a load.
    [[nodiscard]] virtual AudioClipPtr FindClip(std::string_view key) const = 0;

    virtual AudioSourceId CreateSource() = 0;
    virtual void DestroySource(AudioSourceId source) = 0;
    [[nodiscard]] virtual bool HasSource(AudioSourceId source) const = 0;

    // A new clip stops the source and rewinds it.
    virtual void SetClip(AudioSourceId source, AudioClipPtr clip) = 0;
    [[nodiscard]] virtual AudioClipPtr Clip(AudioSourceId source) const = 0;
    // Clamped to 0..1.
    virtual void SetVolume(AudioSourceId source, float volume) = 0;
    [[nodiscard]] virtual float Volume(AudioSourceId source) const = 0;
    virtual void SetLoop(AudioSourceId source, bool loop) = 0;
    [[nodiscard]] virtual bool Loop(AudioSourceId source) const = 0;

    // Plays from the start, restarting a source that is sounding, unless a position was set since the
    // source last played: then it starts there. A source without a clip stays silent.
    virtual void Play(AudioSourceId source) = 0;
    // Silences and rewinds.
    virtual void Stop(AudioSourceId source) = 0;
    // Silences and keeps the position; UnPause goes on from there.
    virtual void Pause(AudioSourceId source) = 0;
    virtual void UnPause(AudioSourceId source) = 0;
    [[nodiscard]] virtual bool IsPlaying(AudioSourceId source) const = 0;

    // Position in seconds, clamped to the clip. On a sounding source it seeks at once.
    virtual void SetTime(AudioSourceId source, float seconds) = 0;
    [[nodiscard]] virtual float Time(AudioSourceId source) const = 0;

    // The engine reports each frame's real time here: sound runs on the wall clock, whatever the
    // game's time scale, as a real speaker would.
    virtual void Advance(float realDeltaSeconds) = 0;
};

}  // namespace dg
