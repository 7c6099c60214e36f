#pragma once

namespace dg {

// Four stat-potion counts by EN_STATE_POTION (HP, ATK, VIT, SPD): stocks, points a character holds or
// counts pending in the stat-potion window.
struct ST_POTION_DATA {
    int hp = 0;
    int atk = 0;
    int vit = 0;
    int spd = 0;

    static constexpr int NUM = 4;

    // Count `stat` (EN_STATE_POTION); the caller keeps it within 0..NUM-1.
    [[nodiscard]] int& At(int stat) { return stat == 0 ? hp : stat == 1 ? atk : stat == 2 ? vit : spd; }
    [[nodiscard]] int At(int stat) const { return stat == 0 ? hp : stat == 1 ? atk : stat == 2 ? vit : spd; }
    [[nodiscard]] int Sum() const { return hp + atk + vit + spd; }
};

}  // namespace dg
