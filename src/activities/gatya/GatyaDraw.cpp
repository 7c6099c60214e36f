/*
 * Draws gacha results in two weighted steps: a rarity first, then a row inside that rarity.
 * TenDraw builds on Draw and Draw on GetResult, so the confirmed redraw can strike each of the ten
 * results. The constructor copies row counts but keeps references to the redraw rarity list and
 * the random stream, so both must outlive the object. Every pick advances that stream, which makes
 * the order of calls part of the outcome.
 */
#include "activities/gatya/GatyaDraw.h"

#include <algorithm>

#include "core/enums/EN_RARE_TYPE.h"
#include "core/enums/EnumCast.h"
#include "core/master/ST_CHAR_INFO.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

constexpr int N = ToInt(EN_RARE_TYPE::EN01_N);
constexpr int SR = ToInt(EN_RARE_TYPE::EN03_SR);
constexpr int UR = ToInt(EN_RARE_TYPE::EN04_UR);

}  // namespace

GatyaDraw::GatyaDraw(const std::vector<ST_CHAR_INFO>& charInfo, const std::vector<int>& srRedraw,
                     const WeightedList<int>& urPick, float kakuteiPer, Random& random)
    : m_urPick(urPick), m_kakuteiPer(kakuteiPer), m_random(random) {
    for (const ST_CHAR_INFO& info : charInfo) {
        m_rows.push_back(static_cast<int>(info.get.size()));
    }
    // Needs m_rows filled first, since Rows reads it. With 5 SR rows and srRedraw {1, 3},
    // m_srGiven becomes {0, 2, 4}.
    for (int row = 0; row < Rows(SR); ++row) {
        if (std::find(srRedraw.begin(), srRedraw.end(), row) == srRedraw.end()) {
            m_srGiven.push_back(row);
        }
    }
}

int GatyaDraw::Rows(int rare) const {
    return rare >= 0 && rare < static_cast<int>(m_rows.size()) ? m_rows[static_cast<std::size_t>(rare)] : 0;
}

ST_GET_DATA GatyaDraw::GetResult(const WeightedList<int>& rare, const WeightedList<int>* ur) const {
    ST_GET_DATA result;
    const int* picked = rare.Pick(m_random);
    // A null pick falls back to N.
    result.rare = picked != nullptr ? *picked : N;
    if (result.rare == UR && ur != nullptr && !ur->Empty()) {
        const int* row = ur->Pick(m_random);
        result.idx = row != nullptr ? *row : 0;
    } else if (result.rare == SR && !m_srGiven.empty()) {
        // Drawing among the rows it may give, rather than again until it lands on one, keeps their
        // odds even and cannot go on for ever.
        result.idx =
            m_srGiven[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(m_srGiven.size())))];
    } else {
        // Also reached by UR without a usable list and by SR when every row is excluded; both then
        // draw evenly over all their rows.
        result.idx = m_random.Range(0, Rows(result.rare));
    }
    result.kakutei = false;
    return result;
}

ST_GET_DATA GatyaDraw::Draw(const WeightedList<int>& rare, const WeightedList<int>* ur,
                            const WeightedList<int>* redraw) const {
    ST_GET_DATA result = GetResult(rare, ur);
    // The chance is not rolled for a UR, so a UR uses no extra random number.
    if (result.rare != UR && m_random.Chance(m_kakuteiPer)) {
        result = GetResult(m_urPick, redraw);
        result.kakutei = true;
    }
    return result;
}

std::vector<ST_GET_DATA> GatyaDraw::TenDraw(const WeightedList<int>& rare, const WeightedList<int>& guarantee,
                                            const WeightedList<int>* ur,
                                            const WeightedList<int>* redraw) const {
    std::vector<ST_GET_DATA> results;
    bool high = false;
    for (int i = 0; i < RESULTS_OF_TEN - 1; ++i) {
        results.push_back(Draw(rare, ur, redraw));
        // Looks at the result after the redraw, so a confirmed UR also lifts the guarantee.
        high = high || results.back().rare >= SR;
    }
    results.push_back(Draw(high ? rare : guarantee, ur, redraw));
    return results;
}

}  // namespace dg
