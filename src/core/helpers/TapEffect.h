#pragma once

#include "platform/engine/Prefab.h"

namespace dg {

// The ripple a touch leaves where it landed, in the title and the home scene while the tap-effect
// setting is on: shown a moment (LIFE_SECONDS of real time), then gone.
class TapEffect {
public:
    static constexpr double LIFE_SECONDS = 0.5;

    static Prefab Template();
};

}  // namespace dg
