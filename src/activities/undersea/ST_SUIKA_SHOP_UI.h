#pragma once

#include <vector>

#include "platform/engine/Ref.h"

namespace dg {

class GameObject;

// The panels of the event exchange shop shown from one shop level on.
struct ST_SUIKA_SHOP_UI {
    std::vector<Ref<GameObject>> panel;
};

}  // namespace dg
