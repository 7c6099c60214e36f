/*
 * Assembles two small object trees in code, sound and toast, and returns the component that leads
 * each. BuildAudio creates the manager, the looping music source and the sound player, links them
 * to one another and fills the clip lists. BuildToast stores the manager it is given, so a scene
 * that wants toasts with sound builds the audio first.
 */
#include "core/ui/SceneParts.h"

#include <vector>

#include "core/audio/AudioManager.h"
#include "core/audio/SoundPlayManager.h"
#include "core/enums/EN_GAME_SE.h"
#include "core/enums/EN_SE.h"
#include "core/ui/ShortMessage.h"
#include "platform/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/services/IAudioDevice.h"
#include "platform/services/Services.h"

namespace dg {
namespace {

// Interface sounds as "SE<n>", battle sounds as "GameSE<n>". A clip the audio device does not know
// leaves its slot empty, and that sound stays silent.
std::vector<AudioClipPtr> Clips(const IAudioDevice& device, const std::string& prefix, int count) {
    std::vector<AudioClipPtr> clips;
    for (int i = 0; i < count; ++i) {
        // Pushed whatever the lookup returns, so that slot i goes on matching the number in the
        // clip's name.
        clips.push_back(device.FindClip("Assets/30_Audio/" + prefix + std::to_string(i) + ".mp3"));
    }
    return clips;
}

}  // namespace

AudioManager* SceneParts::BuildAudio(Engine& engine, const std::string& musicKey) {
    // Checked before the first object is created, so a refused build leaves nothing behind;
    // Platform::Svc below needs the platform.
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
    // The count is the enumerator's value plus one, so that its own clip is included: a value of 4
    // would load SE0 to SE4.
    audio->m_SEs = Clips(device, "SE", static_cast<int>(EN_SE::RANKING) + 1);
    audio->m_GameSEs = Clips(device, "GameSE", static_cast<int>(EN_GAME_SE::EXPLOSION) + 1);
    if (!musicKey.empty()) {
        music->SetClip(device.FindClip(musicKey));
    }
    return audio;
}

ShortMessage* SceneParts::BuildToast(GameObject& canvas, AudioManager* audio) {
    GameObject* toast = UIBuilder::Panel(canvas, "ShortMes", {0.0f, 300.0f, 1000.0f, 120.0f});
    auto* mes = toast->AddComponent<ShortMessage>();
    mes->m_Alp = toast->AddComponent<CanvasGroup>();
    mes->m_Alp->SetBlocksRaycasts(false);  // a notice never takes a tap meant for the buttons under it
    mes->m_Mes = UIBuilder::AddText(*toast, "Text", {0.0f, 0.0f, 1000.0f, 120.0f}, "", 36);
    mes->m_AudioMng = audio;
    return mes;
}

}  // namespace dg
