/*
 * Builds the objects that give a scene its sound and fills the clip lists from the platform's
 * audio device. Build makes the manager, the music source and the sound player first, links
 * manager and player to each other, and then looks up the clips through Clips.
 */
#include "core/audio/SceneAudio.h"

#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/audio/SoundPlayManager.h"
#include "core/enums/EN_GAME_SE.h"
#include "core/enums/EN_SE.h"
#include "platform/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/services/IAudioDevice.h"
#include "platform/services/Services.h"

namespace dg {
namespace {

// Sounds by index: interface sounds as "SE<n>", battle sounds as "GameSE<n>". A clip the audio device
// does not know leaves its slot empty, and that sound stays silent.
std::vector<AudioClipPtr> Clips(const IAudioDevice& device, const std::string& prefix, int count) {
    std::vector<AudioClipPtr> clips;
    clips.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Pushed even when the lookup finds nothing, so that slot i keeps matching the number in
        // the clip's name; skipping a hole would shift each later sound down by one.
        clips.push_back(device.FindClip("Assets/30_Audio/" + prefix + std::to_string(i) + ".mp3"));
    }
    return clips;
}

}  // namespace

AudioManager* SceneAudio::Build(Engine& engine, std::string_view musicKey) {
    if (!Platform::Installed()) {
        return nullptr;
    }
    GameObject* root = engine.CreateObject("Audio");
    auto* audio = root->AddComponent<AudioManager>();
    auto* music = engine.CreateObject("BGM", root)->AddComponent<AudioSource>();
    music->SetLoop(true);
    auto* player = engine.CreateObject("Sound", root)->AddComponent<SoundPlayManager>();
    player->m_AudioMng = audio;
    audio->m_BGMAudio = music;
    audio->SoundPlayManager = player;
    const IAudioDevice& device = Platform::Svc().Audio();
    if (!musicKey.empty()) {
        music->SetClip(device.FindClip(musicKey));
    }
    // The last index is the enum value itself, hence the + 1; a sound numbered above it would have
    // no slot in the list.
    audio->m_SEs = Clips(device, "SE", static_cast<int>(EN_SE::RANKING) + 1);
    audio->m_GameSEs = Clips(device, "GameSE", static_cast<int>(EN_GAME_SE::EXPLOSION) + 1);
    return audio;
}

}  // namespace dg
