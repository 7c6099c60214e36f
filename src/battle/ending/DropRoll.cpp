/*
 * Rolls what a kill yields and appends it to the static lists of DropData and BonusDropData,
 * without looking up what a row holds. Shared and BossOwn run the same weapon-then-item roll and
 * differ in whether a character may drop in between; BossBonus rolls separately for each member
 * slot. Lists that describe one drop are pushed together, so equal indices belong together. The
 * order of the random draws is part of the behaviour: moving a condition changes every later
 * result from the same stream.
 */
#include "battle/ending/DropRoll.h"

#include <climits>
#include <vector>

#include "battle/controller/BattleMath.h"
#include "core/BonusDropData.h"
#include "core/DropData.h"
#include "core/master/DROP_INFO.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

// A character can drop only from a table whose character chance is above this.
constexpr float CHAR_MIN_PER = 0.1f;

// Picks uniformly from 0 to count - 1; callers make sure count is not 0.
int Row(std::size_t count, Random& random) {
    return random.Range(0, static_cast<int>(count));
}

// The first weapon row whose chance succeeds, -1 when none does.
int WeponRow(const DROP_INFO& t, float rareDropUp, float b, Random& random) {
    for (std::size_t i = 0; i < t.drop_wepn.size(); ++i) {
        // The bonuses are added to each row's chance, not multiplied in. With 0.05 of bonus, a
        // table chance of 0.2 and a row Per of 0.5, p is 0.15. A second such row is reached only
        // when the first fails, so it drops at 0.85 * 0.15, about 0.13.
        const float p = (rareDropUp + b) + t.WeponDropPer * t.drop_wepn[i].Per;
        if (random.Chance(p)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The first item row whose chance succeeds; the treasure bonus does not apply to items.
int ItemRow(const DROP_INFO& t, float b, Random& random) {
    for (std::size_t j = 0; j < t.drop_item.size(); ++j) {
        // With a positive b, even a row whose Per is 0 can drop.
        const float p = b + t.ItemDropPer * t.drop_item[j].Per;
        if (random.Chance(p)) {
            return static_cast<int>(j);
        }
    }
    return -1;
}

// Records at most one drop per kill, as the first success returns.
DropRoll::Marker RollWeponThenItem(int id, const DROP_INFO& t, float rareDropUp, float b, bool bossChar,
                                   Random& random) {
    if (const int i = WeponRow(t, rareDropUp, b, random); i >= 0) {
        DropData::m_DropWeponID.push_back(id);
        DropData::m_DropWeponIDX.push_back(i);
        return DropRoll::Marker::Wepon;
    }
    // The chance comes last, so it is drawn only for a boss whose table passes the threshold. A
    // character is recorded but reports Marker::None, just like no drop.
    if (bossChar && t.drop_char.Per > CHAR_MIN_PER && random.Chance(t.drop_char.Per + b)) {
        DropData::m_DropCharID.push_back(id);
        return DropRoll::Marker::None;
    }
    if (const int j = ItemRow(t, b, random); j >= 0) {
        DropData::m_DropItemID.push_back(id);
        DropData::m_DropItemIDX.push_back(j);
        return DropRoll::Marker::Item;
    }
    return DropRoll::Marker::None;
}

void BonusChar(int id, int f) {
    BonusDropData::m_DropCharID.push_back(id);
    BonusDropData::m_DropCharPTID.push_back(f);
}

void BonusWepon(int id, int row, int f) {
    BonusDropData::m_DropWeponID.push_back(id);
    BonusDropData::m_DropWeponIDX.push_back(row);
    BonusDropData::m_DropWeponPTID.push_back(f);
}

}  // namespace

DropRoll::Marker DropRoll::Shared(int monsterId, const DROP_INFO& table, float rareDropUp, float biasDrop,
                                  Random& random) {
    return RollWeponThenItem(monsterId, table, rareDropUp, biasDrop, false, random);
}

DropRoll::Marker DropRoll::BossOwn(int monsterId, const DROP_INFO& table, float rareDropUp, float biasDrop,
                                   Random& random) {
    return RollWeponThenItem(monsterId, table, rareDropUp, biasDrop, true, random);
}

void DropRoll::BossBonus(int id, const DROP_INFO& t, const std::array<int, 4>& luc, Random& random) {
    const bool hasChar = t.drop_char.Per > CHAR_MIN_PER;
    for (int f = 0; f < 4; ++f) {
        const int l = luc[static_cast<std::size_t>(f)];
        const bool lucky = random.Chance(static_cast<float>(l) * 0.01f);
        // Luck 40 qualifies at 0.4. From 99 up a failed chance is overridden, yet it was still
        // drawn above.
        if (!lucky && l < 99) {
            BonusDropData::m_PTID.push_back(f);
            continue;
        }
        if (hasChar && random.Chance(t.drop_char.Per)) {
            BonusChar(id, f);
            continue;
        }
        // Chance stands before the empty check, so the draw happens even for a table without
        // weapons.
        if (random.Chance(t.WeponDropPer) && !t.drop_wepn.empty()) {
            BonusWepon(id, Row(t.drop_wepn.size(), random), f);
            continue;
        }
        // A second try after the weapon failed: at a Per of 0.2, it adds 0.2 of the cases that get
        // this far.
        if (hasChar && random.Chance(t.drop_char.Per)) {
            BonusChar(id, f);
            continue;
        }
        if (!t.drop_item.empty()) {
            BonusDropData::m_DropItemID.push_back(id);
            BonusDropData::m_DropItemIDX.push_back(Row(t.drop_item.size(), random));
            BonusDropData::m_DropItemPTID.push_back(f);
            continue;
        }
        // Reached only when the table has no item rows. Below luck 99 the member then gets
        // nothing.
        if (l >= 99 && !t.drop_wepn.empty()) {
            BonusWepon(id, Row(t.drop_wepn.size(), random), f);
        } else if (l >= 99 && hasChar) {
            BonusChar(id, f);
        } else {
            BonusDropData::m_PTID.push_back(f);
        }
    }
}

int DropRoll::AddSat(int a, long long b) {
    // Every caller adds an int, so the wide sum itself never wraps.
    return BattleMath::Sat(static_cast<long long>(a) + b);
}

void DropRoll::AddGoldExp(int gold, int exp) {
    DropData::m_DropGold = AddSat(DropData::m_DropGold, gold);
    DropData::m_DropExp = AddSat(DropData::m_DropExp, exp);
}

int DropRoll::RedrawItemRow(const DROP_INFO& table, int droppedRow, Random& random) {
    std::vector<float> weights;
    weights.reserve(table.drop_item.size());
    for (const auto& row : table.drop_item) {
        weights.push_back(row.Per);
    }
    // A negative result means that no row could be drawn.
    const int row = random.PickWeighted(weights);
    return row < 0 ? droppedRow : row;
}

}  // namespace dg
