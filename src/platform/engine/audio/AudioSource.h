#pragma once

#include "platform/services/AudioClip.h"
#include "platform/services/IAudioDevice.h"

#include "platform/engine/Component.h"

namespace dg {

// A sound source on an object: one source of the audio device, made with the component and given back
// when the component is destroyed. Scenes put one on their music object; the sound player adds them at
// run time, one small pool per clip. Volume fades go through AudioTweens (Volume / SetVolume).
//
// The device must outlive the component's destruction: a scene is torn down before the platform that
// owns the device.
class AudioSource : public Component {
public:
    // On the process-wide device (Platform::Svc().Audio()).
    AudioSource();
    explicit AudioSource(IAudioDevice& device);
    ~AudioSource() override;

    [[nodiscard]] AudioClipPtr Clip() const;
    // A new clip stops the source and rewinds it.
    void SetClip(AudioClipPtr clip);
    [[nodiscard]] float Volume() const;
    // Clamped to 0..1 by the device.
    void SetVolume(float volume);
    [[nodiscard]] bool Loop() const;
    void SetLoop(bool loop);

    // From the start (restarting a sounding source), or from the position set since it last played.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    [[nodiscard]] bool IsPlaying() const;

    // Seconds into the clip.
    [[nodiscard]] float Time() const;
    void SetTime(float seconds);

    [[nodiscard]] AudioSourceId SourceId() const { return m_source; }

    void OnDestroy() override;

private:
    void Release();

    IAudioDevice* m_device;
    AudioSourceId m_source;
};

}  // namespace dg
