#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class Animator;
class GameObject;

// A monster's own health bar: the bar's length and its animator's "health_rate" follow the HP share.
class Healthbar : public Component {
public:
    Ref<GameObject> m_tfBar;
    Ref<Animator> m_Anim;

    void SetSize(float f);
};

}  // namespace dg
