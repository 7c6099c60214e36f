/*
 * Runs the title's scripts through the game binary and checks what each launch leaves in the
 * account. Every test begins with FirstRun, since the later launches and the operator commands
 * need the account it creates.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenarios/BinaryScenario.h"

namespace dg {
namespace {

// The title as a player meets it.
class TitleScenario : public test::BinaryScenario {
protected:
    void FirstRun() { Passes("title_first_run.scn"); }
};

TEST_F(TitleScenario, AFreshFolderNamesTheGuildAndASecondLaunchSkipsTheName) {
    FirstRun();
    const Run second = Script("title_second_launch.scn");
    EXPECT_EQ(second.code, 0) << second.out;
    EXPECT_NE(second.out.find("the game quit"), std::string::npos) << second.out;
    // rfind starting at 0 can match only at the beginning, so this checks the prefix.
    EXPECT_EQ(Account().rfind("player:", 0), 0u);
}

TEST_F(TitleScenario, ASuspendedAccountStopsAtThePenaltyWindow) {
    FirstRun();
    const Run set = Operator("user-set " + Account() + " Pena true");
    ASSERT_EQ(set.code, 0) << set.out;
    const Run penalty = Script("title_penalty.scn");
    EXPECT_EQ(penalty.code, 0) << penalty.out;
}

TEST_F(TitleScenario, AGrantIsCollectedOnce) {
    FirstRun();
    const std::string account = Account();
    // The grant must be stored before the launch that collects it; afterwards the pending value is
    // gone and a redeemed record remains.
    ASSERT_EQ(Operator("user-set " + account + " Hoten 30").code, 0);
    const Run hoten = Script("title_hoten.scn");
    EXPECT_EQ(hoten.code, 0) << hoten.out;
    const Run listed = Operator("user-list " + account);
    EXPECT_EQ(listed.out.find("Hoten ="), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("redeemed Hoten 30 at "), std::string::npos) << listed.out;
}

}  // namespace
}  // namespace dg
