/*
 * Turns volume steps, track numbers and sound indexes into work for the scene's music source, the
 * tween engine and the sound player. Awake loads the steps, and later calls map them to volumes
 * through the tables. The two fades share m_fade, so starting one ends the other, while m_time
 * carries the position from a stop to the next play. Source and player are looked up at each use,
 * and a missing one leaves the call without audible effect.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>
#include <utility>

#include "core/Common.h"
#include "core/audio/SoundPlayManager.h"
#include "platform/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/tween/AudioTweens.h"
#include "platform/services/IAudioDevice.h"
#include "platform/services/Services.h"
#include "platform/storage/SaveFile.h"

namespace dg {

// Scene buttons find these handlers by string, so changing a name here cuts off the buttons that
// use it.
AudioManager::AudioManager() {
    RegisterHandler("BTN_PlaySE", &AudioManager::BTN_PlaySE);
    RegisterHandler("BTN_Click", &AudioManager::BTN_Click);
    RegisterHandler("BTN_Close", &AudioManager::BTN_Close);
}

int AudioManager::ClampStep(int step) {
    return std::clamp(step, MIN_STEP, MAX_STEP);
}

std::string AudioManager::BgmAssetKey(int bgm) {
    return "Assets/30_Audio/BGM" + std::to_string(bgm) + ".mp3";
}

void AudioManager::Awake() {
    SaveFile& save = Platform::Save();
    m_bgm = ClampStep(save.GetInt(CommonLib::Common::KEY_BGM, DEFAULT_BGM_STEP));
    m_se = ClampStep(save.GetInt(CommonLib::Common::KEY_SE, DEFAULT_SE_STEP));
}

void AudioManager::PUB_SetBGM(int bgm) {
    // The load finishes later, when the source may be gone, so the callback keeps a Ref and checks
    // it again.
    Ref<AudioSource> music = m_BGMAudio;
    Platform::Svc().Audio().LoadClipAsync(BgmAssetKey(bgm), BindToLife(this, [music](AudioClipPtr clip) {
                                              AudioSource* source = music.Get();
                                              if (!source) {
                                                  return;
                                              }
                                              // A track that arrives once the fade-in has begun
                                              // takes over at once, at the volume reached so far.
                                              const bool wasPlaying = source->IsPlaying();
                                              source->SetClip(std::move(clip));
                                              if (wasPlaying) {
                                                  source->Play();
                                              }
                                          }));
}

// The id is also cleared here, so the same fade is not killed twice. A fade that ends by itself
// leaves its id in place.
void AudioManager::KillFade() {
    if (!m_fade.IsNull()) {
        GetEngine().Tweens().Kill(m_fade);
        m_fade = {};
    }
}

void AudioManager::PUB_FadePlayBGM() {
    AudioSource* music = m_BGMAudio.Get();
    if (!music) {
        return;
    }
    // One fade at a time: a fade-out still running would otherwise stop the music it just started.
    KillFade();
    music->SetVolume(0.0f);
    music->Play();
    // Step 2 fades up to 0.2. The step is clamped again because m_bgm is public and can change
    // after Awake.
    m_fade = AudioTweens::Volume(*music, m_BGMValue[static_cast<std::size_t>(ClampStep(m_bgm))],
                                 BGM_FADE_SECONDS, Clock::Real)
                 .Id();
}

void AudioManager::PUB_FadeStopBGM() {
    AudioSource* music = m_BGMAudio.Get();
    if (!music) {
        return;
    }
    // A fade-in still running would keep raising the volume against this fade.
    KillFade();
    Ref<AudioSource> ref = music;
    // The fade starts from the volume reached so far, and the source stops only on completion, so
    // killing this tween early is meant to leave the music playing.
    m_fade = AudioTweens::Volume(*music, 0.0f, BGM_FADE_SECONDS, Clock::Real)
                 .OnComplete([ref] {
                     if (AudioSource* source = ref.Get()) {
                         source->Stop();
                     }
                 })
                 .Id();
}

void AudioManager::PUB_StopBGM() {
    if (AudioSource* music = m_BGMAudio.Get()) {
        // The position is taken before the stop, while the music is still at it.
        m_time = music->Time();
        music->Stop();
    }
}

void AudioManager::PUB_PlayBGM() {
    if (AudioSource* music = m_BGMAudio.Get()) {
        // With no earlier PUB_StopBGM, m_time is 0 and the track plays from its beginning.
        music->SetTime(m_time);
        music->Play();
    }
}

void AudioManager::Play(const std::vector<AudioClipPtr>& clips, int index) {
    // An index a scene has no clip for is a content slip; it stays silent rather than bring the game down.
    if (index < 0 || static_cast<std::size_t>(index) >= clips.size()) {
        return;
    }
    if (dg::SoundPlayManager* player = SoundPlayManager.Get()) {
        player->Play(clips[static_cast<std::size_t>(index)]);
    }
}

void AudioManager::PUB_PlaySE(int se) {
    Play(m_SEs, se);
}

void AudioManager::PUB_PlayGameSE(int se) {
    Play(m_GameSEs, se);
}

float AudioManager::GetVol() const {
    // Step 5 gives 0.5, and an m_se of 12 written from outside is read as step 10, giving 1.0.
    return m_SEValue[static_cast<std::size_t>(ClampStep(m_se))];
}

void AudioManager::ChangeVol(int vol) {
    // Changes the step in memory only; the save file is not written here, and the next Awake reads
    // the saved step again.
    m_se = ClampStep(vol);
}

}  // namespace dg
