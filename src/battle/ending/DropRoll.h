#pragma once

#include <array>

namespace dg {

class Random;
struct DROP_INFO;

// The loot roll of one kill. It only records what dropped, as (monster id, drop-table row) pairs in
// DropData and, for the boss's per-member bonus, with the member slot in BonusDropData; the stage
// clear and the chests resolve them. The draws come from the stream handed in, in this order:
//   weapon rows in table order, one chance each until the first success; then, when none dropped,
//   the item rows the same way (the boss tries its character between the two).
// Boss bonus, per member slot 0 to 3: one luck chance (always drawn); then for a qualifying member
//   the character chance (only when the table's character Per is above 0.1), the weapon chance
//   (always drawn) and a uniform weapon row when it succeeds and rows exist, the second character
//   chance, then a uniform item row when item rows exist; without item rows a member of luck 99 or
//   more falls back to a uniform weapon row, else the character.
class DropRoll {
public:
    enum class Marker { None, Wepon, Item };

    // The roll of an ordinary monster and of a middle boss.
    static Marker Shared(int monsterId, const DROP_INFO& table, float rareDropUp, float biasDrop,
                         Random& random);
    // The boss's bonus for every member slot (alive or dead) by its luck.
    static void BossBonus(int monsterId, const DROP_INFO& table, const std::array<int, 4>& luc,
                          Random& random);
    // The boss's own roll: weapon, then character, then item.
    static Marker BossOwn(int monsterId, const DROP_INFO& table, float rareDropUp, float biasDrop,
                          Random& random);
    // The run's gold and experience, summed wide and kept within the saved int's range.
    static void AddGoldExp(int gold, int exp);
    // a + b without wrapping: saturates at the limits of int.
    static int AddSat(int a, long long b);

    // The doubling's second item from a dropped one: a row drawn by the rows' Per as weights. A table
    // whose weights add up to 0 cannot be drawn from, so the dropped row comes again.
    static int RedrawItemRow(const DROP_INFO& table, int droppedRow, Random& random);
};

}  // namespace dg
