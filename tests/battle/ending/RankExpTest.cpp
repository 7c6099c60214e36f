/*
 * Checks the experience each rank needs and how a run's experience is carried across ranks, using
 * tables of cases whose label is printed on failure.
 */
#include <gtest/gtest.h>

#include "battle/ending/RankExp.h"

namespace dg {
namespace {

TEST(RankExpTest, NeedPerRank) {
    // Each value is 111 * rank * (rank / 100 + 1) in whole numbers, so the pairs 99/100 and
    // 199/200 straddle a step: 99 * 111 = 10989, but 100 * 222 = 22200.
    const std::pair<int, int> cases[] = {{1, 111},     {2, 222},     {99, 10989},   {100, 22200},
                                         {199, 44178}, {200, 66600}, {600, 466200}, {700, 621600}};
    for (const auto& [rank, need] : cases) {
        EXPECT_EQ(RankExp::NextExp(rank), need) << "rank " << rank;
    }
}

TEST(RankExpTest, PouringARunsExperience) {
    using P = RankExp::Progress;
    struct Case {
        const char* what;
        P from;
        long long exp;
        P to;
    };
    // Progress reads as rank, experience held, experience needed. Over two ranks: 100 + 238 = 338,
    // less 111 and 222 leaves 5 at rank 3.
    const Case cases[] = {
        {"below the need", {1, 10, 111}, 50, {1, 60, 111}},
        {"exactly the need: one rank-up, nothing left", {1, 0, 111}, 111, {2, 0, 222}},
        {"over two ranks", {1, 100, 111}, 11 + 222 + 5, {3, 5, 333}},
        {"nothing to pour", {5, 7, 555}, 0, {5, 7, 555}},
        {"699 with surplus stops at 700 and drops the rest",
         {699, 0, RankExp::NextExp(699)},
         RankExp::NextExp(699) + 5000,
         {700, 0, 621600}},
        {"at 700 nothing moves", {700, 3, 621600}, 999, {700, 3, 621600}},
        {"a rank-up to 560",
         {559, 0, RankExp::NextExp(559)},
         RankExp::NextExp(559),
         {560, 0, RankExp::NextExp(560)}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RankExp::Pour(c.from, c.exp), c.to) << c.what;
    }
}

}  // namespace
}  // namespace dg
