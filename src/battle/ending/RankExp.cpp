/*
 * Computes what a rank needs and carries a gain across as many ranks as it fills, with Pour asking
 * NextExp for the need of each new rank.
 */
#include "battle/ending/RankExp.h"

namespace dg {

int RankExp::NextExp(int rank) {
    const float product = 111.0f * static_cast<float>(rank) * static_cast<float>(rank / 100 + 1);
    return static_cast<int>(product);
}

RankExp::Progress RankExp::Pour(Progress p, std::int64_t exp) {
    if (p.rank >= MAX_RANK) {
        return p;
    }
    // Wide arithmetic: a damaged save (experience above what the rank needs) must not overflow.
    std::int64_t now = p.now;
    while (exp > 0) {
        // From rank 1 holding 100 of 111, a gain of 20 spends 11, reaches rank 2 and leaves 9 of
        // 222. A held amount above the need makes this negative, so the surplus goes back into
        // exp.
        const std::int64_t need = static_cast<std::int64_t>(p.next) - now;
        if (exp < need) {
            now += exp;
            exp = 0;
        } else {
            exp -= need;
            ++p.rank;
            now = 0;
            p.next = NextExp(p.rank);
            if (p.rank >= MAX_RANK) {
                break;
            }
        }
    }
    p.now = static_cast<int>(now);
    return p;
}

}  // namespace dg
