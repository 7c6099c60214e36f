/*
 * Passes voice lists from the game thread to the audio thread through one slot guarded by the
 * mutex, then sums them into a float stereo buffer. Submit fills the slot; Mix first calls
 * TakeUpdate, which empties it and rebuilds the playing list, and then mixes without the lock.
 * Each playing source keeps its own cursor between buffers, so a new list moves it only where a
 * restart is asked for.
 */
#include "platform/frontend/AudioMixer.h"

#include <algorithm>
#include <utility>

namespace dg {

void AudioMixer::Submit(std::vector<Voice> voices) {
    std::vector<Voice> stale;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_hasIncoming) {
            // The waiting list is about to be replaced, so its restarts pass to the same sources
            // in the new one. Without this, a source started just before a second hand-over would
            // not be found in m_playing and would stay silent.
            for (Voice& v : voices) {
                v.restart =
                    v.restart || std::any_of(m_incoming.begin(), m_incoming.end(), [&](const Voice& old) {
                        return old.source == v.source && old.restart;
                    });
            }
        }
        stale = std::exchange(m_incoming, std::move(voices));
        m_hasIncoming = true;
    }
    // What the audio thread left behind is let go here, on the game side, outside the lock.
}

void AudioMixer::TakeUpdate() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_hasIncoming) {
            return;
        }
        // The consumed list goes back for the game side to free with its next hand-over.
        std::swap(m_update, m_incoming);
        m_hasIncoming = false;
    }
    m_next.clear();
    for (const Voice& v : m_update) {
        if (!v.samples || v.samples->empty()) {
            continue;
        }
        const std::size_t frames = v.samples->size() / CHANNELS;
        if (v.restart) {
            if (v.frame < frames || v.loop) {
                // A looping start past the end wraps round: frame 250 of a 100-frame loop starts
                // at 50. A one-shot there is dropped.
                m_next.push_back({v.source, v.samples, v.volume, v.loop, v.frame % frames});
            }
            continue;
        }
        const auto it = std::find_if(m_playing.begin(), m_playing.end(),
                                     [&](const Playing& p) { return p.source == v.source; });
        if (it != m_playing.end() && it->samples == v.samples) {
            m_next.push_back({v.source, v.samples, v.volume, v.loop, it->cursor});
        }
    }
    std::swap(m_playing, m_next);
}

void AudioMixer::Mix(float* out, std::size_t frames) {
    TakeUpdate();
    std::fill(out, out + frames * CHANNELS, 0.0f);
    for (Playing& p : m_playing) {
        const std::vector<std::int16_t>& samples = *p.samples;
        const std::size_t length = samples.size() / CHANNELS;
        const float gain = p.volume / 32768.0f;
        for (std::size_t i = 0; i < frames; ++i) {
            if (p.cursor >= length) {
                if (!p.loop) {
                    break;
                }
                p.cursor = 0;
            }
            out[i * CHANNELS] += static_cast<float>(samples[p.cursor * CHANNELS]) * gain;
            out[i * CHANNELS + 1] += static_cast<float>(samples[p.cursor * CHANNELS + 1]) * gain;
            ++p.cursor;
        }
    }
    // A one-shot that reached its end stops sounding here, before the game side has seen it end.
    std::erase_if(m_playing,
                  [](const Playing& p) { return !p.loop && p.cursor >= p.samples->size() / CHANNELS; });
    // Loud voices can add up past full scale: 0.75 and 0.5 make 1.25, which is cut to 1.
    for (std::size_t i = 0; i < frames * CHANNELS; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

}  // namespace dg
