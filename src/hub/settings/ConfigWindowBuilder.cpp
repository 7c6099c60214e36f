/*
 * Assembles the settings window's object tree and wires it to a ConfigWindow component on the
 * window's own object. The three slider rows come from one small table, so they differ only in
 * name, height, target fields and handler. Control then flows from the widgets to the component:
 * sliders and the window's closing reach it by handler name, the toggle through a direct listener.
 * The caller gets back both the component and the window.
 */
#include "hub/settings/ConfigWindowBuilder.h"

#include "core/audio/AudioManager.h"
#include "hub/settings/ConfigWindow.h"
#include "hub/ui/HubWindows.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {

ConfigWindowBuilder::Built ConfigWindowBuilder::Build(GameObject& parent, AudioManager* audio,
                                                      bool firstImgSetting) {
    UIWindow* window = UIBuilder::AddWindow(parent, "ConfigWind", {0.0f, 0.0f, 900.0f, 1000.0f});
    GameObject& body = window->GetGameObject();
    auto* config = body.AddComponent<ConfigWindow>();
    config->m_FirstImgSetting = firstImgSetting;
    config->m_AudioMng = audio;
    // Without an audio manager the music source stays empty as well, and ConfigWindow then skips
    // the volume change but still saves the step.
    if (audio != nullptr) {
        config->m_BGMAudio = audio->m_BGMAudio;
    }
    UIBuilder::AddText(body, "Title", {0.0f, 420.0f, 800.0f, 60.0f}, "設定", 44);

    // The two pointers aim at the component's own fields, so the loop below fills them in as it
    // builds the widgets.
    struct Row {
        const char* name;
        float y;
        Ref<Text>* text;
        Ref<Slider>* slider;
        const char* handler;
    };
    for (const Row& row : {Row{"BGM", 250.0f, &config->m_BGMText, &config->m_BGMSlider, "PUB_BGMChange"},
                           Row{"SE", 100.0f, &config->m_SEText, &config->m_SESlider, "PUB_SEChange"},
                           Row{"IMG", -50.0f, &config->m_IMGText, &config->m_IMGSlider, "PUB_IMGChange"}}) {
        GameObject* panel = UIBuilder::Panel(body, row.name, {0.0f, row.y, 800.0f, 120.0f});
        *row.text = UIBuilder::AddText(*panel, "Text", {-280.0f, 0.0f, 220.0f, 50.0f}, "", 36);
        // The 0 is a placeholder position; ConfigWindow::Load moves the slider to the stored step.
        Slider* slider = UIBuilder::AddSlider(*panel, "Slider", {100.0f, 0.0f, 500.0f, 50.0f},
                                              static_cast<float>(ConfigWindow::MIN_STEP),
                                              static_cast<float>(ConfigWindow::MAX_STEP), true, 0.0f);
        // The name has to match one that ConfigWindow::Awake registers, since the binding knows
        // the handler by its text alone.
        slider->OnValueChanged().AddBinding(config, row.handler);
        *row.slider = slider;
    }
    GameObject* tap = UIBuilder::Panel(body, "Tap", {0.0f, -200.0f, 800.0f, 120.0f});
    UIBuilder::AddText(*tap, "Text", {-280.0f, 0.0f, 220.0f, 50.0f}, "タップエフェクト", 30);
    Toggle* toggle = UIBuilder::AddToggle(*tap, "Toggle", {100.0f, 0.0f, 120.0f, 60.0f}, true);
    // PUB_TapEffect needs the switch's new state and has no registered name, hence a listener. It
    // holds a Ref, so a toggle that outlives the component does nothing.
    toggle->OnValueChanged().AddListener([c = Ref<ConfigWindow>(config)](bool on) {
        if (ConfigWindow* target = c.Get()) {
            target->PUB_TapEffect(on);
        }
    });
    config->m_TapToggle = toggle;

    Button* close = UIBuilder::AddButton(body, "CloseBtn", {0.0f, -400.0f, 300.0f, 100.0f}, "閉じる");
    HubWindows::ClosesOnPress(*close, *window);
    // Bound to the window's closing and not to the button, so another way of closing it applies
    // the quality too.
    window->OnClosed().AddBinding(config, "PUB_Close");
    return {config, window};
}

}  // namespace dg
