#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/services/IAudioDevice.h"

namespace dg {

// Mixes the sounding sources into the speaker's buffer. The game side (main thread) hands over, once a
// frame, which sources sound with what samples, volume and loop flag, and where a source (re)starts; the
// audio thread picks that up at its next buffer and otherwise runs each source on by its own sample
// count, so the sound does not stutter with the frame rate. The hand-over is one short lock, and the
// audio thread frees nothing the game side still needs: the samples stay held by the device.
class AudioMixer {
public:
    static constexpr int CHANNELS = 2;
    // Interleaved stereo at the output's rate.
    using Samples = std::shared_ptr<const std::vector<std::int16_t>>;

    struct Voice {
        AudioSourceId source = 0;
        Samples samples;
        float volume = 1.0f;
        bool loop = false;
        // Set when the source starts, restarts or seeks: it then (re)starts at `frame`, where the game
        // side has it. Otherwise the voice goes on where the audio thread has it, or stays silent if it
        // is not sounding there (it ended on its own a moment before the game side saw it end).
        bool restart = false;
        std::size_t frame = 0;
    };

    // Main thread: the sources that sound from now on; any other source falls silent. A restart handed
    // over before and not yet picked up still happens.
    void Submit(std::vector<Voice> voices);
    // Audio thread: fills `frames` stereo frames.
    void Mix(float* out, std::size_t frames);

private:
    struct Playing {
        AudioSourceId source = 0;
        Samples samples;
        float volume = 1.0f;
        bool loop = false;
        std::size_t cursor = 0;  // in frames
    };

    void TakeUpdate();

    std::mutex m_mutex;
    std::vector<Voice> m_incoming;  // guarded by m_mutex
    bool m_hasIncoming = false;     // guarded by m_mutex
    // The audio thread's own.
    std::vector<Voice> m_update;
    std::vector<Playing> m_playing;
    std::vector<Playing> m_next;
};

}  // namespace dg
