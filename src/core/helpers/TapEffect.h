#pragma once

#include "platform/engine/Prefab.h"

namespace dg {

// The small mark a touch leaves where it landed, in every scene while the tap-effect setting is on.
// It removes itself after TapEffect::LIFE_SECONDS of real time.
class TapEffect {
public:
    static constexpr double LIFE_SECONDS = 0.4;

    static Prefab Template();
};

}  // namespace dg
