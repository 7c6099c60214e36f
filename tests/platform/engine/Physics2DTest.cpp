/*
 * Tests trigger contacts between box colliders: when enters and exits are sent, to which side, and
 * what happens when a handler changes the scene while events are going out. Small scenes compare a
 * log of events with an exact list. Larger ones, built from seeded random numbers, compare the
 * engine's contacts with a plain check of every pair. New contacts are found in a fixed step, so
 * the tests step the engine before expecting an enter, whereas disabling or deactivating a
 * collider ends its contacts during the call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <functional>
#include <utility>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Rigidbody2D.h"

namespace dg {
namespace {

class TriggerLog : public Component {
public:
    // Writes "A+B" when A hears of entering B and "A-B" when it hears of leaving. The sides are
    // told separately, so a full contact gives two entries.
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
    std::vector<std::string> lifecycle;  // both outlive the engine, whose tear-down still logs
    // Has to stay below the logs: members are destroyed in reverse order, so the engine goes
    // first.
    Engine engine;

    // Makes a 1 by 1 box on the x axis, so two of them overlap when their centres are less than 1
    // apart.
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
    // One frame as long as the fixed step, so at scale 1 it runs one physics step.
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
    // A leaves B and lands on C within the same step. The exits are sent before the enters.
    a->GetTransform().SetLocalPosition({5, 0, 0});
    FixedStep();
    EXPECT_EQ(log, (std::vector<std::string>{"A-B", "B-A", "A+C", "C+A"}));
}

TEST_F(Physics2DTest, LayerMatrixFiltersPairsAndTwoSolidBodiesNeverTrigger) {
    Box("Party", 0, 8);
    Box("Sensor", 0, 9);
    Box("Other", 0, 10);
    // Far from the boxes at 0 and on a layer that collides with itself, so the missing contact can
    // only come from both being solid.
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
    // Only the collider goes off while its object stays active, so A hears its own exit too.
    // Deactivating the whole object would tell just the other side.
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
    // A frame of no length runs no fixed step, so the exit must come from the destruction itself
    // and not from a new overlap search.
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
    // The victim is C, though the handler fires on whichever enter reaches A first, which is the
    // one with B.
    a->AddComponent<Disabler>()->victim = c->GetComponent<BoxCollider2D>();
    FixedStep();
    // A+B enters first; A's handler disables C before A+C and B+C are delivered, so neither arrives.
    EXPECT_EQ(log, (std::vector<std::string>{"A+B", "B+A"}));
    EXPECT_EQ(engine.Physics().OverlapCount(), 1u);
}

// The overlap search against every pair checked by hand, on a row (the battle's layout), a column
// (every x range shared, only y apart) and a heap of boxes of every size, zero and huge included.
struct Layout {
    const char* name;
    float width;
    float height;
};

class OverlapSearch : public ::testing::TestWithParam<Layout> {};

TEST_P(OverlapSearch, FindsExactlyTheEligibleOverlappingPairs) {
    const Layout layout = GetParam();
    Engine engine;
    engine.Physics().SetLayerCollision(1, 2, false);
    // The fixed seed repeats the scene from run to run, but the numbers a distribution makes of it
    // may differ between standard libraries. The expected count is therefore worked out below and
    // not written down.
    std::mt19937 random(7);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    std::vector<BoxCollider2D*> boxes;
    for (int i = 0; i < 300; ++i) {
        GameObject* o = engine.CreateObject("Box");
        o->SetLayer(i % 3);
        o->GetTransform().SetLocalPosition({uniform(0, layout.width), uniform(0, layout.height), 0});
        auto* c = o->AddComponent<BoxCollider2D>();
        // Layer, size and trigger flag follow i modulo 3, 10 and 7, which share no factor. All
        // their combinations come up within 210 boxes, so 300 cover them.
        const int kind = i % 10;
        c->size = kind == 0   ? Vec2{0, 0}
                  : kind == 1 ? Vec2{400, 3}
                              : Vec2{uniform(0.2f, 3), uniform(0.2f, 3)};
        c->isTrigger = i % 7 != 0;
        boxes.push_back(c);
    }
    engine.Step(0.02);
    std::size_t expected = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Starting at i + 1 visits each pair once and leaves out a box against itself.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const auto p = boxes[i]->WorldBounds();
            const auto q = boxes[j]->WorldBounds();
            // The comparisons are strict, so boxes that merely touch do not overlap, while a box
            // of size zero does when it lies strictly inside another.
            const bool overlapping = (boxes[i]->isTrigger || boxes[j]->isTrigger) &&
                                     engine.Physics().LayersCollide(boxes[i]->GetGameObject().Layer(),
                                                                    boxes[j]->GetGameObject().Layer()) &&
                                     p.minX < q.maxX && q.minX < p.maxX && p.minY < q.maxY && q.minY < p.maxY;
            expected += overlapping ? 1 : 0;
            // Asserts instead of expecting, so one mismatch ends the test and names the pair
            // rather than flooding the output.
            ASSERT_EQ(engine.Physics().AreOverlapping(*boxes[i], *boxes[j]), overlapping)
                << i << " and " << j;
        }
    }
    EXPECT_EQ(engine.Physics().OverlapCount(), expected);
    // Guards against a layout so sparse that the comparison would pass with hardly a contact in
    // it.
    EXPECT_GT(expected, 50u);
}

INSTANTIATE_TEST_SUITE_P(Layouts, OverlapSearch,
                         ::testing::Values(Layout{"row", 600, 4}, Layout{"column", 2, 600},
                                           Layout{"heap", 40, 40}),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                             return std::string(info.param.name);
                         });

// Handlers of normal game code change the scene while events are going out.
class Meddler : public TriggerLog {
public:
    using TriggerLog::TriggerLog;
    std::function<void(BoxCollider2D&)> onEnter;
    std::function<void(BoxCollider2D&)> onExit;
    void OnTriggerEnter2D(BoxCollider2D& other) override {
        TriggerLog::OnTriggerEnter2D(other);
        // Takes the action out before running it, so an event that the action itself sets off does
        // not run it again. The event is logged before that, which puts it ahead of its
        // consequences.
        if (auto fn = std::exchange(onEnter, nullptr)) {
            fn(other);
        }
    }
    void OnTriggerExit2D(BoxCollider2D& other) override {
        TriggerLog::OnTriggerExit2D(other);
        if (auto fn = std::exchange(onExit, nullptr)) {
            fn(other);
        }
    }
};

TEST_F(Physics2DTest, AColliderDisabledByTheOtherSidesEnterHearsNothingUntilItEntersAgain) {
    GameObject* a = engine.CreateObject("A");
    a->AddComponent<BoxCollider2D>();
    // A is built by hand rather than with Box, whose TriggerLog would write each of A's events a
    // second time.
    auto* meddler = a->AddComponent<Meddler>(log);
    GameObject* b = Box("B", 0);
    // Runs while the A and B contact is half announced: A has heard its enter, B has not.
    // Disabling B ends the contact at once, and A alone gets an exit.
    meddler->onEnter = [b](BoxCollider2D&) { b->GetComponent<BoxCollider2D>()->SetEnabled(false); };
    FixedStep();
    EXPECT_EQ(log, (std::vector<std::string>{"A+B", "A-B"})) << "B never had the enter, so no exit either";
    EXPECT_EQ(engine.Physics().OverlapCount(), 0u);
    log.clear();
    b->GetComponent<BoxCollider2D>()->SetEnabled(true);
    FixedStep();
    EXPECT_EQ(log, (std::vector<std::string>{"A+B", "B+A"}));
}

TEST_F(Physics2DTest, AnObjectReactivatedByAnExitWhileItIsBeingDeactivatedStartsItsContactsAfresh) {
    struct Witness : TriggerLog {
        Witness(std::vector<std::string>& log, std::vector<std::string>& lifecycle)
            : TriggerLog(log), lifecycle(lifecycle) {}
        std::vector<std::string>& lifecycle;
        void OnEnable() override { lifecycle.push_back(GetGameObject().Name() + ".OnEnable"); }
        void OnDisable() override { lifecycle.push_back(GetGameObject().Name() + ".OnDisable"); }
    };
    GameObject* x = engine.CreateObject("X");
    x->AddComponent<BoxCollider2D>();
    x->AddComponent<Witness>(log, lifecycle);
    GameObject* y = engine.CreateObject("Y");
    y->AddComponent<BoxCollider2D>();
    // Y's exit handler turns X back on while X's SetActive(false) is still under way. X therefore
    // ends up active, with its OnDisable and OnEnable paired.
    y->AddComponent<Meddler>(log)->onExit = [x](BoxCollider2D&) { x->SetActive(true); };
    FixedStep();
    EXPECT_EQ(log, (std::vector<std::string>{"X+Y", "Y+X"}));
    log.clear();
    lifecycle.clear();
    x->SetActive(false);
    EXPECT_TRUE(x->ActiveInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"Y-X"})) << "X was off when the contact ended";
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"X.OnDisable", "X.OnEnable"}));
    log.clear();
    // The old contact is over for both sides, so although neither box has moved, this step reports
    // a new enter to each.
    FixedStep();
    EXPECT_EQ(log, (std::vector<std::string>{"X+Y", "Y+X"}));
}

TEST_F(Physics2DTest, AnEnterIsNotSentToAPairThatAnEarlierHandlerMovedOutOfSight) {
    engine.Physics().SetLayerCollision(0, 5, false);
    GameObject* a = engine.CreateObject("A");
    a->AddComponent<BoxCollider2D>();
    auto* meddler = a->AddComponent<Meddler>(log);
    GameObject* b = Box("B", 0);
    Box("C", 0);
    // Layers 0 and 5 do not collide, so after this B can be in no contact with A or C, though it
    // has not moved.
    meddler->onEnter = [b](BoxCollider2D&) { b->SetLayer(5); };
    FixedStep();
    // A+B reaches A, whose handler hides B: B hears nothing of it, nor of B+C.
    EXPECT_EQ(log, (std::vector<std::string>{"A+B", "A+C", "C+A"}));
    log.clear();
    FixedStep();
    // The layer change sends no exit by itself. The next step finds that the pair no longer counts
    // and tells A, leaving the A and C contact as the one overlap.
    EXPECT_EQ(log, (std::vector<std::string>{"A-B"})) << "only the side that had the enter";
    EXPECT_EQ(engine.Physics().OverlapCount(), 1u);
}

// Random scenes whose trigger handlers disable, deactivate, destroy, re-layer, reparent and move other
// objects. Per component and other collider, enters and exits must alternate (OnDisable ends them all);
// after a step in which nobody meddles, every component's open contacts are exactly the eligible
// overlapping pairs.
class ContactCheck {
public:
    std::string failure;

    void Enter(const std::string& self, const std::string& other) {
        // A failed insert means the contact was already open, so two enters came with no exit
        // between them.
        if (!m_open[self].insert(other).second) {
            Fail(self + " entered " + other + " twice");
        }
    }
    void Exit(const std::string& self, const std::string& other) {
        if (m_open[self].erase(other) == 0) {
            Fail(self + " left " + other + " without entering");
        }
    }
    // A component that is disabled gets no exits for its open contacts, so they are closed here.
    // Without this, its next enter with the same collider would count as a double.
    void Disabled(const std::string& self) { m_open[self].clear(); }
    [[nodiscard]] const std::set<std::string>& Open(const std::string& self) { return m_open[self]; }
    void Fail(const std::string& what) {
        // Keeps the first failure, as later ones may merely follow from it.
        if (failure.empty()) {
            failure = what;
        }
    }

private:
    // Keyed by object name, which works because Chaos numbers its objects upwards and does not
    // reuse a name.
    std::map<std::string, std::set<std::string>> m_open;
};

class Chaos {
public:
    Chaos(Engine& engine, std::uint32_t seed) : m_engine(engine), m_random(seed) {}

    ContactCheck check;
    bool meddling = true;
    std::vector<Ref<GameObject>> objects;

    // Gives 0 to n - 1, so n must be at least 1. Pick tests for an empty list for that reason.
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    float Place() { return std::uniform_real_distribution<float>(-3.0f, 3.0f)(m_random); }

    GameObject* Pick() {
        // Drops handles that read null and objects already marked for destruction, so an action is
        // not spent on one that is about to go.
        std::erase_if(objects, [](const Ref<GameObject>& r) { return !r || r->IsDestroyRequested(); });
        return objects.empty()
                   ? nullptr
                   : objects[static_cast<std::size_t>(Roll(static_cast<int>(objects.size())))].Get();
    }

    // Defined further down because it adds a ChaosWitness, which in turn needs the whole of Chaos.
    void Create();
    void Act() {
        GameObject* o = Pick();
        if (!o) {
            return;
        }
        auto* collider = o->GetComponent<BoxCollider2D>();
        switch (Roll(6)) {
            case 0:
                collider->SetEnabled(!collider->Enabled());
                break;
            case 1:
                o->SetActive(!o->ActiveSelf());
                break;
            case 2:
                m_engine.Destroy(o);
                break;
            case 3:
                o->SetLayer(Roll(4));
                break;
            case 4: {
                // Picks no parent one time in three. The second Pick may return o itself, which is
                // turned into no parent as well.
                GameObject* parent = Roll(3) == 0 ? nullptr : Pick();
                o->SetParent(parent == o ? nullptr : parent, /*worldPositionStays=*/Roll(2) == 0);
                break;
            }
            default:
                o->GetTransform().SetLocalPosition({Place(), Place(), 0});
                break;
        }
    }
    // From inside a handler: now and then, not too deep, not without end.
    void MaybeMeddle() {
        // An action can send an exit at once, whose handler lands here again. The depth limit
        // bounds that nesting and the budget bounds the actions within a step.
        if (!meddling || m_depth >= 3 || m_budget <= 0 || Roll(3) != 0) {
            return;
        }
        --m_budget;
        ++m_depth;
        Act();
        --m_depth;
    }
    void NewStep() { m_budget = 25; }

private:
    Engine& m_engine;
    std::mt19937 m_random;
    int m_depth = 0;
    int m_budget = 0;
    int m_next = 0;
};

class ChaosWitness : public Component {
public:
    explicit ChaosWitness(Chaos& chaos) : m_chaos(chaos) {}
    void OnTriggerEnter2D(BoxCollider2D& other) override {
        // The check is told before any meddling, which may send further events for the same pair
        // from inside this call.
        m_chaos.check.Enter(GetGameObject().Name(), other.GetGameObject().Name());
        m_chaos.MaybeMeddle();
    }
    void OnTriggerExit2D(BoxCollider2D& other) override {
        m_chaos.check.Exit(GetGameObject().Name(), other.GetGameObject().Name());
        m_chaos.MaybeMeddle();
    }
    void OnDisable() override { m_chaos.check.Disabled(GetGameObject().Name()); }

private:
    Chaos& m_chaos;
};

void Chaos::Create() {
    GameObject* o = m_engine.CreateObject("o" + std::to_string(++m_next));
    o->GetTransform().SetLocalPosition({Place(), Place(), 0});
    o->SetLayer(Roll(4));
    auto* c = o->AddComponent<BoxCollider2D>();
    // Gives sides of 0.5, 1, 1.5 or 2. With centres between -3 and 3 on both axes, the boxes meet
    // often.
    c->size = {0.5f + static_cast<float>(Roll(4)) * 0.5f, 0.5f + static_cast<float>(Roll(4)) * 0.5f};
    c->isTrigger = Roll(5) != 0;
    o->AddComponent<ChaosWitness>(*this);
    objects.emplace_back(o);
}

TEST(Physics2DRandom, HandlersThatChangeTheSceneKeepEveryContactStoryStraight) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        Engine engine;
        Chaos chaos(engine, seed);
        for (int a = 0; a < 4; ++a) {
            // Starting at a sets each pair of layers once, and on average three pairs in four may
            // collide.
            for (int b = a; b < 4; ++b) {
                engine.Physics().SetLayerCollision(a, b, chaos.Roll(4) != 0);
            }
        }
        for (int i = 0; i < 14; ++i) {
            chaos.Create();
        }
        for (int step = 0; step < 200 && chaos.check.failure.empty(); ++step) {
            // Every third step is quiet: steps 2, 5, 8 and so on change nothing, either before the
            // step or from a handler.
            chaos.meddling = step % 3 != 2;
            if (chaos.meddling) {
                for (int n = chaos.Roll(3); n > 0; --n) {
                    chaos.Act();
                }
                while (chaos.objects.size() < 14) {
                    chaos.Create();
                }
            }
            chaos.NewStep();
            engine.Step(0.02);
            // A handler may have changed the scene after the overlaps were found, and the engine
            // catches up in the next step. Comparing contacts with positions makes sense only
            // after a quiet one.
            if (chaos.meddling) {
                continue;
            }
            // Nobody meddled in this step: the contacts must match the scene as it stands.
            std::vector<BoxCollider2D*> live;
            for (const Ref<GameObject>& r : chaos.objects) {
                if (r) {
                    live.push_back(r->GetComponent<BoxCollider2D>());
                }
            }
            std::size_t pairs = 0;
            for (BoxCollider2D* self : live) {
                std::set<std::string> expected;
                for (BoxCollider2D* other : live) {
                    // The rule the physics should follow, worked out anew from the scene. A
                    // disabled or inactive self matches nothing, so its expected set is empty.
                    const bool eligible = self != other && self->IsActiveAndEnabled() &&
                                          other->IsActiveAndEnabled() &&
                                          (self->isTrigger || other->isTrigger) &&
                                          engine.Physics().LayersCollide(self->GetGameObject().Layer(),
                                                                         other->GetGameObject().Layer());
                    const auto p = self->WorldBounds();
                    const auto q = other->WorldBounds();
                    if (eligible && p.minX < q.maxX && q.minX < p.maxX && p.minY < q.maxY &&
                        q.minY < p.maxY) {
                        expected.insert(other->GetGameObject().Name());
                    }
                }
                pairs += expected.size();
                if (self->GetGameObject().ActiveInHierarchy() &&
                    chaos.check.Open(self->GetGameObject().Name()) != expected) {
                    chaos.check.Fail(self->GetGameObject().Name() +
                                     " holds other contacts than the scene shows");
                }
            }
            // pairs counts each contact from both of its sides, while OverlapCount counts it once.
            if (engine.Physics().OverlapCount() * 2 != pairs) {
                chaos.check.Fail("the physics counts " + std::to_string(engine.Physics().OverlapCount()) +
                                 " contacts, the scene shows " + std::to_string(pairs / 2));
            }
        }
        chaos.meddling = false;
        // Called here rather than left to the destructor, because chaos is declared after engine
        // and would be gone before the engine's own tear-down. Meddling is switched off first so
        // that handlers leave the shrinking scene alone.
        engine.DestroyScene();  // the tear-down still reports to the check
        EXPECT_EQ(chaos.check.failure, "") << "seed " << seed;
    }
}

TEST_F(Physics2DTest, BodiesIntegrateScaledTimeOnly) {
    GameObject* walker = Box("Walker", 0);
    walker->AddComponent<Rigidbody2D>()->velocity = {4, 0};
    Box("Wall", 2.5f);
    // 12 * 0.02 * 4 = 0.96, still short of the wall, whose box the walker's reaches beyond x =
    // 1.5.
    engine.RunFor(0.24, 0.02);  // 12 steps of 0.02 s at 4 units/s
    EXPECT_NEAR(walker->GetTransform().Position().x, 0.96f, 1e-4);
    engine.SetTimeScale(0.0f);
    engine.RunFor(1.0, 0.02);
    EXPECT_NEAR(walker->GetTransform().Position().x, 0.96f, 1e-4) << "no steps at scale 0";
    engine.SetTimeScale(1.0f);
    // Another 0.4 s adds 1.6 and takes the walker to 2.56. It enters the wall on the way and is
    // still inside at the end, so the log holds one enter for each side and no exit.
    engine.RunFor(0.4, 0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"Walker+Wall", "Wall+Walker"}));
}

}  // namespace
}  // namespace dg
