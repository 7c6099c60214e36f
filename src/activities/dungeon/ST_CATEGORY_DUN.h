#pragma once

#include <vector>

#include "platform/engine/Ref.h"

namespace dg {

class GameObject;

// One tab of the event list: the container the tab lays its panels out in, the mark shown when every
// shown panel is cleared, and the panels with their cleared marks (SubClear parallel to Panel).
struct ST_CATEGORY_DUN {
    Ref<GameObject> Tra;
    Ref<GameObject> Clear;
    std::vector<Ref<GameObject>> SubClear;
    std::vector<Ref<GameObject>> Panel;
};

}  // namespace dg
