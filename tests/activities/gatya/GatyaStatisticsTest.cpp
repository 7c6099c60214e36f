// Seeded draws against the odds the gacha is built on, each under a chi-square bound at p = 0.001.
// One fixed seed: the counts are whatever that stream gives; only the bound is asserted.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <numeric>

#include "activities/content/GatyaContent.h"
#include "activities/gatya/GatyaDraw.h"
#include "activities/gatya/GatyaWindow.h"
#include "core/master/MasterStore.h"
#include "core/master/MasterTables.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

constexpr int SINGLES = 200'000;
// Nine results in a row below SR have a chance of 0.792^9, about 0.123, so some 2,450 of these
// ten-draws reach the guaranteed tenth, the only ones its split is measured on.
constexpr int TENS = 20'000;
// The expected odds further down are worked out from this chance; changing it means recalculating
// 0.4356 and its neighbours, the 0.93 parts and the 0.88 to 0.12 split.
constexpr float KAKUTEI = 0.01f;

// Upper 0.001 quantiles of the chi-square distribution by degrees of freedom.
double Bound(std::size_t df) {
    // One entry per number of outcomes less one: 2 rarities of the tenth, 4 rarities, then 9, 40
    // and 47 UR rows. A list of another length needs its own entry, or the look-up fails the test.
    static const std::map<std::size_t, double> quantiles = {
        {1, 10.828}, {3, 16.266}, {8, 26.124}, {39, 72.055}, {46, 81.400}};
    const auto it = quantiles.find(df);
    EXPECT_NE(it, quantiles.end()) << "no bound for " << df << " degrees of freedom";
    return it == quantiles.end() ? 0.0 : it->second;
}

// Observed counts by key against expected probabilities by key (adding up to 1).
void ExpectFits(const std::map<int, int>& observed, const std::map<int, double>& expected, const char* what) {
    const int total = std::accumulate(observed.begin(), observed.end(), 0,
                                      [](int sum, const auto& kv) { return sum + kv.second; });
    // Without results every expected count would be 0 and the sum below would divide by it.
    ASSERT_GT(total, 0) << what;
    double chi = 0.0;
    for (const auto& [key, p] : expected) {
        const double e = p * total;
        const auto it = observed.find(key);
        const double o = it == observed.end() ? 0.0 : it->second;
        chi += (o - e) * (o - e) / e;
    }
    // The sum above runs over the expected keys only, so a result that should be impossible would
    // add nothing to it; this loop catches it.
    for (const auto& [key, n] : observed) {
        EXPECT_TRUE(expected.contains(key)) << what << ": " << key << " came out " << n << " times";
    }
    EXPECT_LT(chi, Bound(expected.size() - 1)) << what << " over " << total << " results";
}

// Each row's share of a weighted list.
std::map<int, double> Shares(const WeightedList<int>& list) {
    const double total = Random::TotalWeight(list.Weights());
    std::map<int, double> shares;
    for (std::size_t i = 0; i < list.Count(); ++i) {
        // Added up rather than assigned, so a row listed twice gets the sum of both weights.
        shares[list.At(i)] += list.Weights()[i] / total;
    }
    return shares;
}

// A UR result's row: 7 of 7.93 parts direct from the drawn rows, 0.93 from the redraw's rows.
std::map<int, double> URRows(const WeightedList<int>& ur, const WeightedList<int>& redraw) {
    // A row in both lists collects both parts. Row 76 of the special banner has 13/116 of the
    // direct part and half of the redraw part, about 0.158 together; when both lists are the same,
    // the shares stay as they are.
    std::map<int, double> rows;
    for (const auto& [row, p] : Shares(ur)) {
        rows[row] += p * 7.0 / 7.93;
    }
    for (const auto& [row, p] : Shares(redraw)) {
        rows[row] += p * 0.93 / 7.93;
    }
    return rows;
}

class GatyaStatisticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MasterStore::Load());
        content = std::make_unique<GatyaContent>();
        draw = std::make_unique<GatyaDraw>(MasterStore::Tables()->m_CharInfo, content->SRRedraw(),
                                           content->URPickWeghtList(), KAKUTEI, random);
    }

    // Singles with the lists; rarities against the published odds, UR rows against their weights.
    void Singles(const WeightedList<int>& ur, const WeightedList<int>& redraw, const char* what) {
        std::map<int, int> rarities;
        std::map<int, int> rows;
        for (int i = 0; i < SINGLES; ++i) {
            const ST_GET_DATA r = draw->Draw(content->RareWeghtList(), &ur, &redraw);
            ++rarities[r.rare];
            if (r.rare == 3) {
                ++rows[r.idx];
            }
            ASSERT_FALSE(r.kakutei && r.rare != 3) << what;
        }
        // The list weights are 44, 36, 13 and 7 of 100, and 1% of what falls below UR turns into
        // UR: 0.44 * 0.99 = 0.4356, and for UR 0.07 + 0.93 * 0.01 = 0.0793.
        ExpectFits(rarities, {{0, 0.4356}, {1, 0.3564}, {2, 0.1287}, {3, 0.0793}}, what);
        ExpectFits(rows, URRows(ur, redraw), what);
    }

    // Each test gets a fresh fixture and so starts the stream anew, but draws within one test
    // share it: reordering them changes the counts.
    Random random{20231221};
    std::unique_ptr<GatyaContent> content;
    std::unique_ptr<GatyaDraw> draw;
};

TEST_F(GatyaStatisticsTest, SinglesOfABuiltInBannerTheSpecialBannerAndTheFreeDraw) {
    WeightedList<int> ur;
    WeightedList<int> redraw;
    GatyaWindow::BannerLists(content->ElementBanners()[0].banner, content->PickWeight(), ur, redraw);
    Singles(ur, redraw, "fire banner");
    Singles(content->SPCharWeghtList(), content->SPURCharWeghtList(), "special banner");
    // The same list serves for the direct UR and for the redraw, so each of the 40 common rows is
    // expected at 1/40.
    Singles(content->URCharAllWeghtList(), content->URCharAllWeghtList(), "free draw");
}

TEST_F(GatyaStatisticsTest, EveryTenDrawHoldsAnSRAndTheGuaranteedTenthSplitsEightyEightToTwelve) {
    WeightedList<int> ur;
    WeightedList<int> redraw;
    GatyaWindow::BannerLists(content->JobBanners()[0].banner, content->PickWeight(), ur, redraw);
    std::map<int, int> tenth;
    for (int i = 0; i < TENS; ++i) {
        const std::vector<ST_GET_DATA> results =
            draw->TenDraw(content->RareWeghtList(), content->SRPickWeghtList(), &ur, &redraw);
        ASSERT_EQ(results.size(), 10u);
        const auto high = [](const ST_GET_DATA& r) { return r.rare >= 2; };
        ASSERT_TRUE(std::any_of(results.begin(), results.end(), high)) << "ten-draw " << i;
        // Only the first nine are looked at, as they decide whether the tenth is drawn from the
        // guarantee list.
        if (std::none_of(results.begin(), results.begin() + 9, high)) {
            ++tenth[results[9].rare];
        }
    }
    // The guarantee list weighs SR 80 and UR 10, and the redraw still applies: 80/90 * 0.99 =
    // 0.88, the rest is UR.
    ExpectFits(tenth, {{2, 0.88}, {3, 0.12}}, "guaranteed tenth");
}

}  // namespace
}  // namespace dg
