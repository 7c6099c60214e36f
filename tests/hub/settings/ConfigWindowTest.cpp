// The settings window: the four settings shown at scene start, volumes applied at once, the image
// quality applied once when the window closes, and the tap-effect switch.

#include <gtest/gtest.h>

#include <memory>

#include "core/audio/AudioManager.h"
#include "core/ui/SceneParts.h"
#include "hub/settings/ConfigWindow.h"
#include "hub/settings/ConfigWindowBuilder.h"
#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/services/DisplaySettings.h"
#include "platform/services/Services.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"

namespace dg {
namespace {

// Values a test wants loaded must be saved before Build, since the window takes them up at scene
// start. Config() and audio are usable only after Build.
class ConfigWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = std::make_unique<GamePlatform>(engine.Queue(), dir.Path());
        // A fatal failure here makes the test framework skip the test body, which would otherwise
        // use a platform that did not open.
        ASSERT_TRUE(platform->Ok());
    }
    void TearDown() override {
        // The scene goes before the platform, so components being torn down can still reach the
        // save and the services.
        engine.DestroyScene();
        platform.reset();
    }
    // A scene with the audio and the settings window, as the title and the home build them.
    void Build(bool firstImgSetting = true) {
        // The builder runs during the load below and fills audio and built. firstImgSetting
        // decides whether the stored image quality is applied at scene start.
        engine.Scenes().Register("Settings", [this, firstImgSetting](Engine& e) {
            audio = SceneParts::BuildAudio(e, "Assets/30_Audio/Test.mp3");
            built = ConfigWindowBuilder::Build(*UIBuilder::Canvas(e), audio, firstImgSetting);
        });
        ASSERT_TRUE(engine.Scenes().LoadSceneImmediate("Settings"));
        // One frame lets the components start, so the checks see loaded values.
        engine.Step(1.0 / 60.0);
    }
    ConfigWindow& Config() { return *built.config; }
    std::string TextOf(const char* row) {
        return engine.Find(std::string("Canvas/ConfigWind/") + row + "/Text")
            ->GetComponent<Text>()
            ->GetText();
    }
    DisplaySettings& Display() { return platform->Svc().Display(); }
    SaveFile& Save() { return platform->Save(); }

    // The engine is declared before the platform, which is given its queue, so it is also
    // destroyed after it.
    Engine engine;
    test::TempDir dir;
    std::unique_ptr<GamePlatform> platform;
    AudioManager* audio = nullptr;
    ConfigWindowBuilder::Built built;
};

// The window and the music component have different defaults for the same missing key: 3 is shown
// while 2 is played.
TEST_F(ConfigWindowTest, WithNothingSavedItShowsItsOwnDefaultsWhileTheMusicPlaysAtTwo) {
    Build();
    EXPECT_EQ(TextOf("BGM"), "BGM:3");
    EXPECT_EQ(TextOf("SE"), "SE:5");
    EXPECT_EQ(TextOf("IMG"), "画質:7");
    EXPECT_FLOAT_EQ(Config().m_BGMSlider->Value(), 3.0f);
    EXPECT_FLOAT_EQ(Config().m_SESlider->Value(), 5.0f);
    EXPECT_FLOAT_EQ(Config().m_IMGSlider->Value(), 7.0f);
    EXPECT_TRUE(Config().m_TapToggle->IsOn());
    EXPECT_TRUE(Config().m_tap);
    EXPECT_EQ(audio->m_bgm, 2);
    // This scene applies the stored quality at its start; nothing is saved by showing.
    EXPECT_FLOAT_EQ(Display().ResolutionScale(), 0.85f);
    EXPECT_FALSE(Save().HasKey("KeyBGM"));
    EXPECT_FALSE(Save().HasKey("KeyIMG"));
}

// A stored 0 must count as a saved step and not as nothing saved, or the rows would show 3 and 7.
TEST_F(ConfigWindowTest, SavedStepsAreShownAndAQualityStepIsAppliedOnlyWhereTheSceneAsksForIt) {
    Save().SetInt("KeyBGM", 0);
    Save().SetInt("KeySE", 10);
    Save().SetInt("KeyIMG", 0);
    Save().SetBool("KeyTAP", false);
    Build(false);
    EXPECT_EQ(TextOf("BGM"), "BGM:0");
    EXPECT_EQ(TextOf("SE"), "SE:10");
    EXPECT_EQ(TextOf("IMG"), "画質:0");
    EXPECT_FALSE(Config().m_TapToggle->IsOn());
    EXPECT_FALSE(Config().m_tap);
    EXPECT_EQ(Display().ApplyCount(), 0);
}

TEST_F(ConfigWindowTest, TheMusicAndSoundSlidersApplyAtOnce) {
    Build();
    // The volume is the step divided by ten, so step 8 gives 0.8. It is read from the source
    // itself because m_bgm does not follow the slider.
    AudioSource* music = engine.Find("Audio/BGM")->GetComponent<AudioSource>();
    Config().m_BGMSlider->SetValue(8.0f);
    EXPECT_EQ(TextOf("BGM"), "BGM:8");
    EXPECT_FLOAT_EQ(music->Volume(), 0.8f);
    // The fallback of -1 is no valid step, so a key that was never written fails the check.
    EXPECT_EQ(Save().GetInt("KeyBGM", -1), 8);
    // The music component keeps its loaded step until the next scene.
    EXPECT_EQ(audio->m_bgm, 2);
    Config().m_BGMSlider->SetValue(0.0f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);

    // Unlike the music step, the sound step in the audio component changes along with the slider.
    Config().m_SESlider->SetValue(0.0f);
    EXPECT_EQ(TextOf("SE"), "SE:0");
    EXPECT_EQ(audio->m_se, 0);
    EXPECT_FLOAT_EQ(audio->GetVol(), 0.0f);
    EXPECT_EQ(Save().GetInt("KeySE", -1), 0);
}

TEST_F(ConfigWindowTest, TheQualityIsAppliedAndSavedOnceWhenTheWindowClosesAfterAMove) {
    Build();
    // Building the scene has already applied the stored quality, so later counts are compared with
    // this one and not with zero.
    const int applied = Display().ApplyCount();
    built.window->TurnOn();
    built.window->TurnOff();
    EXPECT_EQ(Display().ApplyCount(), applied);
    EXPECT_FALSE(Save().HasKey("KeyIMG"));

    built.window->TurnOn();
    Config().m_IMGSlider->SetValue(0.0f);
    EXPECT_EQ(TextOf("IMG"), "画質:0");
    // Moving the slider changes the label alone; the new quality waits for the window to close.
    EXPECT_EQ(Display().ApplyCount(), applied);
    built.window->TurnOff();
    EXPECT_EQ(Display().ApplyCount(), applied + 1);
    EXPECT_FLOAT_EQ(Display().ResolutionScale(), 0.5f);
    EXPECT_EQ(Save().GetInt("KeyIMG", -1), 0);
    // Closing used up the pending move, so opening and closing again without another one applies
    // nothing.
    built.window->TurnOn();
    built.window->TurnOff();
    EXPECT_EQ(Display().ApplyCount(), applied + 1);
}

TEST_F(ConfigWindowTest, TheTapSwitchIsSavedAndReadAtOnce) {
    Build();
    built.window->TurnOn();
    ASSERT_TRUE(Config().m_TapToggle->Press());
    EXPECT_FALSE(Config().m_tap);
    // The fallback is the opposite of the expected value here and after the second press, so a
    // missing key cannot pass for a saved one.
    EXPECT_FALSE(Save().GetBool("KeyTAP", true));
    ASSERT_TRUE(Config().m_TapToggle->Press());
    EXPECT_TRUE(Config().m_tap);
    EXPECT_TRUE(Save().GetBool("KeyTAP", false));
}

// Steps are clamped to 0 to 10: 40 shows as 10 and -3 as 0. The clamped quality is also the one
// applied, giving the 0.5 of step 0.
TEST_F(ConfigWindowTest, AStepOutsideTheTablesReadsAsItsNearestEnd) {
    Save().SetInt("KeyBGM", 40);
    Save().SetInt("KeyIMG", -3);
    Build();
    EXPECT_EQ(TextOf("BGM"), "BGM:10");
    EXPECT_EQ(TextOf("IMG"), "画質:0");
    EXPECT_FLOAT_EQ(Display().ResolutionScale(), 0.5f);
}

}  // namespace
}  // namespace dg
