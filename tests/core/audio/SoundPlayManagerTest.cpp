/*
 * Checks how requested sounds turn into Play calls on the audio device. A request to the audio
 * manager only queues a clip; the sound player empties the queue on its next update, plays each
 * distinct clip once and takes a source from that clip's own pool. The tests therefore step one
 * frame after each request and read the device's call log, which they clear in between to see one
 * frame at a time.
 */
#include <gtest/gtest.h>

#include "core/audio/SoundTestScene.h"
#include "core/enums/EN_GAME_SE.h"
#include "core/enums/EN_SE.h"

namespace dg::test {
namespace {

class SoundPlayManagerTest : public SoundTest {
protected:
    // The log is cleared last, so calls made while the scene was built do not count in a test.
    void SetUp() override {
        SoundTest::SetUp();
        BuildScene();
        Step();
        Audio().ClearCalls();
    }
};

TEST_F(SoundPlayManagerTest, AClipSoundsOncePerFrameAtTheNextUpdateAndDifferentClipsAllSound) {
    mng->PUB_PlaySE(EN_SE::CLICK);
    mng->PUB_PlaySE(EN_SE::CLICK);
    mng->PUB_PlaySE(EN_SE::CLOSE);
    // Four requests give two plays: the repeats of click fall away, and the order follows the
    // first request of each clip.
    mng->PUB_PlaySE(EN_SE::CLICK);
    EXPECT_TRUE(Plays().empty()) << "nothing sounds inside the call";
    Step();
    auto plays = Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "se/click");
    EXPECT_EQ(plays[1].clip, "se/close");
    EXPECT_TRUE(player->Queue.empty());

    Audio().ClearCalls();
    Step();
    EXPECT_TRUE(Plays().empty()) << "the queue was emptied by the update";
}

// The pool holds two sources by default, so five frames use them as first, second, first, second,
// first. Taking turns lets a sound ring out while the next one starts.
TEST_F(SoundPlayManagerTest, EachClipGetsItsOwnPoolOnFirstPlayAndUsesItInTurn) {
    std::vector<AudioSourceId> used;
    for (int frame = 0; frame < 5; ++frame) {
        mng->PUB_PlaySE(EN_SE::CLICK);
        Step();
        auto plays = Plays();
        ASSERT_EQ(plays.size(), 1u);
        used.push_back(plays[0].source);
        Audio().ClearCalls();
    }
    ASSERT_NE(used[0], used[1]);
    EXPECT_EQ(used, (std::vector<AudioSourceId>{used[0], used[1], used[0], used[1], used[0]}));

    // The pool sits on the sound player's own object and every source in it holds the clip.
    auto sources = player->GetGameObject().GetComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    for (AudioSource* s : sources) {
        EXPECT_EQ(s->Clip(), Clip("se/click"));
    }
    mng->PUB_PlaySE(EN_SE::CLOSE);
    Step();
    // Two clips with two sources each make four components, while Sources has one entry per clip
    // and so holds two.
    EXPECT_EQ(player->GetGameObject().GetComponents<AudioSource>().size(), 4u);
    EXPECT_EQ(player->Sources.size(), 2u);
}

TEST_F(SoundPlayManagerTest, ALargerPoolRotatesThroughEverySource) {
    // Set before the first play, because the pool is made at that moment. With three sources the
    // fourth play comes back to the first.
    player->MaxSimultaneousPlayCount = 3;
    std::vector<AudioSourceId> used;
    for (int frame = 0; frame < 4; ++frame) {
        mng->PUB_PlaySE(EN_SE::SHORT_MES);
        Step();
        used.push_back(Plays().at(0).source);
        Audio().ClearCalls();
    }
    EXPECT_NE(used[0], used[1]);
    EXPECT_NE(used[1], used[2]);
    EXPECT_NE(used[0], used[2]);
    EXPECT_EQ(used[3], used[0]);
}

TEST_F(SoundPlayManagerTest, EveryPlayTakesTheSoundStepInForceThen) {
    mng->PUB_PlaySE(EN_SE::CLICK);
    Step();
    EXPECT_FLOAT_EQ(Plays().at(0).volume, 0.5f);

    Audio().ClearCalls();
    mng->ChangeVol(8);
    mng->PUB_PlaySE(EN_SE::CLICK);
    Step();
    EXPECT_FLOAT_EQ(Plays().at(0).volume, 0.8f);

    // The settings window writes the step directly.
    Audio().ClearCalls();
    // This goes past ChangeVol, so the volume must be looked up from m_se at the time of playing
    // and not be remembered from the last change.
    mng->m_se = 0;
    mng->PUB_PlaySE(EN_SE::CLICK);
    Step();
    EXPECT_FLOAT_EQ(Plays().at(0).volume, 0.0f);
}

TEST_F(SoundPlayManagerTest, SoundsPlayWhileTheGameIsPaused) {
    // With time scale 0 game time stands still, yet the update that empties the queue must go on
    // running.
    engine.SetTimeScale(0.0f);
    Step();
    mng->PUB_PlayGameSE(EN_GAME_SE::SWORD);
    Step();
    auto plays = Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "game/sword");
}

TEST_F(SoundPlayManagerTest, IndexesWithoutAClipStaySilent) {
    // Index 2 is a hole in the scene's list, -1 lies before it, and 14 is just past its last
    // entry, 13. For the battle sounds, 0 is a hole and 17 is past the end. None of them may even
    // create a pool.
    for (int se : {2, -1, 14, 99}) {
        mng->PUB_PlaySE(se);
    }
    mng->PUB_PlayGameSE(0);
    mng->PUB_PlayGameSE(17);
    Step();
    EXPECT_TRUE(Plays().empty());
    EXPECT_TRUE(player->Sources.empty());
}

TEST_F(SoundPlayManagerTest, SceneButtonsPlayByName) {
    GameObject& root = mng->GetGameObject();
    MessageArg arg;
    // 13 is the last entry of the scene's sound list. Buttons find their handler by its name as
    // text, so a renamed handler would fail only at run time.
    arg.intValue = 13;
    EXPECT_EQ(root.SendMessage("BTN_PlaySE", arg), 1);
    Step();
    EXPECT_EQ(Plays().at(0).clip, "se/item");
    for (auto [handler, clip] : {std::pair{"BTN_Click", "se/click"}, std::pair{"BTN_Close", "se/close"}}) {
        Audio().ClearCalls();
        root.SendMessage(handler);
        Step();
        ASSERT_EQ(Plays().size(), 1u) << handler;
        EXPECT_EQ(Plays()[0].clip, clip) << handler;
    }
}

TEST_F(SoundPlayManagerTest, DestroyingThePlayerGivesItsSourcesBack) {
    mng->PUB_PlaySE(EN_SE::CLICK);
    mng->PUB_PlaySE(EN_SE::CLOSE);
    Step();
    const std::size_t withPools = Audio().SourceCount();
    // The object is fetched first, because player must not be used after it is destroyed; the
    // object itself stays alive.
    GameObject& sound = player->GetGameObject();
    engine.Destroy(player);
    Step();
    // Two clips had been played with two sources each, so exactly four go back to the device and
    // the music source remains.
    EXPECT_EQ(Audio().SourceCount(), withPools - 4);
    EXPECT_TRUE(sound.GetComponents<AudioSource>().empty());
}

}  // namespace
}  // namespace dg::test
