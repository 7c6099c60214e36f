#pragma once

#include <array>

#include "core/audio/AudioManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class AudioSource;
class Slider;
class Text;
class Toggle;

// The settings window of the title and the home scene: music and sound volume steps, the image quality
// (the render resolution scale) and the tap-effect switch, all kept in the save file. Volumes apply at
// once, the quality when the window closes; the scene controllers read m_tap on every touch.
class ConfigWindow : public Component {
public:
    static constexpr int MIN_STEP = 0;
    static constexpr int MAX_STEP = 10;
    static constexpr int DEFAULT_BGM = 3;  // the window's own default; the music itself plays at 2
    static constexpr int DEFAULT_SE = 5;
    static constexpr int DEFAULT_IMG = 7;
    // The volume of each step: the music component's own tables.
    static constexpr const std::array<float, 11>& m_BGMValue = AudioManager::m_BGMValue;
    static constexpr const std::array<float, 11>& m_SEValue = AudioManager::m_SEValue;
    static constexpr std::array<float, 11> m_IMGValue{0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f,
                                                      0.8f, 0.85f, 0.9f, 0.95f, 1.0f};

    // Registers the handlers scene data binds (sliders, the window's closing), then loads the four
    // settings and shows them. At Awake, not Start: the window starts closed, and the scene controllers
    // read m_tap from their first frame.
    void Awake() override;

    void PUB_BGMChange();
    void PUB_SEChange();
    void PUB_IMGChange();
    void PUB_Close();
    void PUB_TapEffect(bool mode);

    int m_bgm = DEFAULT_BGM;
    int m_se = DEFAULT_SE;
    int m_img = DEFAULT_IMG;
    bool m_tap = true;
    bool m_imgChange = false;
    // Scene data: this scene applies the stored quality when it starts.
    bool m_FirstImgSetting = false;

    // Scene data.
    Ref<Text> m_BGMText, m_SEText, m_IMGText;
    Ref<Slider> m_BGMSlider, m_SESlider, m_IMGSlider;
    Ref<Toggle> m_TapToggle;
    Ref<AudioSource> m_BGMAudio;
    Ref<AudioManager> m_AudioMng;

private:
    // A saved or slider step brought inside 0..10, so a damaged save cannot index the tables out of range.
    static int Step(int step);
    static int SliderStep(const Ref<Slider>& slider);
    static void ApplyQuality(int step);
    void ShowSteps();
    void Load();
};

}  // namespace dg
