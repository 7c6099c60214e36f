/*
 * Makes the headless device's sources audible while their state stays in m_books. Asking for a
 * clip sends its key through Learn, which decodes the file once and registers its length with the
 * books. Source calls are forwarded to the books, and SetClip, Play and SetTime also mark the
 * source in m_restarted. Each Advance moves the books on, tells sources that run on from those
 * that start anew, and submits the voices to m_mixer, from which SDL's audio thread pulls its
 * samples.
 */
#include "platform/frontend/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

#include "platform/frontend/ContainedPath.h"
#include "platform/services/NullAudioDevice.h"

namespace dg {

namespace {

// How far a source's position may stray from where running on would have put it before it counts as a
// seek or a restart made past this device (a source of the headless device).
constexpr float SEEK_TOLERANCE = 0.05f;

// Runs on SDL's audio thread. SDL gives a size in bytes while the mixer counts frames: 8192 bytes
// of two-channel float, 4 bytes a sample, are 1024 frames.
void FillFromMixer(void* mixer, Uint8* stream, int bytes) {
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * AudioMixer::CHANNELS);
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), frames);
}

// The file's sound as interleaved 16-bit stereo at the output rate; empty when it does not decode.
std::vector<std::int16_t> Decode(const std::filesystem::path& file, std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &spec, &buffer, &length) == nullptr) {
        error = SDL_GetError();
        return {};
    }
    std::vector<std::int16_t> out;
    SDL_AudioCVT cvt{};
    // A converter over the whole clip at once resamples it to its full length (a stream keeps its last
    // moments back for the samples that would follow).
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, AudioMixer::CHANNELS,
                          SdlAudioDevice::RATE) < 0) {
        error = SDL_GetError();
    } else {
        // SDL converts in place and may need len_mult times the input's size on the way, so the
        // buffer gets that room up front.
        std::vector<Uint8> work(static_cast<std::size_t>(length) *
                                static_cast<std::size_t>(std::max(1, cvt.len_mult)));
        std::copy(buffer, buffer + length, work.begin());
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
            const int bytes = cvt.needed == 0 ? static_cast<int>(length) : cvt.len_cvt;
            const std::size_t frame = sizeof(std::int16_t) * AudioMixer::CHANNELS;
            // Keeps whole frames only: 4003 bytes at 4 bytes a frame give 1000 frames, so 2000
            // samples, and the last 3 bytes are dropped.
            out.resize(static_cast<std::size_t>(std::max(0, bytes)) / frame * AudioMixer::CHANNELS);
            std::memcpy(out.data(), work.data(), out.size() * sizeof(std::int16_t));
        } else {
            error = SDL_GetError();
        }
    }
    SDL_FreeWAV(buffer);
    return out;
}

}  // namespace

std::filesystem::path SdlAudioDevice::DefaultFolder() {
    return ContainedPath::DataFolder("audio");
}

// A key without an extension gains one, and keys differing only in extension share a file:
// "a/hit.mp3" and "a/hit.ogg" both read "a/hit.wav".
std::string SdlAudioDevice::FileOf(std::string_view key) {
    std::filesystem::path file(key);
    file.replace_extension(".wav");
    return file.generic_string();
}

SdlAudioDevice::SdlAudioDevice(NullAudioDevice& books, std::filesystem::path folder, Log log)
    : m_books(books), m_folder(std::move(folder)), m_log(std::move(log)) {}

SdlAudioDevice::~SdlAudioDevice() {
    CloseOutput();
}

bool SdlAudioDevice::OpenOutput(std::string& error) {
    if (m_output != 0) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("the sound system does not start: ") + SDL_GetError();
        return false;
    }
    // Noted before the device opens, so that CloseOutput gives the subsystem back when opening
    // fails.
    m_audioStarted = true;
    SDL_AudioSpec want{};
    want.freq = RATE;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::CHANNELS;
    want.samples = 1024;
    want.callback = &FillFromMixer;
    want.userdata = &m_mixer;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes, so the mixer has one format.
    m_output = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_output == 0) {
        error = std::string("no sound device opens: ") + SDL_GetError();
        CloseOutput();
        return false;
    }
    // SDL opens a device paused; the callback starts running only from here.
    SDL_PauseAudioDevice(m_output, 0);
    return true;
}

// Each step is guarded by its own member and resets it, so a repeated call does nothing and a
// half-finished OpenOutput can be undone.
void SdlAudioDevice::CloseOutput() {
    if (m_output != 0) {
        // Waits for a running callback, so the mixer is the game side's alone afterwards.
        SDL_CloseAudioDevice(m_output);
        m_output = 0;
    }
    if (m_audioStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_audioStarted = false;
    }
}

void SdlAudioDevice::Learn(std::string_view key) const {
    if (m_samples.find(key) != m_samples.end()) {
        return;
    }
    // The empty slot goes in before anything can fail: every early return below then leaves a null
    // entry, and the key is not looked up, decoded or reported again. The reference stays good
    // because inserting into a std::map moves no entries.
    AudioMixer::Samples& slot = m_samples[std::string(key)];
    if (m_books.FindClip(key)) {
        return;  // made known some other way: there is nothing to hear of it
    }
    const std::string what = "sound \"" + std::string(key) + "\"";
    std::string why;
    const std::optional<std::filesystem::path> file = ContainedPath::Resolve(m_folder, FileOf(key), why);
    if (!file) {
        if (!why.empty()) {
            Report(what + " not used, silent: " + why);
        }
        return;  // no file: silent, as without a speaker
    }
    std::string error;
    std::vector<std::int16_t> samples = Decode(*file, error);
    const auto frames = samples.size() / AudioMixer::CHANNELS;
    if (frames == 0) {
        Report(what + " (" + file->string() +
               ") does not decode, silent: " + (error.empty() ? "it holds no sound" : error));
        return;
    }
    m_books.RegisterClip(std::string(key), static_cast<float>(frames) / static_cast<float>(RATE));
    slot = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
}

void SdlAudioDevice::Report(const std::string& line) const {
    if (m_log) {
        m_log(line);
    } else {
        std::cerr << "dungeon-guild: " << line << '\n';
    }
}

void SdlAudioDevice::LoadClipAsync(std::string key, ClipLoaded onLoaded) {
    // Learning comes first so that a decodable clip is registered, with its length, before the
    // books are asked to load it.
    Learn(key);
    m_books.LoadClipAsync(std::move(key), std::move(onLoaded));
}

AudioClipPtr SdlAudioDevice::FindClip(std::string_view key) const {
    // Though const, the first ask for a key may read and decode a file on the calling thread,
    // filling the mutable m_samples.
    Learn(key);
    return m_books.FindClip(key);
}

AudioSourceId SdlAudioDevice::CreateSource() {
    return m_books.CreateSource();
}

void SdlAudioDevice::DestroySource(AudioSourceId source) {
    m_books.DestroySource(source);
}

bool SdlAudioDevice::HasSource(AudioSourceId source) const {
    return m_books.HasSource(source);
}

void SdlAudioDevice::SetClip(AudioSourceId source, AudioClipPtr clip) {
    m_books.SetClip(source, std::move(clip));
    m_restarted.insert(source);
}

AudioClipPtr SdlAudioDevice::Clip(AudioSourceId source) const {
    return m_books.Clip(source);
}

void SdlAudioDevice::SetVolume(AudioSourceId source, float volume) {
    m_books.SetVolume(source, volume);
}

float SdlAudioDevice::Volume(AudioSourceId source) const {
    return m_books.Volume(source);
}

void SdlAudioDevice::SetLoop(AudioSourceId source, bool loop) {
    m_books.SetLoop(source, loop);
}

bool SdlAudioDevice::Loop(AudioSourceId source) const {
    return m_books.Loop(source);
}

void SdlAudioDevice::Play(AudioSourceId source) {
    m_books.Play(source);
    // A replay can land within SEEK_TOLERANCE of the expected position, so comparing positions
    // alone would miss it.
    m_restarted.insert(source);
}

void SdlAudioDevice::Stop(AudioSourceId source) {
    m_books.Stop(source);
}

void SdlAudioDevice::Pause(AudioSourceId source) {
    m_books.Pause(source);
}

void SdlAudioDevice::UnPause(AudioSourceId source) {
    // No mark is needed: a source that was paused during an Advance is missing from m_seen and so
    // comes back as a restart.
    m_books.UnPause(source);
}

bool SdlAudioDevice::IsPlaying(AudioSourceId source) const {
    return m_books.IsPlaying(source);
}

void SdlAudioDevice::SetTime(AudioSourceId source, float seconds) {
    m_books.SetTime(source, seconds);
    m_restarted.insert(source);
}

float SdlAudioDevice::Time(AudioSourceId source) const {
    return m_books.Time(source);
}

void SdlAudioDevice::Advance(float realDeltaSeconds) {
    m_books.Advance(realDeltaSeconds);
    // A NaN, infinite or negative delta counts as no step, so it cannot spoil the expected
    // position.
    const float step = std::isfinite(realDeltaSeconds) && realDeltaSeconds > 0.0f ? realDeltaSeconds : 0.0f;
    std::vector<AudioMixer::Voice> voices;
    std::unordered_map<AudioSourceId, Seen> seen;
    for (const AudioSourceId id : m_books.SourceIds()) {
        const AudioClipPtr clip = m_books.IsPlaying(id) ? m_books.Clip(id) : nullptr;
        if (!clip) {
            continue;
        }
        const auto samples = m_samples.find(clip->key);
        if (samples == m_samples.end() || !samples->second) {
            continue;
        }
        const float time = m_books.Time(id);
        const bool loop = m_books.Loop(id);
        bool restart = true;
        if (const auto before = m_seen.find(id);
            before != m_seen.end() && before->second.clip == clip && !m_restarted.contains(id)) {
            float expected = before->second.time + step;
            if (loop && clip->lengthSeconds > 0.0f) {
                // A loop wraps: at 9.99 s of a 10 s clip, a step of 0.02 expects 0.01, not 10.01.
                expected = std::fmod(expected, clip->lengthSeconds);
            }
            restart = std::fabs(time - expected) > SEEK_TOLERANCE;
        }
        // A source started during the frame has been counted the whole frame already: start it that
        // much earlier, so its first moment is heard.
        const float from = restart ? std::max(0.0f, time - step) : time;
        // After a seek to 5 s and a step of 0.02, the time reads 5.02 and the voice starts at
        // about frame 240000.
        voices.push_back({id, samples->second, m_books.Volume(id), loop, restart,
                          static_cast<std::size_t>(from * static_cast<float>(RATE))});
        seen.emplace(id, Seen{clip, time});
    }
    // Only sources that gave a voice this time are remembered, so one that fell silent restarts
    // when it sounds again.
    m_seen = std::move(seen);
    m_restarted.clear();
    // Submitted even when empty: the mixer learns that a source stopped only from its absence in
    // the list.
    m_mixer.Submit(std::move(voices));
}

}  // namespace dg
