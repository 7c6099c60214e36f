#pragma once

#include "platform/engine/Component.h"

namespace dg {

// Lets an animation switch its own object off: the clip raises "ANM_NotActive" where it should vanish.
class ActiveChanger : public Component {
public:
    ActiveChanger();
    void ANM_NotActive();
};

}  // namespace dg
