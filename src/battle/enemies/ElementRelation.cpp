/*
 * Gives the element terms from two sources: Check looks a pair of elements up in a fixed table,
 * and WeponBonus matches a weapon skill against those that beat the target's element. Neither
 * keeps any state. The argument `you` changes its role between them: it is the striker in Check
 * but the target in WeponBonus.
 */
#include "battle/enemies/ElementRelation.h"

#include <initializer_list>

#include "battle/party/EN_WPN_SKILL.h"
#include "core/enums/EN_ZOKUSEI.h"

namespace dg {
namespace {

// Plain int copies of the enum values, since both functions take elements as int and the switch
// needs constant labels.
constexpr int FIRE = static_cast<int>(EN_ZOKUSEI::EN01_FIRE);
constexpr int LEAF = static_cast<int>(EN_ZOKUSEI::EN02_LEAF);
constexpr int WATER = static_cast<int>(EN_ZOKUSEI::EN03_WATER);
constexpr int DARK = static_cast<int>(EN_ZOKUSEI::EN04_DARK);
constexpr int LIGHT = static_cast<int>(EN_ZOKUSEI::EN05_LIGHT);
constexpr int ALL = static_cast<int>(EN_ZOKUSEI::EN06_ALL);

constexpr int W(EN_WPN_SKILL s) {
    return static_cast<int>(s);
}

bool In(int v, std::initializer_list<int> set) {
    for (int s : set) {
        if (s == v) {
            return true;
        }
    }
    return false;
}

}  // namespace

float ElementRelation::Check(int me, int you) {
    // Rows: the one hit; columns: the striker (fire, leaf, water, dark, light).
    static constexpr float TABLE[5][5] = {
        {0.0f, -0.5f, 1.0f, 0.0f, 0.0f},  // fire
        {1.0f, 0.0f, -0.5f, 0.0f, 0.0f},  // leaf
        {-0.5f, 1.0f, 0.0f, 0.0f, 0.0f},  // water
        {0.0f, 0.0f, 0.0f, 0.0f, 1.0f},   // dark
        {0.0f, 0.0f, 0.0f, 1.0f, 0.0f},   // light
    };
    // Elements outside the range from fire to light have no row or column, so they end here with
    // 0.
    if (me < FIRE || me > LIGHT || you < FIRE || you > LIGHT) {
        return 0.0f;
    }
    // The enum values index the table with no offset, so its order has to follow their numbering.
    // Check(FIRE, WATER) gives 1.0 and Check(WATER, FIRE) gives -0.5.
    return TABLE[me][you];
}

float ElementRelation::WeponBonus(int wpnSkill, int you) {
    if (wpnSkill == W(EN_WPN_SKILL::NONE)) {
        return 0.0f;
    }
    bool hit = false;
    // The five element cases list the skills of the element that beats `you`, so a fire target
    // looks for water skills. A new weapon skill earns no bonus until it is added to a list.
    switch (you) {
        case FIRE:
            hit = In(wpnSkill, {W(EN_WPN_SKILL::EN003_WATER_WAR), W(EN_WPN_SKILL::EN012_WATER_THE),
                                W(EN_WPN_SKILL::EN052_WATER_MAI2MON), W(EN_WPN_SKILL::EN092_WATER_ALL),
                                W(EN_WPN_SKILL::EN214_FROST_ROD)});
            break;
        case LEAF:
            hit = In(wpnSkill, {W(EN_WPN_SKILL::EN002_FIRE_WAR), W(EN_WPN_SKILL::EN011_FIRE_THE),
                                W(EN_WPN_SKILL::EN051_FIRE_MAI2MON), W(EN_WPN_SKILL::EN091_FIRE_ALL),
                                W(EN_WPN_SKILL::EN213_FRAME_ROD)});
            break;
        case WATER:
            hit = In(wpnSkill, {W(EN_WPN_SKILL::EN001_LEAF_WAR), W(EN_WPN_SKILL::EN010_LEAF_THE),
                                W(EN_WPN_SKILL::EN050_LEAF_MAI2MON), W(EN_WPN_SKILL::EN090_LEAF_ALL),
                                W(EN_WPN_SKILL::EN215_BOLT_ROD)});
            break;
        case DARK:
            hit = In(wpnSkill, {W(EN_WPN_SKILL::EN005_LIGHT_WAR), W(EN_WPN_SKILL::EN014_LIGHT_THE),
                                W(EN_WPN_SKILL::EN054_LIGHT_MAI2MON), W(EN_WPN_SKILL::EN094_LIGHT_ALL)});
            break;
        case LIGHT:
            hit = In(wpnSkill, {W(EN_WPN_SKILL::EN004_DARK_WAR), W(EN_WPN_SKILL::EN013_DARK_THE),
                                W(EN_WPN_SKILL::EN053_DARK_MAI2MON), W(EN_WPN_SKILL::EN093_DARK_ALL)});
            break;
        case ALL:
            hit = wpnSkill == W(EN_WPN_SKILL::EN095_NONE_ALL);
            break;
        default:
            break;
    }
    return hit ? 0.2f : 0.0f;
}

}  // namespace dg
