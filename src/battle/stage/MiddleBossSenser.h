#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class StageManager;

// Starts middle boss m_id of the current set when the party reaches it.
class MiddleBossSenser : public Component {
public:
    Ref<StageManager> m_Mng;
    int m_id = 0;
    bool m_Hit = false;

    void OnTriggerEnter2D(BoxCollider2D& other) override;
};

}  // namespace dg
