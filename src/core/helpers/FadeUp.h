#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class GameObject;
class SpriteRenderer;

// A floating pop-up (a number, a small icon) that rises and fades: from its creation the sprite fades
// in over 0.5 s while the object rises 1 unit over 1 s; from 1 s the sprite fades out over 0.5 s, and
// at 1.5 s the object is gone. Scaled time: it holds still while the battle is paused.
class FadeUp : public Component {
public:
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr double RISE_SECONDS = 1.0;
    static constexpr float RISE = 1.0f;

    void Start() override;

    // Scene data: the sprite that fades, and the object whose transform rises.
    Ref<SpriteRenderer> m_Obj;
    Ref<GameObject> m_Tra;

private:
    void DestroySelf();
};

}  // namespace dg
