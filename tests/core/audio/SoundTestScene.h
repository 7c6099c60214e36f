#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/CoreTestFixture.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SoundPlayManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioSource.h"

namespace dg::test {

// A scene's sound set-up: the audio manager with a music source and a few interface and battle clips,
// and the sound player beside it.
class SoundTest : public CoreTest {
protected:
    // Builds the scene; save values a test wants read at scene start go in before.
    void BuildScene() {
        for (const char* key : {"se/click", "se/close", "se/mes", "se/item", "game/sword"}) {
            Audio().RegisterClip(key, 2.0f);
        }
        Audio().RegisterClip("bgm/title", 90.0f);
        Audio().RegisterClip(AudioManager::BgmAssetKey(12), 90.0f);
        engine.BeginConstruction();
        GameObject* root = engine.CreateObject("Audio");
        mng = root->AddComponent<AudioManager>();
        GameObject* bgm = engine.CreateObject("BGM", root);
        music = bgm->AddComponent<AudioSource>();
        music->SetClip(Audio().FindClip("bgm/title"));
        music->SetLoop(true);
        GameObject* sound = engine.CreateObject("Sound", root);
        player = sound->AddComponent<SoundPlayManager>();
        player->m_AudioMng = mng;
        mng->m_BGMAudio = music;
        mng->SoundPlayManager = player;
        // Holes in the list stand for sounds this scene does not use.
        mng->m_SEs = {Clip("se/click"), Clip("se/close"), nullptr, nullptr,        Clip("se/mes"),
                      nullptr,          nullptr,          nullptr, nullptr,        nullptr,
                      nullptr,          nullptr,          nullptr, Clip("se/item")};
        mng->m_GameSEs = {nullptr, nullptr, nullptr, Clip("game/sword")};
        engine.EndConstruction();
    }

    AudioClipPtr Clip(const std::string& key) { return Audio().FindClip(key); }

    // The Play calls of the device since the last ClearCalls, with the volume each source had then.
    struct Played {
        AudioSourceId source;
        std::string clip;
        float volume;
    };
    std::vector<Played> Plays() {
        std::vector<Played> out;
        std::map<AudioSourceId, float> volume;
        for (const auto& call : Audio().Calls()) {
            if (call.op == NullAudioDevice::Op::SetVolume) {
                volume[call.source] = call.value;
            } else if (call.op == NullAudioDevice::Op::Play) {
                out.push_back(
                    {call.source, call.clipKey, volume.contains(call.source) ? volume[call.source] : 1.0f});
            }
        }
        return out;
    }

    AudioManager* mng = nullptr;
    AudioSource* music = nullptr;
    SoundPlayManager* player = nullptr;
};

}  // namespace dg::test
