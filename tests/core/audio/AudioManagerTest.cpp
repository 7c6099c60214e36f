/*
 * Plays a small sound scene frame by frame and checks how the audio manager handles volume steps,
 * music fades, pausing and track loading. The saved steps are read when the manager wakes and
 * index a volume table, so step 2 sounds at 0.2 and step 5 at 0.5. Fades and track loads finish on
 * later frames, so a test has to run time forward before it looks at the music source.
 */
#include <gtest/gtest.h>

#include "core/Common.h"
#include "core/audio/SoundTestScene.h"
#include "core/enums/EN_BGM.h"
#include "platform/storage/SaveFile.h"

namespace dg::test {
namespace {

using CommonLib::Common;

class AudioManagerTest : public SoundTest {
protected:
    // The scene is built with no steps saved, so each test starts from music step 2 and sound step
    // 5. The first frame is run here, before any test body.
    void SetUp() override {
        SoundTest::SetUp();
        BuildScene();
        Step();
    }
};

// The music is silent until a fade starts; one second is the full length of the fade, after which
// the volume rests at the step's value.
TEST_F(AudioManagerTest, WithoutSavedStepsMusicAimsAtStepTwoAndSoundsAtStepFive) {
    EXPECT_EQ(mng->m_bgm, 2);
    EXPECT_EQ(mng->m_se, 5);
    EXPECT_FLOAT_EQ(mng->GetVol(), 0.5f);
    mng->PUB_FadePlayBGM();
    RunFor(1.0, 0.25);
    EXPECT_FLOAT_EQ(music->Volume(), 0.2f);
}

TEST_F(AudioManagerTest, SavedStepsAreReadAtSceneStartAndKeptInsideTheTables) {
    struct Case {
        int savedBgm, savedSe, bgm, se;
    };
    // Steps run from 0 to 10. The first two cases lie inside and stay as saved, both ends
    // included; then 11 becomes 10, -1 becomes 0, -50 becomes 0 and 9999 becomes 10.
    for (const Case c : {Case{7, 3, 7, 3}, Case{0, 10, 0, 10}, Case{11, -1, 10, 0}, Case{-50, 9999, 0, 10}}) {
        Plat().Save().SetInt(Common::KEY_BGM, c.savedBgm);
        Plat().Save().SetInt(Common::KEY_SE, c.savedSe);
        // No frame runs between adding the component and the checks, so the saved steps must be
        // read within AddComponent.
        auto* other = engine.CreateObject("OtherScene")->AddComponent<AudioManager>();
        EXPECT_EQ(other->m_bgm, c.bgm) << c.savedBgm;
        EXPECT_EQ(other->m_se, c.se) << c.savedSe;
        EXPECT_FLOAT_EQ(other->GetVol(), AudioManager::m_SEValue[static_cast<std::size_t>(c.se)]);
    }
    mng->ChangeVol(42);
    EXPECT_EQ(mng->m_se, 10);
    mng->ChangeVol(-3);
    EXPECT_EQ(mng->m_se, 0);
    // A step written from outside is read through the same bound.
    mng->m_se = 12;
    // ChangeVol bounds what it stores, but a direct write does not pass through it, so GetVol has
    // to bound the step again: 12 is read as 10, the full volume.
    EXPECT_FLOAT_EQ(mng->GetVol(), 1.0f);
}

TEST_F(AudioManagerTest, FadesRunOnRealTimeWhileTheGameIsPaused) {
    Plat().Save().SetInt(Common::KEY_BGM, 8);
    // The manager of the scene woke before the step was saved, so it is woken again to pick up
    // step 8.
    mng->Awake();  // as a scene start with the step saved
    engine.SetTimeScale(0.0f);
    mng->PUB_FadePlayBGM();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    RunFor(0.5, 0.25);
    // Half-way only the range is checked, which leaves the shape of the fade curve free.
    EXPECT_GT(music->Volume(), 0.0f);
    EXPECT_LT(music->Volume(), 0.8f);
    RunFor(0.5, 0.25);
    EXPECT_FLOAT_EQ(music->Volume(), 0.8f);

    mng->PUB_FadeStopBGM();
    RunFor(0.75, 0.25);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_GT(music->Volume(), 0.0f);
    // The source keeps playing until the last quarter second has passed; only then is it stopped.
    RunFor(0.25, 0.25);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
}

TEST_F(AudioManagerTest, AFadeInAfterAFadeOutIsNotStoppedByTheOldFade) {
    mng->PUB_FadePlayBGM();
    RunFor(1.0, 0.25);
    mng->PUB_FadeStopBGM();
    RunFor(0.5, 0.25);
    mng->PUB_FadePlayBGM();
    // The old fade-out had half a second left. Running two seconds goes well past that point, so a
    // fade still alive would have stopped the music by now.
    RunFor(2.0, 0.25);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.2f);
}

TEST_F(AudioManagerTest, StoppingAndPlayingAgainResumesWhereItStoppedAtTheSameVolume) {
    mng->PUB_FadePlayBGM();
    RunFor(3.0, 0.25);
    mng->PUB_StopBGM();
    EXPECT_FALSE(music->IsPlaying());
    // Stopping keeps the playing position in m_time. The two silent seconds do not count, so
    // playback resumes at 3 and one second later stands at 4.
    EXPECT_NEAR(mng->m_time, 3.0f, 1e-4f);
    RunFor(2.0, 0.25);
    mng->PUB_PlayBGM();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Time(), 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.2f);
    RunFor(1.0, 0.25);
    EXPECT_NEAR(music->Time(), 4.0f, 1e-4f);
}

TEST_F(AudioManagerTest, ATrackLoadsByItsNumberAndOnlyBecomesTheClip) {
    EXPECT_EQ(AudioManager::BgmAssetKey(static_cast<int>(EN_BGM::TIKURIN)), "Assets/30_Audio/BGM12.mp3");
    EXPECT_EQ(AudioManager::BgmAssetKey(0), "Assets/30_Audio/BGM0.mp3");
    mng->PUB_SetBGM(12);
    // The load is asynchronous, so the old clip stays in place right after the call.
    EXPECT_EQ(music->Clip(), Clip("bgm/title")) << "the answer comes on a later frame";
    RunFor(0.1);
    ASSERT_NE(music->Clip(), nullptr);
    EXPECT_EQ(music->Clip()->key, "Assets/30_Audio/BGM12.mp3");
    EXPECT_FALSE(music->IsPlaying());

    // A track that does not exist is assigned as it came: no music.
    mng->PUB_SetBGM(99);
    RunFor(0.1);
    EXPECT_EQ(music->Clip(), nullptr);
}

TEST_F(AudioManagerTest, ATrackArrivingDuringTheFadeInTakesOverAtOnce) {
    mng->PUB_SetBGM(12);
    mng->PUB_FadePlayBGM();
    RunFor(0.5, 0.25);
    // The clip changes in mid-fade; the source must go on playing, and the fade must still end at
    // its usual volume.
    ASSERT_EQ(music->Clip()->key, "Assets/30_Audio/BGM12.mp3");
    EXPECT_TRUE(music->IsPlaying());
    RunFor(0.5, 0.25);
    EXPECT_FLOAT_EQ(music->Volume(), 0.2f);
}

TEST_F(AudioManagerTest, ATrackArrivingAfterTheSceneIsGoneIsDropped) {
    mng->PUB_SetBGM(12);
    // The load is still under way when its requester is destroyed, so the late answer must not
    // touch the manager or the music source. Destroying the root takes its children along, which
    // leaves no root object.
    engine.Destroy(&mng->GetGameObject());
    RunFor(0.1);
    EXPECT_EQ(engine.RootCount(), 0u);
}

}  // namespace
}  // namespace dg::test
