#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class StageManager;

// Moves a floor piece ahead of another; it arms again 5 s later, for the next pass.
class GroundMoveSenser : public Component {
public:
    Ref<StageManager> m_Mng;
    int m_id_ori = 0;
    int m_id_move = 0;
    bool m_Hit = false;

    void OnTriggerEnter2D(BoxCollider2D& other) override;
};

}  // namespace dg
