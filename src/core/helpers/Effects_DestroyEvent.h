#pragma once

#include "platform/engine/Component.h"

namespace dg {

// The effect templates' way to remove an effect once its animation ends: the clip raises
// "destroyEvent".
class Effects_DestroyEvent : public Component {
public:
    Effects_DestroyEvent();
    void destroyEvent();
};

}  // namespace dg
