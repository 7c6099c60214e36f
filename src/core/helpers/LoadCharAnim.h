#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/tween/TweenId.h"

namespace dg {

class GameObject;

// A portrait that jolts when its animation raises "ANM_Start": its scale shakes for 0.3 s, up to 0.5
// on every axis, five jolts a second at full randomness, dying away over the shake. Scaled time. A
// new jolt first puts the portrait back to the scale the running one started from, so jolts in quick
// succession never leave it stretched.
class LoadCharAnim : public Component {
public:
    static constexpr double SHAKE_SECONDS = 0.3;
    static constexpr float SHAKE_STRENGTH = 0.5f;
    static constexpr int SHAKE_VIBRATO = 5;

    LoadCharAnim();
    void ANM_Start();

    // Scene data: the UI rectangle whose scale shakes.
    Ref<GameObject> m_Tra;

private:
    TweenId m_shake;
};

}  // namespace dg
