// Every timer of the combat rules on its clock, at game speeds 1 and 4: a timer on game time comes
// four times as soon in real time at speed 4; the pooled wipe's game over waits on real time.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>

#include "battle/CombatFixture.h"
#include "battle/party/EN_BUFF_TYPE.h"
#include "battle/party/EN_SKILL_EF_TYPE.h"
#include "battle/party/EN_WPN_SKILL.h"

namespace dg {
namespace {

// Runs the controller's fixed step from the engine's fixed steps, as the scene does.
class LoopDriver : public Component {
public:
    // Set this before the first engine step after AddComponent, because FixedUpdate goes straight
    // through the pointer with no null check.
    MainGameManager* m_mng = nullptr;
    void FixedUpdate() override { m_mng->FixedUpdate(); }
};

// One timer to measure: `setup` starts it, `done` is polled after each frame, and `seconds` is the
// expected wait. Both functions take the base CombatFixture, since CombatClocks is declared
// further down; the lambdas cast back to it, which holds because the test body passes its own
// `*this`.
struct ClockCase {
    const char* name;
    std::function<void(CombatFixture&)> setup;
    std::function<bool(CombatFixture&)> done;
    double seconds;  // on the case's clock
    Clock clock;
};

// The test parameter is a pair: the game speed, then an index into Cases(). The public forwarders
// let the case lambdas reach the fixture's state through a CombatClocks reference.
class CombatClocks : public CombatFixture, public ::testing::WithParamInterface<std::tuple<int, int>> {
public:
    // Static, because the suite's name generator calls it with no fixture object at hand.
    static const std::vector<ClockCase>& Cases();
    ST_PARTY_PRM& Member(int i) { return P(i); }
    MainGameManager& Mng() { return *m_mng; }
    const ST_GAME_PARTY_UI& Ui(int i) { return UI(i); }
    std::size_t Lines(const std::string& prefix) const { return Count(prefix); }
};

// The list is built on the first call and then shared. A case's position is its test parameter, so
// the Range(0, 11) of the instantiation has to grow with this list: a twelfth case would otherwise
// not run.
const std::vector<ClockCase>& CombatClocks::Cases() {
    static const std::vector<ClockCase> cases = {
        {"ATK up timer",
         [](CombatFixture& f) {
             auto& c = static_cast<CombatClocks&>(f);
             c.Mng().PUB_Buff(0, static_cast<int>(EN_BUFF_TYPE::EN01_ATK_UP), false);
             // Written after PUB_Buff so that the 30 seconds stand, whatever duration the call
             // itself left there.
             c.Member(0).BuffAtkSec = 30.0f;
         },
         [](CombatFixture& f) { return static_cast<CombatClocks&>(f).Member(0).BuffAtk == 0.0f; }, 30.0,
         Clock::Scaled},
        {"personal poison tick",
         [](CombatFixture& f) { static_cast<CombatClocks&>(f).Member(0).BuffPoizon = 66; },
         [](CombatFixture& f) { return static_cast<CombatClocks&>(f).Member(0).HP < 1000; }, 2.0,
         Clock::Scaled},
        {"heat field tick", [](CombatFixture& f) { static_cast<CombatClocks&>(f).Mng().PUB_HeatGimic(true); },
         [](CombatFixture& f) { return static_cast<CombatClocks&>(f).Member(0).HP == 990; }, 2.0,
         Clock::Scaled},
        {"poison field tick",
         [](CombatFixture& f) { static_cast<CombatClocks&>(f).Mng().PUB_PoisonGimic(true); },
         [](CombatFixture& f) { return static_cast<CombatClocks&>(f).Member(0).HP == 934; }, 1.5,
         Clock::Scaled},
        {"auto heal",
         [](CombatFixture& f) {
             auto& c = static_cast<CombatClocks&>(f);
             c.Mng().m_AutoHeal[0] = true;
             c.Mng().m_AutoHealExec = true;
             // HP is lowered first so that a heal has room to show; `done` waits for it to rise
             // above 100.
             c.Member(0).HP = 100;
         },
         [](CombatFixture& f) { return static_cast<CombatClocks&>(f).Member(0).HP > 100; }, 1.0,
         Clock::Scaled},
        {"random heal",
         [](CombatFixture& f) {
             auto& c = static_cast<CombatClocks&>(f);
             c.Mng().m_RdmAutoHeal[0] = true;
             // All four members are lowered, so the heal finds a wounded target whichever member
             // it picks. `done` therefore looks for a trace line and not for one member's HP.
             for (int i = 0; i < 4; ++i) {
                 c.Member(i).HP = 100;
             }
         },
         [](CombatFixture& f) { return static_cast<CombatClocks&>(f).Lines("heal ") > 0; }, 3.0,
         Clock::Scaled},
        {"skill cooldown",
         [](CombatFixture& f) {
             auto& c = static_cast<CombatClocks&>(f);
             // The cooldown length has to be in place before the press that starts it. The case
             // expects the text to clear after 2.2 seconds, not after the bare 2.
             c.Member(0).Skill1Sec = 2;
             c.Mng().m_CD[0].Skill1Type = static_cast<int>(EN_SKILL_EF_TYPE::EN10_ATK_BUFF);
             c.Mng().BTN_SKIL1(0);
         },
         [](CombatFixture& f) { return static_cast<CombatClocks&>(f).Ui(0).Waza1SecText->GetText().empty(); },
         2.2, Clock::Scaled},
        {"skill banner",
         [](CombatFixture& f) {
             auto& c = static_cast<CombatClocks&>(f);
             c.Mng().m_CD[0].Skill1Type = static_cast<int>(EN_SKILL_EF_TYPE::EN10_ATK_BUFF);
             c.Mng().BTN_SKIL1(0);
         },
         [](CombatFixture& f) {
             return !static_cast<CombatClocks&>(f).Ui(0).SkillUIImg->GetGameObject().ActiveSelf();
         },
         1.0, Clock::Scaled},
        {"death fade to the game over",
         [](CombatFixture& f) {
             auto& c = static_cast<CombatClocks&>(f);
             // Each member is hit on its own, because without the shared pool the battle is lost
             // only when the whole party is down.
             for (int i = 0; i < 4; ++i) {
                 c.Mng().PUB_AbsDamege(5000, i);
             }
         },
         [](CombatFixture& f) { return static_cast<CombatClocks&>(f).Lines("game-over") > 0; }, 0.5,
         Clock::Scaled},
        {"pooled wipe to the game over",
         [](CombatFixture& f) {
             auto& c = static_cast<CombatClocks&>(f);
             c.Mng().m_HPTotal = true;
             // The pool holds 10, so the single hit of 50 on member 0 empties it for the whole
             // party.
             c.Mng().m_TotalHP = c.Mng().m_TotalMAXHP = 10;
             c.Mng().PUB_AbsDamege(50, 0);
         },
         [](CombatFixture& f) { return static_cast<CombatClocks&>(f).Lines("game-over") > 0; }, 0.5,
         Clock::Real},
        {"auto skill retry",
         [](CombatFixture& f) {
             auto& c = static_cast<CombatClocks&>(f);
             c.Member(0).WpnSkill = static_cast<int>(EN_WPN_SKILL::EN208_AUTO_SKILL);
             c.Mng().m_CD[0].Skill1Type = static_cast<int>(EN_SKILL_EF_TYPE::EN07_KYUKETU);
             // The wait ends at the second "skill-drain-nothing" line: the press accounts for the
             // first, and the retry has to add another.
             c.Mng().BTN_SKIL1(0);
         },
         [](CombatFixture& f) { return static_cast<CombatClocks&>(f).Lines("skill-drain-nothing") >= 2; },
         0.5, Clock::Scaled},
    };
    return cases;
}

// Counts engine frames from the setup until `done` holds and compares that real time with the
// case's seconds. The 30 second buff, for example, should end after 30 real seconds at speed 1 and
// after 7.5 at speed 4.
TEST_P(CombatClocks, FiresOnItsClock) {
    const int speed = std::get<0>(GetParam());
    const ClockCase& c = Cases()[static_cast<std::size_t>(std::get<1>(GetParam()))];
    GameObject* driver = m_engine.CreateObject("Driver");
    driver->AddComponent<LoopDriver>()->m_mng = m_mng;
    m_mng->m_Exec = true;
    m_engine.SetTimeScale(static_cast<float>(speed));
    Step(1.0 / 60.0);  // the new scale applies from the next frame

    // Runs after the step above, so the timer spends its whole life at the new speed and none of
    // it at the old one.
    c.setup(*this);
    const double frame = 1.0 / 60.0;
    int frames = 0;
    // The cap is 2400 frames, or 40 real seconds, which leaves room for the longest case of 30. A
    // timer that never fires leaves the loop at 40 and fails the comparison below instead of
    // hanging.
    while (!c.done(*this) && frames < 60 * 40) {
        m_engine.Step(frame);
        ++frames;
    }
    const double real = frames * frame;
    // A scaled wait of 2 seconds shrinks to 0.5 at speed 4, while the real-time 0.5 of the pooled
    // wipe stays 0.5.
    const double expected = c.clock == Clock::Scaled ? c.seconds / speed : c.seconds;
    // A frame's worth and two fixed steps of slack: counted timers reset to a constant, so their period
    // runs a step past its seconds.
    const double slack = frame + 2.0 * 0.02 / speed;
    // The slack is about 0.057 seconds at speed 1 and 0.027 at speed 4, far less than the gap
    // between the two clocks, so a timer on the wrong clock fails at speed 4.
    EXPECT_NEAR(real, expected, slack) << c.name << " at speed " << speed;
}

INSTANTIATE_TEST_SUITE_P(
    SpeedsOneAndFour, CombatClocks, ::testing::Combine(::testing::Values(1, 4), ::testing::Range(0, 11)),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "ATK up timer" at speed
        // 4 becomes "ATK_up_timer_x4".
        std::string name = CombatClocks::Cases()[static_cast<std::size_t>(std::get<1>(info.param))].name;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name + "_x" + std::to_string(std::get<0>(info.param));
    });

// Each press of the pointer leaves a tap effect 30 units above it while the setting is on.
TEST_F(CombatFixture, TapEffect) {
    // Forwards the per-frame Update, where the LoopDriver above forwards the fixed step.
    class FrameDriver : public Component {
    public:
        MainGameManager* m_mng = nullptr;
        void Update() override { m_mng->Update(); }
    };
    m_engine.CreateObject("Driver")->AddComponent<FrameDriver>()->m_mng = m_mng;
    // The effects become children of this object, so its child count tells how many are alive.
    m_mng->m_SafeTra = m_engine.CreateObject("SafeArea");
    m_mng->m_tap = true;
    m_engine.GetInput().QueuePointerDown({100.0f, 200.0f});
    Step(1.0 / 60.0);
    ASSERT_EQ(m_mng->m_SafeTra->ChildCount(), 1u);
    const Vec3 at = m_mng->m_SafeTra->Child(0)->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 100.0f);
    EXPECT_FLOAT_EQ(at.y, 230.0f);
    EXPECT_FLOAT_EQ(at.z, -1.0f);
    Step(0.5);
    EXPECT_EQ(m_mng->m_SafeTra->ChildCount(), 0u);  // it goes by itself
    // The same press is repeated with the setting off, after the first effect has gone, so a count
    // of 0 can only mean that nothing was spawned.
    m_mng->m_tap = false;
    m_engine.GetInput().QueuePointerDown({100.0f, 200.0f});
    Step(1.0 / 60.0);
    EXPECT_EQ(m_mng->m_SafeTra->ChildCount(), 0u);
}

}  // namespace
}  // namespace dg
