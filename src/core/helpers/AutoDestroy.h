#pragma once

#include "platform/engine/Component.h"

namespace dg {

// Lets an animation remove its own object when it is over: the clip raises "ANM_Destory".
class AutoDestroy : public Component {
public:
    AutoDestroy();
    void ANM_Destory();
};

}  // namespace dg
