/*
 * Plays a starter run until it ends, allowing 400 seconds, then prints the battle's trace without
 * its hit lines for reading by eye.
 */
#include "battle/BattleSceneFixture.h"

namespace dg {
namespace {

using test::BattleSceneFixture;

class StageClearTest : public BattleSceneFixture {};

TEST_F(StageClearTest, Explore) {
    Start(test::StarterRun());
    ASSERT_TRUE(RunUntil([&] { return Mng()->RunEnded(); }, 400.0));
    Run(8.0);
    for (const auto& l : Mng()->GetTrace().Lines()) {
        if (l.find("hit") == std::string::npos)
            std::cout << l << "\n";
    }
}

}  // namespace
}  // namespace dg
