// The battle's music, sounds and toasts reach the scene's audio manager and toast line, not only the
// trace: the stage's track by its key, faded in at the start, stopped and resumed by the pause, faded
// out at the game over, the battle sounds on the device, and toasts held as long as the game speed.

#include <string>

#include "battle/BattleSceneFixture.h"
#include "battle/content/BattleContent.h"
#include "core/audio/AudioManager.h"
#include "core/enums/EN_GAME_SE.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/NullAudioDevice.h"
#include "platform/services/Services.h"

namespace dg {
namespace {

std::string GameSE(EN_GAME_SE se) {
    return "Assets/30_Audio/GameSE" + std::to_string(static_cast<int>(se)) + ".mp3";
}

class BattleSoundTest : public test::BattleSceneFixture {
protected:
    NullAudioDevice& Device() { return platform->Svc().NullAudio(); }
    // How often the device was asked to play `key` since the calls were last cleared.
    int Plays(const std::string& key) {
        int n = 0;
        for (const auto& call : Device().Calls()) {
            n += call.op == NullAudioDevice::Op::Play && call.clipKey == key ? 1 : 0;
        }
        return n;
    }
    AudioSource* Music() {
        GameObject* bgm = Find("Audio/BGM");
        return bgm != nullptr ? bgm->GetComponent<AudioSource>() : nullptr;
    }
};

TEST_F(BattleSoundTest, TheStageTrackIsLoadedByItsKeyFadedInPausedAndFadedOutAtTheGameOver) {
    for (EN_GAME_SE se : {EN_GAME_SE::PAUSE, EN_GAME_SE::GAME_OVER}) {
        Device().RegisterClip(GameSE(se), 1.0f);
    }
    // The first main dungeon's first stage names its track in the stage table.
    const std::string track = AudioManager::BgmAssetKey(BattleContent::StageTable()[0].mng[0].bgm);
    Device().RegisterClip(track, 90.0f);
    Start(test::StarterRun());

    WaitForWalk();
    int loads = 0;
    for (const auto& call : Device().Calls()) {
        loads += call.op == NullAudioDevice::Op::LoadClip && call.clipKey == track ? 1 : 0;
    }
    EXPECT_EQ(loads, 1);
    Run(1.0);
    AudioSource* music = Music();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->Clip(), nullptr);
    EXPECT_EQ(music->Clip()->key, track);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_GT(music->Volume(), 0.0f);

    Mng()->BTN_Pose();
    Run(0.1);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(Plays(GameSE(EN_GAME_SE::PAUSE)), 1);
    Mng()->BTN_Play();
    Run(0.1);
    EXPECT_TRUE(music->IsPlaying());

    WipeParty();
    ASSERT_TRUE(RunUntil([&] { return On("Canvas/GameOverWind"); }, 3.0));
    Run(0.1);
    EXPECT_EQ(Plays(GameSE(EN_GAME_SE::GAME_OVER)), 1);
    Run(1.0);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(BattleSoundTest, AToastShowsOnTheToastLineForAsLongAsTheGameSpeed) {
    Save().SetInt("KeyGameSpeed", 2);
    // Rule 4's time limit is announced as the party sets off.
    Start(test::StarterRun(0, 0, 4));
    WaitForWalk();
    Run(0.2);
    const std::string shown = "制限時間は 4分30秒 です";
    ASSERT_NE(Find("Canvas/ShortMes/Text"), nullptr);
    EXPECT_EQ(Find("Canvas/ShortMes/Text")->GetComponent<Text>()->GetText(), shown);
    auto* line = Find("Canvas/ShortMes")->GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(line->Alpha(), 1.0f);
    Run(1.6);
    EXPECT_FLOAT_EQ(line->Alpha(), 1.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(line->Alpha(), 0.0f);
    EXPECT_EQ(TraceLines("toast " + shown + " hold 2"), 1);
}

}  // namespace
}  // namespace dg
