/*
 * Clears every pairing with the six battle layers before enabling three sensor-to-body pairs;
 * clearing afterwards would wipe those out, and body against body stays off.
 */
#include "battle/controller/BattleLayers.h"

#include "platform/engine/Physics2D.h"

namespace dg {

void BattleLayers::Apply(Physics2D& physics) {
    for (int a = 0; a < Physics2D::LAYER_COUNT; ++a) {
        for (int b = PARTY_BODY; b <= EFFECT; ++b) {
            physics.SetLayerCollision(a, b, false);
        }
    }
    physics.SetLayerCollision(PARTY_SENSOR, MONSTER_BODY, true);
    physics.SetLayerCollision(MONSTER_SENSOR, PARTY_BODY, true);
    physics.SetLayerCollision(STAGE_SENSOR, PARTY_BODY, true);
}

}  // namespace dg
