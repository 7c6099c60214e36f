/*
 * Computes the percentages of the rate text from the weights alone, without drawing anything. The
 * constructor turns weights into shares, applies the confirmed redraw to results below UR and
 * splits the UR total between pick-up rows and the rest; Figures then formats the stored numbers.
 * The formulas mirror the steps of GatyaDraw::Draw, so a change there has to be repeated here.
 */
#include "activities/gatya/GatyaRates.h"

#include <algorithm>

#include "platform/util/Random.h"
#include "platform/util/TextUtil.h"

namespace dg {
namespace {

constexpr int UR = 3;

// Each value's share of the list's total weight, by value 0 to 3.
std::array<double, 4> Shares(const WeightedList<int>& list) {
    std::array<double, 4> shares{};
    const double total = Random::TotalWeight(list.Weights());
    if (total <= 0.0) {
        return shares;
    }
    for (std::size_t i = 0; i < list.Count(); ++i) {
        const int value = list.At(i);
        const float w = list.Weights()[i];
        // A value outside 0 to 3 is left out here but still counts in the total, so the shares can
        // add up to less than 1.
        if (value >= 0 && value < 4 && w > 0.0f) {
            shares[static_cast<std::size_t>(value)] += w / total;
        }
    }
    return shares;
}

// The share of the list's weight on the given rows.
double ShareOn(const WeightedList<int>& list, const std::vector<int>& rows) {
    const double total = Random::TotalWeight(list.Weights());
    double on = 0.0;
    for (std::size_t i = 0; i < list.Count(); ++i) {
        if (list.Weights()[i] > 0.0f && std::find(rows.begin(), rows.end(), list.At(i)) != rows.end()) {
            on += list.Weights()[i];
        }
    }
    return total > 0.0 ? on / total : 0.0;
}

std::string Percent(double value) {
    return TextUtil::FormatFixed(value, 2) + "%";
}

}  // namespace

GatyaRates::GatyaRates(const Lists& lists) {
    const std::array<double, 4> first = Shares(lists.rare);
    const std::array<double, 4> redraw = Shares(lists.urPick);
    const double p = std::clamp(static_cast<double>(lists.kakuteiPer), 0.0, 1.0);
    const double belowUR = 1.0 - first[UR];
    for (std::size_t r = 0; r < 4; ++r) {
        // A first UR is final; a lower rarity stays only when no redraw happens. With first shares
        // N 0.5, R 0.3, SR 0.1, UR 0.1, p 0.2 and an all-UR redraw, N is 50 * 0.8 = 40 and UR is
        // 10 + 90 * 0.2 = 28.
        const double kept = static_cast<int>(r) == UR ? first[r] : first[r] * (1.0 - p);
        m_rare[r] = 100.0 * (kept + belowUR * p * redraw[r]);
    }
    const double direct = 100.0 * first[UR];
    const double confirmed = 100.0 * belowUR * p * redraw[UR];
    // Direct and confirmed URs draw from different row lists, so each has its own pick-up share.
    // With 10 direct at share 0.5 and 18 confirmed at share 1, pick is 23 and other 5, together
    // the 28 of UR.
    const double directPick = ShareOn(lists.ur, lists.pickRows);
    const double redrawPick = ShareOn(lists.redraw, lists.pickRows);
    m_pick = direct * directPick + confirmed * redrawPick;
    m_other = direct * (1.0 - directPick) + confirmed * (1.0 - redrawPick);
}

GatyaContent::RateFigures GatyaRates::Figures() const {
    GatyaContent::RateFigures f;
    f.ur = FullWidth(Percent(m_rare[3]));
    f.sr = FullWidth(Percent(m_rare[2]));
    f.r = FullWidth(Percent(m_rare[1]));
    f.n = FullWidth(Percent(m_rare[0]));
    f.pick = Percent(m_pick);
    f.other = Percent(m_other);
    return f;
}

std::string GatyaRates::FullWidth(const std::string& ascii) {
    std::string out;
    for (char c : ascii) {
        if (c >= '0' && c <= '9') {
            // U+FF10 + digit: EF BC 90..99
            out += "\xEF\xBC";
            out += static_cast<char>(0x90 + (c - '0'));
        } else if (c == '.') {
            out += "\xEF\xBC\x8E";  // ．
        } else if (c == '%') {
            out += "\xEF\xBC\x85";  // ％
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace dg
