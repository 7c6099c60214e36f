/*
 * Wraps one source of the audio device as a component. Clip, volume, loop and position are not
 * stored here: each call is forwarded to the device with the source's id. Release ends that link,
 * after which setters do nothing and getters return null, zero or false.
 */
#include "platform/engine/audio/AudioSource.h"

#include <utility>

#include "platform/Platform.h"
#include "platform/services/Services.h"

namespace dg {

AudioSource::AudioSource() : AudioSource(Platform::Svc().Audio()) {}

AudioSource::AudioSource(IAudioDevice& device) : m_device(&device), m_source(device.CreateSource()) {}

AudioSource::~AudioSource() {
    // OnDestroy has normally given the source back; this covers a component that was never destroyed
    // through the engine (a tree dropped in a test). The device ignores an id it no longer knows.
    Release();
}

// Runs from OnDestroy and again from the destructor. Clearing both fields makes the second call do
// nothing, so the device is not touched after the first; an id of 0 stands for no source.
void AudioSource::Release() {
    if (m_device != nullptr && m_source != 0) {
        m_device->DestroySource(m_source);
    }
    m_source = 0;
    m_device = nullptr;
}

void AudioSource::OnDestroy() {
    Release();
}

// The null test here and in the methods below covers calls made after OnDestroy.
AudioClipPtr AudioSource::Clip() const {
    return m_device ? m_device->Clip(m_source) : nullptr;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (m_device) {
        m_device->SetClip(m_source, std::move(clip));
    }
}

float AudioSource::Volume() const {
    return m_device ? m_device->Volume(m_source) : 0.0f;
}

void AudioSource::SetVolume(float volume) {
    if (m_device) {
        m_device->SetVolume(m_source, volume);
    }
}

bool AudioSource::Loop() const {
    return m_device ? m_device->Loop(m_source) : false;
}

void AudioSource::SetLoop(bool loop) {
    if (m_device) {
        m_device->SetLoop(m_source, loop);
    }
}

void AudioSource::Play() {
    if (m_device) {
        m_device->Play(m_source);
    }
}

void AudioSource::Stop() {
    if (m_device) {
        m_device->Stop(m_source);
    }
}

void AudioSource::Pause() {
    if (m_device) {
        m_device->Pause(m_source);
    }
}

void AudioSource::UnPause() {
    if (m_device) {
        m_device->UnPause(m_source);
    }
}

bool AudioSource::IsPlaying() const {
    return m_device ? m_device->IsPlaying(m_source) : false;
}

float AudioSource::Time() const {
    return m_device ? m_device->Time(m_source) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (m_device) {
        m_device->SetTime(m_source, seconds);
    }
}

}  // namespace dg
