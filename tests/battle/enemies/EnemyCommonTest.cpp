#include "battle/enemies/EnemyCommon.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/util/Random.h"
#include "platform/util/ScriptedRandom.h"

namespace dg {
namespace {

// The buff roll every enemy's hit goes through: a hit without a buff must not take a draw, or the
// battle's random stream would drift between the monsters that carry a buff and those that do not.
TEST(EnemyCommonTest, RollBuffDrawsOnlyForABuffAndHitsAtOrUnderItsChance) {
    struct Case {
        int buff;
        float per;
        std::optional<float> draw;
        int expected;
    };
    const Case cases[] = {
        {-1, 1.0f, std::nullopt, -1},
        {3, 0.5f, 0.5f, 3},
        {3, 0.5f, 0.6f, -1},
        {0, 1.0f, 1.0f, 0},
    };
    for (const Case& c : cases) {
        ScriptedRandom script{[](const std::string& m) { ADD_FAILURE() << m; }};
        if (c.draw) {
            script.PushUnit(*c.draw);
        }
        Random::Game().SetSource(&script);
        EXPECT_EQ(EnemyCommon::RollBuff(c.buff, c.per), c.expected) << "buff " << c.buff << " per " << c.per;
        EXPECT_EQ(script.Remaining(), 0u) << "buff " << c.buff;
        Random::Game().SetSource(nullptr);
    }
}

}  // namespace
}  // namespace dg
