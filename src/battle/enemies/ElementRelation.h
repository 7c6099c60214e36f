#pragma once

namespace dg {

// The element relation of the whole battle, one table for both directions of a fight: the term for
// `me` (the one hit) being struck by `you`. Water beats fire, fire beats leaf, leaf beats water (+1.0
// for the striker, -0.5 the other way); dark and light deal +1.0 to each other; non-elemental and
// "no element" give 0 on either side. Values are EN_ZOKUSEI.
struct ElementRelation {
    static float Check(int me, int you);
    // Weapon element bonus: 0.2 when the weapon skill beats a target of element `you`, else 0.
    static float WeponBonus(int wpnSkill, int you);
};

}  // namespace dg
