#pragma once

#include "collections/stats/StatSheet.h"
#include "platform/util/TextUtil.h"

namespace dg {

// The arithmetic under every stat formula. Every intermediate stays a float, as the game's numbers
// always were: a double would cut some table values one lower (0.29f x 100 is 29 in float and
// 28.99999... in double), so no formula may widen a product before it is cut.
struct StatMath {
    // Gauge scales of one kind of detail: each stat's gauge is value / scale.
    struct Scales {
        float hp;
        float atk;
        float vit;
        float spd;
    };

    // Float to int toward zero (saturating; NaN reads 0).
    static int Cut(float value) { return TextUtil::TruncToInt(static_cast<double>(value)); }
    static float F(int value) { return static_cast<float>(value); }

    // Base + trunc(Bias x level): only the growth is cut.
    static int Grown(int base, float bias, int lv) { return base + Cut(bias * F(lv)); }

    // Works on any sheet with the four fills (the potion window has its own).
    template <class Sheet>
    static void FillGauges(Sheet& s, const Scales& scales, float hp, float atk, float vit, float spd) {
        s.hpFill = hp / scales.hp;
        s.atkFill = atk / scales.atk;
        s.vitFill = vit / scales.vit;
        s.spdFill = spd / scales.spd;
    }

    // trunc(Base + Bias x level) for each stat of a character or weapon master row: the whole sum is
    // cut, speed is not, and the gauges take the uncut sums.
    template <class Row>
    static StatSheet WholeSumsCut(const Row& row, int lv, const Scales& scales) {
        const float level = F(lv);
        const float hp = F(row.BaseHp) + row.BiasHp * level;
        const float atk = F(row.BaseAtk) + row.BiasAtk * level;
        const float vit = F(row.BaseVit) + row.BiasVit * level;
        StatSheet s;
        s.hp = Cut(hp);
        s.atk = Cut(atk);
        s.vit = Cut(vit);
        s.spd = row.BaseAtkSpd + row.BiasAtkSpd * level;
        FillGauges(s, scales, hp, atk, vit, s.spd);
        return s;
    }
};

}  // namespace dg
