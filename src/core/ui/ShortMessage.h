#pragma once

#include <string>

#include "core/enums/EN_SE.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class AudioManager;
class CanvasGroup;
class Text;

// The scene's toast line: a short text that shows with a sound for refusals, confirmations and notices.
// A new toast replaces the one on screen at once and gets its own full time. Everything runs on real
// time, so a toast shown just before the battle pauses still fades out on time.
class ShortMessage : public Component {
public:
    static constexpr double FADE_IN_SECONDS = 0.1;
    static constexpr double FADE_OUT_SECONDS = 0.2;
    // Holds of 3 s or more are cut to this.
    static constexpr double LONGEST_HOLD = 2.0;

    // Hidden from the start of the scene: at Awake when the scene data is in place by then (a scene
    // built in one batch), else at Start unless a toast was already asked for.
    void Awake() override;
    void Start() override;

    // Shows mes (rich text and line breaks allowed) with the toast sound, fully visible from 0.1 s and
    // fading out from `delay` seconds after the call (2 s when delay is 3 or more).
    void PUB_Mes(std::string mes, float delay);
    // The same with the good-news sound.
    void PUB_GoodMes(std::string mes, float delay);

    // Scene data.
    Ref<Text> m_Mes;
    Ref<CanvasGroup> m_Alp;
    Ref<AudioManager> m_AudioMng;

private:
    void Show(std::string mes, float delay, EN_SE se);
    void Hide();

    bool m_shown = false;
};

}  // namespace dg
