/*
 * Simulates sound sources in memory, with time moving only when Advance is called. Calls on a
 * source look it up through Find and do nothing, or read as silent and empty, when it is gone.
 * Those that change a source then log themselves with the current frame number, while plain reads
 * leave no trace. SetTime and Play are tied together by the startAtTime flag, which decides
 * whether the next Play keeps the position or starts at 0.
 */
#include "platform/services/NullAudioDevice.h"

#include "platform/engine/MainThreadQueue.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dg {

namespace {

// NaN reads as the low end, so a broken fade cannot leave a source at an undefined volume.
float Clamp(float value, float low, float high) {
    // Comparisons with NaN are false, so the negated test catches it; "value < low" would let it
    // through.
    if (!(value >= low)) {
        return low;
    }
    return std::min(value, high);
}

}  // namespace

NullAudioDevice::NullAudioDevice(MainThreadQueue& queue) : m_queue(queue) {}

bool NullAudioDevice::RegisterClip(std::string key, float lengthSeconds) {
    // The length must be above zero because Advance uses it as the divisor of fmod, which gives
    // NaN for 0.
    if (key.empty() || !std::isfinite(lengthSeconds) || lengthSeconds <= 0.0f) {
        return false;
    }
    // The key is copied here because the next line moves it into the map. Registering a key again
    // replaces the clip for later lookups, while sources keep the one they hold.
    auto clip = std::make_shared<const AudioClip>(AudioClip{key, lengthSeconds});
    m_clips.insert_or_assign(std::move(key), std::move(clip));
    return true;
}

void NullAudioDevice::LoadClipAsync(std::string key, ClipLoaded onLoaded) {
    AudioClipPtr clip = FindClip(key);
    // Logged directly, since Log takes its key from a source. The value is 1 when the clip was
    // found and 0 when not.
    m_calls.push_back(Call{m_frame, Op::LoadClip, 0, key, clip ? 1.0f : 0.0f});
    // The answer is decided now but handed over through the queue, so it lands on a later frame and
    // never inside the caller's own code. The task holds no pointer to the device.
    m_queue.Post([clip = std::move(clip), onLoaded = std::move(onLoaded)]() mutable {
        if (onLoaded) {
            onLoaded(std::move(clip));
        }
    });
}

AudioClipPtr NullAudioDevice::FindClip(std::string_view key) const {
    auto it = m_clips.find(key);
    return it == m_clips.end() ? nullptr : it->second;
}

AudioSourceId NullAudioDevice::CreateSource() {
    // Ids count up and are not handed out again after a destroy, so a stale id does not reach a
    // newer source.
    const AudioSourceId id = m_nextSource++;
    m_sources.emplace(id, Source{});
    Log(Op::CreateSource, id, nullptr);
    return id;
}

void NullAudioDevice::DestroySource(AudioSourceId source) {
    // Destroying an unknown source, or the same one twice, adds no log entry.
    if (m_sources.erase(source) > 0) {
        Log(Op::DestroySource, source, nullptr);
    }
}

bool NullAudioDevice::HasSource(AudioSourceId source) const {
    return Find(source) != nullptr;
}

void NullAudioDevice::SetClip(AudioSourceId source, AudioClipPtr clip) {
    Source* s = Find(source);
    if (s == nullptr) {
        return;
    }
    s->clip = std::move(clip);
    Rewind(*s);
    Log(Op::SetClip, source, s);
}

AudioClipPtr NullAudioDevice::Clip(AudioSourceId source) const {
    const Source* s = Find(source);
    return s == nullptr ? nullptr : s->clip;
}

void NullAudioDevice::SetVolume(AudioSourceId source, float volume) {
    Source* s = Find(source);
    if (s == nullptr) {
        return;
    }
    s->volume = Clamp(volume, 0.0f, 1.0f);
    Log(Op::SetVolume, source, s, s->volume);
}

float NullAudioDevice::Volume(AudioSourceId source) const {
    const Source* s = Find(source);
    return s == nullptr ? 0.0f : s->volume;
}

void NullAudioDevice::SetLoop(AudioSourceId source, bool loop) {
    Source* s = Find(source);
    if (s == nullptr) {
        return;
    }
    s->loop = loop;
    Log(Op::SetLoop, source, s, loop ? 1.0f : 0.0f);
}

bool NullAudioDevice::Loop(AudioSourceId source) const {
    const Source* s = Find(source);
    return s != nullptr && s->loop;
}

void NullAudioDevice::Play(AudioSourceId source) {
    Source* s = Find(source);
    if (s == nullptr) {
        return;
    }
    // After SetTime(12) on a silent source with a long enough clip, the first Play starts at 12
    // and the second at 0, because the flag is used up below.
    if (!s->startAtTime) {
        s->time = 0.0f;
    }
    s->startAtTime = false;
    s->paused = false;
    // Nothing to play: the call is still logged, the source stays silent.
    s->playing = s->clip != nullptr;
    Log(Op::Play, source, s, s->time);
}

void NullAudioDevice::Stop(AudioSourceId source) {
    Source* s = Find(source);
    if (s == nullptr) {
        return;
    }
    Rewind(*s);
    Log(Op::Stop, source, s);
}

void NullAudioDevice::Pause(AudioSourceId source) {
    Source* s = Find(source);
    if (s == nullptr) {
        return;
    }
    // Only a sounding source becomes paused. Otherwise a later UnPause could start a source that
    // was stopped or never played.
    if (s->playing) {
        s->playing = false;
        s->paused = true;
    }
    Log(Op::Pause, source, s, s->time);
}

void NullAudioDevice::UnPause(AudioSourceId source) {
    Source* s = Find(source);
    if (s == nullptr) {
        return;
    }
    if (s->paused) {
        s->paused = false;
        s->playing = true;
        // A position set during the pause is already in time and is used by resuming, so the next
        // Play must start from 0 again.
        s->startAtTime = false;
    }
    Log(Op::UnPause, source, s, s->time);
}

bool NullAudioDevice::IsPlaying(AudioSourceId source) const {
    const Source* s = Find(source);
    return s != nullptr && s->playing;
}

void NullAudioDevice::SetTime(AudioSourceId source, float seconds) {
    Source* s = Find(source);
    if (s == nullptr) {
        return;
    }
    // Without a clip the range is 0 to 0, so whatever position is asked for becomes 0.
    const float length = s->clip ? s->clip->lengthSeconds : 0.0f;
    s->time = Clamp(seconds, 0.0f, length);
    // A sounding source has already moved to the new position, so nothing is left over for the
    // next Play.
    s->startAtTime = !s->playing;
    Log(Op::SetTime, source, s, s->time);
}

float NullAudioDevice::Time(AudioSourceId source) const {
    const Source* s = Find(source);
    return s == nullptr ? 0.0f : s->time;
}

void NullAudioDevice::Advance(float realDeltaSeconds) {
    // Counted before the check below, so a frame with no elapsed time still gets its own number in
    // the log.
    ++m_frame;
    if (!(realDeltaSeconds > 0.0f) || !std::isfinite(realDeltaSeconds)) {
        return;
    }
    for (auto& entry : m_sources) {
        Source& s = entry.second;
        if (!s.playing || !s.clip) {
            continue;
        }
        s.time += realDeltaSeconds;
        const float length = s.clip->lengthSeconds;
        if (s.time < length) {
            continue;
        }
        if (s.loop) {
            // Keeps the overshoot, even across several rounds: a 10 s clip at 9.5 s advanced by 21
            // s reaches 30.5 and goes on at 0.5.
            s.time = std::fmod(s.time, length);
        } else {
            // A one-shot that reached its end is silent and rewound, ready for the next Play.
            Rewind(s);
        }
    }
}

std::vector<AudioSourceId> NullAudioDevice::SourceIds() const {
    std::vector<AudioSourceId> ids;
    ids.reserve(m_sources.size());
    for (const auto& entry : m_sources) {
        ids.push_back(entry.first);
    }
    // The map has no order of its own; ids rise with each creation, so sorting them restores the
    // order of creation.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The pointer stays valid when other sources are added, but not once this source is destroyed.
NullAudioDevice::Source* NullAudioDevice::Find(AudioSourceId source) {
    auto it = m_sources.find(source);
    return it == m_sources.end() ? nullptr : &it->second;
}

const NullAudioDevice::Source* NullAudioDevice::Find(AudioSourceId source) const {
    auto it = m_sources.find(source);
    return it == m_sources.end() ? nullptr : &it->second;
}

// Callers log after changing the source, so SetClip records the new clip's key. A null state or a
// missing clip leaves the key empty.
void NullAudioDevice::Log(Op op, AudioSourceId source, const Source* state, float value) {
    std::string clipKey;
    if (state != nullptr && state->clip) {
        clipKey = state->clip->key;
    }
    m_calls.push_back(Call{m_frame, op, source, std::move(clipKey), value});
}

// Clip, volume and loop flag are kept; only playback state is reset.
void NullAudioDevice::Rewind(Source& source) {
    source.playing = false;
    source.paused = false;
    source.time = 0.0f;
    source.startAtTime = false;
}

}  // namespace dg
