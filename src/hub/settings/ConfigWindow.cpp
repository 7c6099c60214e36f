/*
 * Keeps four player settings, three stepped sliders and one switch, in member fields that mirror
 * the save file. Load fills those fields from the save and pushes them out to the texts, sliders
 * and toggle; afterwards the change handlers run the other way, from a slider into its field, the
 * text and the save. Steps are clamped before they index a volume or scale table. Music and sound
 * are stored as soon as they move, while image quality is only marked as changed and waits for
 * PUB_Close.
 */
#include "hub/settings/ConfigWindow.h"

#include <algorithm>
#include <string>

#include "core/Common.h"
#include "core/audio/AudioManager.h"
#include "platform/Platform.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/services/DisplaySettings.h"
#include "platform/services/Services.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/TextUtil.h"

namespace dg {

using CommonLib::Common;

void ConfigWindow::Awake() {
    RegisterHandler("PUB_BGMChange", &ConfigWindow::PUB_BGMChange);
    RegisterHandler("PUB_SEChange", &ConfigWindow::PUB_SEChange);
    RegisterHandler("PUB_IMGChange", &ConfigWindow::PUB_IMGChange);
    RegisterHandler("PUB_Close", &ConfigWindow::PUB_Close);
    Load();
}

int ConfigWindow::Step(int step) {
    return std::clamp(step, MIN_STEP, MAX_STEP);
}

// The slider's float is cut to a whole number before clamping, so 6.9 counts as step 6. An unwired
// slider reads as step 0.
int ConfigWindow::SliderStep(const Ref<Slider>& slider) {
    const Slider* s = slider.Get();
    return s != nullptr ? Step(TextUtil::TruncToInt(s->Value())) : MIN_STEP;
}

void ConfigWindow::ApplyQuality(int step) {
    // The default step 7 gives a scale of 0.85, step 0 gives 0.5 and step 10 gives 1.0.
    Platform::Svc().Display().SetResolutionScale(m_IMGValue[static_cast<std::size_t>(Step(step))]);
}

void ConfigWindow::ShowSteps() {
    if (Text* t = m_BGMText.Get()) {
        t->SetText("BGM:" + std::to_string(m_bgm));
    }
    if (Text* t = m_SEText.Get()) {
        t->SetText("SE:" + std::to_string(m_se));
    }
    if (Text* t = m_IMGText.Get()) {
        t->SetText("画質:" + std::to_string(m_img));
    }
}

void ConfigWindow::Load() {
    const SaveFile& save = Platform::Save();
    m_bgm = Step(save.GetInt(Common::KEY_BGM, DEFAULT_BGM));
    m_se = Step(save.GetInt(Common::KEY_SE, DEFAULT_SE));
    m_img = Step(save.GetInt(Common::KEY_IMG, DEFAULT_IMG));
    m_tap = save.GetBool(Common::KEY_TAP, true);
    ShowSteps();
    // Without telling the sliders' listeners: showing the stored step is not moving the slider.
    for (auto [slider, step] : {std::pair{&m_BGMSlider, m_bgm}, {&m_SESlider, m_se}, {&m_IMGSlider, m_img}}) {
        if (Slider* s = slider->Get()) {
            s->SetValueWithoutNotify(static_cast<float>(step));
        }
    }
    // Without the flag the stored step is shown but the render scale is left as it is.
    if (m_FirstImgSetting) {
        ApplyQuality(m_img);
    }
    if (Toggle* toggle = m_TapToggle.Get()) {
        toggle->SetIsOnWithoutNotify(m_tap);
    }
}

void ConfigWindow::PUB_BGMChange() {
    m_bgm = SliderStep(m_BGMSlider);
    ShowSteps();
    // The scene's music source only; the music component keeps its loaded step until the next scene.
    if (AudioSource* music = m_BGMAudio.Get()) {
        music->SetVolume(m_BGMValue[static_cast<std::size_t>(m_bgm)]);
    }
    Platform::Save().SetInt(Common::KEY_BGM, m_bgm);
}

void ConfigWindow::PUB_SEChange() {
    m_se = SliderStep(m_SESlider);
    ShowSteps();
    if (AudioManager* audio = m_AudioMng.Get()) {
        // The sound side takes the step itself, whereas the music source above is given a volume
        // already looked up.
        audio->m_se = m_se;
    }
    Platform::Save().SetInt(Common::KEY_SE, m_se);
}

void ConfigWindow::PUB_IMGChange() {
    m_img = SliderStep(m_IMGSlider);
    ShowSteps();
    // Dragging through several steps leaves the render scale and the save alone; PUB_Close acts
    // once, on the last step.
    m_imgChange = true;
}

void ConfigWindow::PUB_Close() {
    // Closing with the quality slider untouched neither sets the scale nor writes the save.
    if (!m_imgChange) {
        return;
    }
    ApplyQuality(m_img);
    Platform::Save().SetInt(Common::KEY_IMG, m_img);
    m_imgChange = false;
}

void ConfigWindow::PUB_TapEffect(bool mode) {
    m_tap = mode;
    Platform::Save().SetBool(Common::KEY_TAP, mode);
}

}  // namespace dg
