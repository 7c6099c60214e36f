/*
 * Turns requests for sounds into playing sources in two steps. Play collects distinct clips in
 * Queue, and Update empties that queue and moves through each clip's entry in Sources, which
 * CreatePlayInfo fills on first use. OnDestroy hands the sources back to the engine and drops both
 * containers.
 */
#include "core/audio/SoundPlayManager.h"

#include <algorithm>
#include <utility>

#include "core/audio/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioSource.h"

namespace dg {

void SoundPlayManager::Play(const AudioClipPtr& clip) {
    if (!clip) {
        return;
    }
    if (std::find(Queue.begin(), Queue.end(), clip) == Queue.end()) {
        Queue.push_back(clip);
    }
}

// Makes at least one source, since Update indexes the pool and takes a remainder by its size.
// NowIndex stays 0, so the first play uses source 0. The returned reference points into Sources
// and stays valid while other clips are added.
SoundPlayManager::PlayInfo& SoundPlayManager::CreatePlayInfo(const AudioClipPtr& clip) {
    PlayInfo info;
    const int count = std::max(MaxSimultaneousPlayCount, 1);
    for (int i = 0; i < count; ++i) {
        auto* source = GetGameObject().AddComponent<dg::AudioSource>();
        source->SetClip(clip);
        info.AudioSource.emplace_back(source);
    }
    return Sources.insert_or_assign(clip, std::move(info)).first->second;
}

float SoundPlayManager::Volume() const {
    // Without an audio manager the sound plays at the default step.
    if (AudioManager* mng = m_AudioMng.Get()) {
        return mng->GetVol();
    }
    return AudioManager::m_SEValue[AudioManager::DEFAULT_SE_STEP];
}

void SoundPlayManager::Update() {
    // Taken out first: a play asked for while these sound waits for the next update.
    std::vector<AudioClipPtr> queued;
    queued.swap(Queue);
    for (const AudioClipPtr& clip : queued) {
        auto it = Sources.find(clip);
        PlayInfo* info = nullptr;
        if (it == Sources.end()) {
            info = &CreatePlayInfo(clip);
        } else {
            info = &it->second;
            // With two sources the plays land on 0, 1, 0 and so on.
            info->NowIndex = (info->NowIndex + 1) % static_cast<int>(info->AudioSource.size());
        }
        if (dg::AudioSource* source = info->AudioSource[static_cast<std::size_t>(info->NowIndex)].Get()) {
            // Set at each play, so a changed volume step is heard from the next play on.
            source->SetVolume(Volume());
            source->Play();
        }
    }
}

void SoundPlayManager::OnDestroy() {
    for (auto& [clip, info] : Sources) {
        for (const Ref<dg::AudioSource>& source : info.AudioSource) {
            if (dg::AudioSource* s = source.Get()) {
                GetEngine().Destroy(s);
            }
        }
        info.AudioSource.clear();
    }
    Sources.clear();
    Queue.clear();
}

}  // namespace dg
