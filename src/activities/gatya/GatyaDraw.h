#pragma once

#include <vector>

#include "core/records/ST_GET_DATA.h"
#include "platform/util/WeightedList.h"

namespace dg {

class Random;
struct ST_CHAR_INFO;

// The gacha's random procedure, apart from any window: a result of a rarity list, one draw with its
// confirmed redraw, and the ten-draw with its guaranteed tenth. Every draw comes from the stream it is
// given, so the window's draws and the statistics over them run the same code.
class GatyaDraw {
public:
    // `charInfo` by rarity (its row counts); `srRedraw` the SR rows a draw never gives; `urPick` the
    // rarity list of the confirmed redraw; `kakuteiPer` its chance.
    GatyaDraw(const std::vector<ST_CHAR_INFO>& charInfo, const std::vector<int>& srRedraw,
              const WeightedList<int>& urPick, float kakuteiPer, Random& random);

    // A rarity from `rare`, then a row of that rarity: uniform for N, R and SR (an SR row the gacha
    // never gives is drawn again among the others), weighted from `ur` for UR (uniform without one).
    [[nodiscard]] ST_GET_DATA GetResult(const WeightedList<int>& rare, const WeightedList<int>* ur) const;
    // GetResult with `rare` and `ur`; a result below UR is replaced, at the confirmed chance, by a UR
    // from `redraw` marked kakutei.
    [[nodiscard]] ST_GET_DATA Draw(const WeightedList<int>& rare, const WeightedList<int>* ur,
                                   const WeightedList<int>* redraw) const;
    // Ten draws in order; the tenth uses `guarantee` when none of the nine before it was SR or UR.
    [[nodiscard]] std::vector<ST_GET_DATA> TenDraw(const WeightedList<int>& rare,
                                                   const WeightedList<int>& guarantee,
                                                   const WeightedList<int>* ur,
                                                   const WeightedList<int>* redraw) const;

    static constexpr int RESULTS_OF_TEN = 10;

private:
    [[nodiscard]] int Rows(int rare) const;

    std::vector<int> m_rows;     // row count by rarity
    std::vector<int> m_srGiven;  // the SR rows a draw gives
    const WeightedList<int>& m_urPick;
    float m_kakuteiPer;
    Random& m_random;
};

}  // namespace dg
