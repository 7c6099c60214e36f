/*
 * Corrects out-of-range or outdated values in a loaded roster, editing the shared records in
 * place. The three passes are independent of each other, and each returns true only if some record
 * ended up different, so an unchanged roster need not be saved.
 */
#include "collections/characters/CharcterRepairs.h"

#include <algorithm>
#include <array>

#include "core/Common.h"

namespace dg {
namespace {

using CommonLib::Common;

constexpr int RARE_SR = 2;
constexpr int RARE_UR = 3;
constexpr int LUCK_FACTOR = 5;
constexpr int MAX_POTION_POINTS = 100;
// Row indexes within each rarity that RaiseLuck leaves alone.
constexpr std::array SR_KEPT = {5, 6, 9};
constexpr std::array UR_KEPT = {6, 7, 8, 9, 10, 11, 12, 19, 20, 21, 25};

template <class Rows>
bool Listed(const Rows& rows, int idx) {
    return std::find(rows.begin(), rows.end(), idx) != rows.end();
}

}  // namespace

bool CharcterRepairs::ClampLevels(const std::vector<CharcterDataPtr>& roster) {
    bool changed = false;
    for (const CharcterDataPtr& c : roster) {
        if (c->m_LV > Common::PRM_MAX_LV) {
            c->m_LV = Common::PRM_MAX_LV;
            changed = true;
        }
    }
    return changed;
}

// Must not run twice on one roster, since the factor would apply again: luck 10 becomes 50, then
// 99. Luck already at the cap stays there and does not count as a change.
bool CharcterRepairs::RaiseLuck(const std::vector<CharcterDataPtr>& roster) {
    bool changed = false;
    for (const CharcterDataPtr& c : roster) {
        const bool raised = (c->m_Rare == RARE_SR && !Listed(SR_KEPT, c->m_Idx)) ||
                            (c->m_Rare == RARE_UR && !Listed(UR_KEPT, c->m_Idx));
        if (!raised) {
            continue;
        }
        // In 64 bits: a damaged save may hold any luck.
        const long long luck =
            std::min<long long>(static_cast<long long>(c->m_Mult) * LUCK_FACTOR, Common::PRM_MAX_LUC);
        changed = changed || luck != c->m_Mult;
        c->m_Mult = static_cast<int>(luck);
    }
    return changed;
}

bool CharcterRepairs::CapPotionPoints(const std::vector<CharcterDataPtr>& roster) {
    bool changed = false;
    for (const CharcterDataPtr& c : roster) {
        std::array<int*, 4> points = {&c->m_HPP, &c->m_ATKP, &c->m_VITP, &c->m_SPDP};
        // Starting at minus the limit makes the sum the surplus itself: 5, 60, 40 and 10 give 15.
        // HP then drops to 0 and ATK to 50.
        long long excess = -MAX_POTION_POINTS;
        for (int* p : points) {
            excess += *p;
        }
        if (excess <= 0) {
            continue;
        }
        changed = true;
        // Taking the points one by one from the first stat that has any is taking them in bulk, in order.
        for (int* p : points) {
            if (excess <= 0) {
                break;
            }
            // A negative stat counts as having nothing to take, so it is never raised here.
            const long long taken = std::min<long long>(excess, std::max(*p, 0));
            *p -= static_cast<int>(taken);
            excess -= taken;
        }
    }
    return changed;
}

}  // namespace dg
