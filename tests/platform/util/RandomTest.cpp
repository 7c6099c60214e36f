#include "platform/util/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/util/Pcg32.h"
#include "platform/util/ScriptedRandom.h"
#include "platform/util/WeightedList.h"

namespace dg {
namespace {

// A scripted source whose every complaint fails the running test.
ScriptedRandom Script() {
    return ScriptedRandom([](const std::string& message) { ADD_FAILURE() << message; });
}

TEST(Pcg32, MatchesThePublishedReferenceSequence) {
    // PCG32 seeded with 42 on stream 54 is the reference demo's stream; any change to the engine's
    // arithmetic shows up here first.
    Pcg32 pcg(42, 54);
    const std::array<std::uint32_t, 6> expected = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                                   0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (std::uint32_t want : expected) {
        EXPECT_EQ(pcg.NextU32(), want);
    }
}

TEST(Random, SameSeedGivesTheSameDrawsAndThePinnedOnes) {
    Random a(12345);
    Random b(12345);
    // Pinned: a change of engine, of the bounded draw or of the seeding would move these.
    const std::array<int, 5> pinned = {960, 807, 529, 951, 208};
    for (int want : pinned) {
        const int got = a.Range(0, 1000);
        EXPECT_EQ(got, want);
        EXPECT_EQ(b.Range(0, 1000), got);
    }
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(a.Value(), b.Value());
    }

    Random other(12346);
    int same = 0;
    a.Seed(12345);
    for (int i = 0; i < 100; ++i) {
        same += a.Range(0, 1000) == other.Range(0, 1000) ? 1 : 0;
    }
    EXPECT_LT(same, 10) << "a neighbouring seed must give a different stream";
}

TEST(Random, IntegerRangeExcludesItsTopAndReachesEveryOtherValue) {
    Random random(7);
    std::map<int, int> seen;
    for (int i = 0; i < 10000; ++i) {
        ++seen[random.Range(5, 8)];
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.begin()->first, 5);
    EXPECT_EQ(seen.rbegin()->first, 7);

    // The full int range has 2^32 - 1 values; it must not overflow on the way.
    for (int i = 0; i < 1000; ++i) {
        const int v = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        EXPECT_LT(v, std::numeric_limits<int>::max());
    }
}

TEST(Random, EmptyIntegerRangeReturnsMinWithoutDrawing) {
    ScriptedRandom script = Script();
    Random random;
    random.SetSource(&script);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(9, 2), 9);
    EXPECT_FALSE(script.Failed()) << "an empty range must not consume a draw";
}

TEST(Random, ScriptedIntegersComeOutAsTheResult) {
    ScriptedRandom script = Script();
    script.PushInt(1).PushInt(30);
    Random random;
    random.SetSource(&script);
    EXPECT_EQ(random.Range(1, 31), 1);
    EXPECT_EQ(random.Range(1, 31), 30);
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST(Random, FloatRangeReachesBothEndsExactly) {
    struct Case {
        float min;
        float max;
    };
    const Case cases[] = {{0.1f, 0.7f}, {-3.5f, 2.25f}, {0.0f, 1.0f}, {5.0f, 5.0f}, {1e-3f, 12345.678f}};
    for (const Case& c : cases) {
        ScriptedRandom script = Script();
        script.PushUnit(0.0f).PushUnit(1.0f).PushUnit(0.5f);
        Random random;
        random.SetSource(&script);
        EXPECT_EQ(random.Range(c.min, c.max), c.min);
        EXPECT_EQ(random.Range(c.min, c.max), c.max) << c.min << ".." << c.max;
        const float mid = random.Range(c.min, c.max);
        EXPECT_GE(mid, c.min);
        EXPECT_LE(mid, c.max);
    }

    Random seeded(3);
    for (int i = 0; i < 10000; ++i) {
        const float v = seeded.Range(0.1f, 0.7f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.7f);
    }
}

TEST(Random, ChanceSucceedsWhenTheDrawIsAtMostP) {
    struct Case {
        float draw;
        float p;
        bool success;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.0f, 0.0f, true},    // p 0 passes only on an exact 0
        {1e-7f, 0.0f, false},  //
        {0.0f, -1.0f, false},  // below 0 never passes
        {1.0f, 1.0f, true},    // p 1 always passes, the top draw included
        {1.0f, 2.0f, true},    //
        {0.5f, 0.5f, true},    // at most p: equality passes
        {0.50001f, 0.5f, false}, {0.01f, 0.01f, true}, {0.0f, nan, false},
    };
    ScriptedRandom script = Script();
    for (const Case& c : cases) {
        script.PushUnit(c.draw);
    }
    Random random;
    random.SetSource(&script);
    for (const Case& c : cases) {
        EXPECT_EQ(random.Chance(c.p), c.success) << "draw " << c.draw << " p " << c.p;
    }
    EXPECT_EQ(script.Remaining(), 0u) << "every chance takes exactly one draw, whatever p is";

    Random seeded(11);
    for (int i = 0; i < 10000; ++i) {
        ASSERT_TRUE(seeded.Chance(1.0f));
        ASSERT_FALSE(seeded.Chance(-0.5f));
    }
}

TEST(Random, WeightedIndexLaysBandsOutInListOrder) {
    struct Case {
        std::vector<float> weights;
        float unit;
        int index;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {{1, 1, 2}, 0.0f, 0},
        {{1, 1, 2}, 0.2499f, 0},
        {{1, 1, 2}, 0.25f, 1},
        {{1, 1, 2}, 0.5f, 2},
        {{1, 1, 2}, 1.0f, 2},
        {{0, 2, 0, 2, 0}, 0.0f, 1},  // zero weights are never picked, at either end
        {{0, 2, 0, 2, 0}, 1.0f, 3},
        {{-5, 1, nan, inf, 1}, 0.0f, 1},  // bad weights count 0
        {{-5, 1, nan, inf, 1}, 1.0f, 4},
        {{}, 0.5f, -1},
        {{0, 0}, 0.5f, -1},
        {{-1, nan}, 0.5f, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Random::WeightedIndex(c.weights, c.unit), c.index)
            << "unit " << c.unit << " over " << c.weights.size() << " weights";
    }
}

TEST(Random, ZeroTotalWeightReturnsNoneWithoutDrawing) {
    ScriptedRandom script = Script();
    Random random;
    random.SetSource(&script);
    const std::vector<float> zero = {0.0f, 0.0f, 0.0f};
    EXPECT_EQ(random.PickWeighted(zero), -1);
    EXPECT_EQ(random.PickWeighted({}), -1);
    EXPECT_FALSE(script.Failed());

    WeightedList<int> empty;
    EXPECT_EQ(empty.Pick(random), nullptr);
}

TEST(Random, WeightedPicksFollowTheWeights) {
    // The gacha's rarity list; the seeded stream must reproduce its shares closely.
    const std::vector<float> weights = {44, 36, 13, 7};
    Random random(2024);
    std::array<int, 4> counts{};
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        const int k = random.PickWeighted(weights);
        ASSERT_GE(k, 0);
        ++counts[static_cast<std::size_t>(k)];
    }
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(static_cast<double>(counts[k]) / draws, weights[k] / 100.0, 0.005) << "entry " << k;
    }
}

TEST(Random, WeightedListCountsAnEntryWithoutWeightAsOne) {
    WeightedList<std::string> list;
    list.Add("plain");
    list.Add("heavy", 3.0f);
    ScriptedRandom script = Script();
    script.PushUnit(0.2499f).PushUnit(0.25f);
    Random random;
    random.SetSource(&script);
    const std::string* first = list.Pick(random);
    const std::string* second = list.Pick(random);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(*first, "plain");
    EXPECT_EQ(*second, "heavy");  // 0.25 of a total of 4 is where the second band starts
}

TEST(ScriptedRandom, PushPickForcesEachReachableEntry) {
    const std::vector<std::vector<float>> lists = {{44, 36, 13, 7}, {0, 5, 0, 1}, {1}, {80, 10}};
    for (const auto& weights : lists) {
        for (std::size_t i = 0; i < weights.size(); ++i) {
            std::vector<std::string> failures;
            ScriptedRandom script([&](const std::string& m) { failures.push_back(m); });
            script.PushPick(weights, static_cast<int>(i));
            Random random;
            random.SetSource(&script);
            if (weights[i] > 0) {
                EXPECT_TRUE(failures.empty());
                EXPECT_EQ(random.PickWeighted(weights), static_cast<int>(i));
            } else {
                EXPECT_EQ(failures.size(), 1u) << "a zero-weight entry cannot be forced";
            }
        }
    }
}

TEST(ScriptedRandom, ReportsEveryMisuseAndAnswersTheLowestValue) {
    std::vector<std::string> failures;
    ScriptedRandom script([&](const std::string& m) { failures.push_back(m); });
    Random random;
    random.SetSource(&script);

    EXPECT_EQ(random.Range(3, 9), 3);  // ran out
    EXPECT_EQ(random.Value(), 0.0f);   // ran out
    script.PushUnit(0.5f);
    EXPECT_EQ(random.Range(3, 9), 3);  // a unit value where an integer is due
    script.PushInt(2);
    EXPECT_EQ(random.Value(), 0.0f);  // an integer where a unit value is due
    script.PushInt(9);
    EXPECT_EQ(random.Range(3, 9), 3);  // the top is excluded for scripts too
    script.PushUnit(1.5f);             // not a unit value: refused at once
    script.PushPick(std::vector<float>{1, 1}, 2);
    EXPECT_EQ(failures.size(), 7u);
    EXPECT_EQ(script.Failures().size(), 7u);
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST(Random, ShuffleIsADeterministicPermutation) {
    std::vector<int> base(10);
    for (int i = 0; i < 10; ++i) {
        base[static_cast<std::size_t>(i)] = i;
    }
    std::vector<int> a = base;
    std::vector<int> b = base;
    Random ra(99);
    Random rb(99);
    ra.Shuffle(a);
    rb.Shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, base);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, base);
    // Pinned with the engine: a change in the walk direction or the draw bounds moves this.
    EXPECT_EQ(a, (std::vector<int>{4, 8, 2, 3, 0, 5, 1, 6, 9, 7}));

    std::vector<int> empty;
    ra.Shuffle(empty);
    std::vector<int> one = {42};
    ra.Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});
}

TEST(Random, ShuffleWalksFromTheBackWithInclusiveBounds) {
    // Fisher-Yates over [a, b, c]: Range(0, 3) for the last slot, then Range(0, 2).
    ScriptedRandom script = Script();
    script.PushInt(0).PushInt(0);
    Random random;
    random.SetSource(&script);
    std::vector<char> items = {'a', 'b', 'c'};
    random.Shuffle(items);
    EXPECT_EQ(items, (std::vector<char>{'b', 'c', 'a'}));
    EXPECT_EQ(script.Remaining(), 0u);

    // All six orders of three come out equally often; an off-by-one in the bounds would make some
    // orders impossible or twice as likely.
    Random seeded(5);
    std::map<std::vector<char>, int> orders;
    const int rounds = 60000;
    for (int i = 0; i < rounds; ++i) {
        std::vector<char> v = {'a', 'b', 'c'};
        seeded.Shuffle(v);
        ++orders[v];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        EXPECT_NEAR(static_cast<double>(count) / rounds, 1.0 / 6.0, 0.01);
    }
}

TEST(Random, GameStreamCanBeReseededAndScripted) {
    Random& game = Random::Game();
    game.Seed(77);
    const int first = game.Range(0, 1000000);
    game.Seed(77);
    EXPECT_EQ(game.Range(0, 1000000), first);

    ScriptedRandom script = Script();
    script.PushInt(123);
    game.SetSource(&script);
    EXPECT_EQ(Random::Game().Range(0, 1000), 123);
    game.SetSource(nullptr);

    script.PushInt(5);
    game.SetSource(&script);
    game.Seed(77);  // reseeding goes back to the built-in stream
    EXPECT_EQ(game.Range(0, 1000000), first);
    EXPECT_EQ(script.Remaining(), 1u);
}

}  // namespace
}  // namespace dg
