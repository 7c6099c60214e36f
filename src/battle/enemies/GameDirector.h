#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class Healthbar;

// A stand-alone showcase of the monsters' health bar: it drains one bar from full by 0.01 every 0.1 s.
// No scene of the game places it.
class GameDirector : public Component {
public:
    Ref<Healthbar> m_healthbar;
    float m_fHealth = 1.0f;

    void Start() override;
};

}  // namespace dg
