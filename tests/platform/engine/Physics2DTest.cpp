#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Rigidbody2D.h"

namespace dg {
namespace {

class TriggerLog : public Component {
public:
    explicit TriggerLog(std::vector<std::string>& log) : m_log(log) {}
    void OnTriggerEnter2D(BoxCollider2D& other) override {
        m_log.push_back(GetGameObject().Name() + "+" + other.GetGameObject().Name());
    }
    void OnTriggerExit2D(BoxCollider2D& other) override {
        m_log.push_back(GetGameObject().Name() + "-" + other.GetGameObject().Name());
    }

private:
    std::vector<std::string>& m_log;
};

class Physics2DTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    Engine engine;

    GameObject* Box(const std::string& name, float x, int layer = 0, bool trigger = true) {
        GameObject* o = engine.CreateObject(name);
        o->SetLayer(layer);
        o->GetTransform().SetLocalPosition({x, 0, 0});
        auto* c = o->AddComponent<BoxCollider2D>();
        c->size = {1, 1};
        c->isTrigger = trigger;
        o->AddComponent<TriggerLog>(log);
        return o;
    }
    void FixedStep() { engine.Step(0.02); }
};

TEST_F(Physics2DTest, EnterOnOverlapExitWhenApartInStableOrder) {
    GameObject* a = Box("A", 0);
    Box("B", 0.5f);
    Box("C", 5);
    FixedStep();
    EXPECT_EQ(log, (std::vector<std::string>{"A+B", "B+A"}));
    log.clear();
    FixedStep();
    EXPECT_TRUE(log.empty()) << "a lasting overlap enters once";
    a->GetTransform().SetLocalPosition({5, 0, 0});
    FixedStep();
    EXPECT_EQ(log, (std::vector<std::string>{"A-B", "B-A", "A+C", "C+A"}));
}

TEST_F(Physics2DTest, LayerMatrixFiltersPairsAndTwoSolidBodiesNeverTrigger) {
    Box("Party", 0, 8);
    Box("Sensor", 0, 9);
    Box("Other", 0, 10);
    Box("SolidA", 20, 0, false);
    Box("SolidB", 20, 0, false);
    engine.Physics().SetLayerCollision(8, 10, false);
    engine.Physics().SetLayerCollision(9, 10, false);
    FixedStep();
    EXPECT_EQ(log, (std::vector<std::string>{"Party+Sensor", "Sensor+Party"}));
}

TEST_F(Physics2DTest, DisableSendsExitAtOnceAndReEnableEntersAtTheNextStep) {
    GameObject* a = Box("A", 0);
    Box("B", 0);
    FixedStep();
    log.clear();
    a->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(log, (std::vector<std::string>{"A-B", "B-A"})) << "exit is immediate, both sides still active";
    log.clear();
    FixedStep();
    EXPECT_TRUE(log.empty());
    a->GetComponent<BoxCollider2D>()->SetEnabled(true);
    EXPECT_TRUE(log.empty());
    FixedStep();
    EXPECT_EQ(log, (std::vector<std::string>{"A+B", "B+A"}));
}

TEST_F(Physics2DTest, DeactivateAndDestroySendOneExitToTheSideThatRemains) {
    GameObject* a = Box("A", 0);
    GameObject* b = Box("B", 0);
    Box("C", 0);
    FixedStep();
    log.clear();
    a->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"B-A", "C-A"}));
    log.clear();
    engine.Destroy(b);
    engine.Step(0.0);  // destroys at the end of the frame
    EXPECT_EQ(log, (std::vector<std::string>{"C-B"}));
    EXPECT_EQ(engine.Physics().OverlapCount(), 0u);
}

TEST_F(Physics2DTest, HandlerThatDisablesAnotherColliderDuringEntersDoesNotSeeStaleEvents) {
    struct Disabler : Component {
        Ref<BoxCollider2D> victim;
        void OnTriggerEnter2D(BoxCollider2D&) override {
            if (victim) {
                victim->SetEnabled(false);
            }
        }
    };
    GameObject* a = Box("A", 0);
    GameObject* b = Box("B", 0);
    GameObject* c = Box("C", 0);
    (void)b;
    a->AddComponent<Disabler>()->victim = c->GetComponent<BoxCollider2D>();
    FixedStep();
    // A+B enters first; A's handler disables C before A+C and B+C are delivered, so neither arrives.
    EXPECT_EQ(log, (std::vector<std::string>{"A+B", "B+A"}));
    EXPECT_EQ(engine.Physics().OverlapCount(), 1u);
}

TEST_F(Physics2DTest, BodiesIntegrateScaledTimeOnly) {
    GameObject* walker = Box("Walker", 0);
    walker->AddComponent<Rigidbody2D>()->velocity = {4, 0};
    Box("Wall", 2.5f);
    engine.RunFor(0.24, 0.02);  // 12 steps of 0.02 s at 4 units/s
    EXPECT_NEAR(walker->GetTransform().Position().x, 0.96f, 1e-4);
    engine.SetTimeScale(0.0f);
    engine.RunFor(1.0, 0.02);
    EXPECT_NEAR(walker->GetTransform().Position().x, 0.96f, 1e-4) << "no steps at scale 0";
    engine.SetTimeScale(1.0f);
    engine.RunFor(0.4, 0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"Walker+Wall", "Wall+Walker"}));
}

}  // namespace
}  // namespace dg
