#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/enums/EN_GAME_SE.h"
#include "core/enums/EN_SE.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/tween/TweenId.h"
#include "platform/services/AudioClip.h"

namespace dg {

class AudioSource;
class SoundPlayManager;

// The scene's music and sound: one per scene. It owns the music source, reads the player's two volume
// steps when the scene starts, fades the music in and out on real time (so a fade also finishes while
// the battle is paused), keeps the music position across a pause, loads a battle track by asset key,
// and plays interface and battle sounds by index through the scene's sound player.
class AudioManager : public Component {
public:
    static constexpr int MIN_STEP = 0;
    static constexpr int MAX_STEP = 10;
    // Volume of each step, 0.0 to 1.0 in tenths, for music and for sounds.
    static constexpr std::array<float, 11> m_BGMValue{0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f,
                                                      0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    static constexpr std::array<float, 11> m_SEValue{0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f,
                                                     0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    // The steps a player who never opened the settings hears. The settings window shows its own
    // music default (3) until the slider moves; the music itself plays at 2.
    static constexpr int DEFAULT_BGM_STEP = 2;
    static constexpr int DEFAULT_SE_STEP = 5;
    static constexpr double BGM_FADE_SECONDS = 1.0;

    AudioManager();

    // Reads "KeyBGM" and "KeySE" from the save file. Done at Awake, before any Start of the scene, so
    // a scene controller that fades the music in from its own Start already fades to the saved step.
    void Awake() override;

    // Starts loading track bgm ("Assets/30_Audio/BGM<bgm>.mp3"); when it arrives it becomes the music
    // source's clip. It does not start playing: the caller fades the music in when it is ready.
    void PUB_SetBGM(int bgm);
    // Volume 0, play, then up to the loaded music step over 1 s of real time.
    void PUB_FadePlayBGM();
    // Down to 0 over 1 s of real time, then stop.
    void PUB_FadeStopBGM();
    // Stops and keeps the position, for PUB_PlayBGM to go on from (the battle's pause).
    void PUB_StopBGM();
    // Plays on from the kept position at the volume the music had.
    void PUB_PlayBGM();

    void PUB_PlaySE(int se);
    void PUB_PlaySE(EN_SE se) { PUB_PlaySE(static_cast<int>(se)); }
    // The same, bound by name to scene buttons with the sound's index.
    void BTN_PlaySE(int se) { PUB_PlaySE(se); }
    void PUB_PlayGameSE(int se);
    void PUB_PlayGameSE(EN_GAME_SE se) { PUB_PlayGameSE(static_cast<int>(se)); }
    void BTN_Click() { PUB_PlaySE(EN_SE::CLICK); }
    void BTN_Close() { PUB_PlaySE(EN_SE::CLOSE); }

    // The volume sounds play at now.
    [[nodiscard]] float GetVol() const;
    // Sets the sound step (kept inside 0..10).
    void ChangeVol(int vol);

    // A saved or passed step brought inside 0..10: a damaged or imported save must not index the
    // volume tables out of range.
    [[nodiscard]] static int ClampStep(int step);
    [[nodiscard]] static std::string BgmAssetKey(int bgm);

    // Scene data.
    Ref<AudioSource> m_BGMAudio;
    Ref<dg::SoundPlayManager> SoundPlayManager;
    std::vector<AudioClipPtr> m_SEs;      // by EN_SE
    std::vector<AudioClipPtr> m_GameSEs;  // by EN_GAME_SE

    // Volume steps 0..10, read at scene start. The settings window writes m_se while the scene runs.
    int m_bgm = DEFAULT_BGM_STEP;
    int m_se = DEFAULT_SE_STEP;
    // The music position kept by the last PUB_StopBGM.
    float m_time = 0.0f;

private:
    void Play(const std::vector<AudioClipPtr>& clips, int index);
    void KillFade();

    TweenId m_fade;
};

}  // namespace dg
