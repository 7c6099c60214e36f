#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class MainGameManager;

// Sits on a member's body; the monsters latch on it.
class DamegeSenser : public Component {
public:
    Ref<MainGameManager> m_Mng;
    int m_ID = 0;
};

}  // namespace dg
