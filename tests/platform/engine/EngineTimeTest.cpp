/*
 * Checks how the engine turns frame lengths into clocks and fixed steps, and the order of the
 * phases inside a frame. Components count their updates or log the phase they run in, while the
 * tests feed Step with chosen deltas and compare counts, times and logs. Scaled time drives the
 * 0.02 s fixed steps, real time advances regardless of the scale, and a change of scale made
 * during a frame shows from the next one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace dg {
namespace {

class StepCounter : public Component {
public:
    int fixedSteps = 0;
    int updates = 0;
    std::vector<float> updateDeltas;
    std::vector<float> fixedDeltas;
    void FixedUpdate() override {
        ++fixedSteps;
        // Inside FixedUpdate, DeltaTime reads the fixed step of 0.02 s, whatever the frame length
        // or time scale.
        fixedDeltas.push_back(GetEngine().GetTime().DeltaTime());
    }
    void Update() override {
        ++updates;
        updateDeltas.push_back(GetEngine().GetTime().DeltaTime());
    }
};

struct ScaleCase {
    float scale;
    int framesAt60;
    int expectedFixedSteps;
};

class FixedStepsPerScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(FixedStepsPerScale, FixedStepsFollowScaledTimeWithoutACap) {
    const ScaleCase c = GetParam();
    Engine engine;
    auto* counter = engine.CreateObject("C")->AddComponent<StepCounter>();
    engine.SetTimeScale(c.scale);
    // The expected count is frames / 60 * scale / 0.02, so 30 frames at scale 2 cover 1 s and give
    // 50 steps. The last step falls due right at the end of the run, which leaves no room for
    // losing one to rounding.
    for (int i = 0; i < c.framesAt60; ++i) {
        engine.Step(1.0 / 60.0);
    }
    EXPECT_EQ(counter->fixedSteps, c.expectedFixedSteps);
    EXPECT_EQ(counter->updates, c.framesAt60) << "updates run at every scale, 0 included";
    for (float d : counter->fixedDeltas) {
        EXPECT_FLOAT_EQ(d, 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FixedStepsPerScale,
                         ::testing::Values(ScaleCase{1.0f, 60, 50}, ScaleCase{0.0f, 60, 0},
                                           ScaleCase{4.0f, 60, 200}, ScaleCase{2.0f, 30, 50}),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) {
                             // The cast cuts off fractions, so 0.25 and 0.5 would both read
                             // "scale0". Names must be unique within the suite, which holds here
                             // because the scales are whole numbers.
                             return "scale" + std::to_string(static_cast<int>(info.param.scale)) + "_frames" +
                                    std::to_string(info.param.framesAt60);
                         });

TEST(EngineTime, OneLongFrameRunsEveryFixedStepItCovers) {
    Engine engine;
    auto* counter = engine.CreateObject("C")->AddComponent<StepCounter>();
    engine.SetTimeScale(4.0f);
    engine.Step(0.5);  // two seconds of game time in one frame
    EXPECT_EQ(counter->fixedSteps, 100);
}

TEST(EngineTime, TimeScaleWriteAppliesFromTheNextFrame) {
    Engine engine;
    struct Writer : Component {
        int frame = 0;
        std::vector<float> seen;
        void Update() override {
            seen.push_back(GetEngine().GetTime().DeltaTime());
            // The delta is stored before this write, so seen[1] belongs to the frame that sets the
            // scale to 0.
            if (++frame == 2) {
                GetEngine().SetTimeScale(0.0f);
            }
        }
    };
    auto* w = engine.CreateObject("W")->AddComponent<Writer>();
    const double dt = 0.1;
    for (int i = 0; i < 4; ++i) {
        engine.Step(dt);
    }
    ASSERT_EQ(w->seen.size(), 4u);
    EXPECT_FLOAT_EQ(w->seen[0], 0.1f);
    EXPECT_FLOAT_EQ(w->seen[1], 0.1f) << "the frame that wrote 0 still runs at the old scale";
    EXPECT_FLOAT_EQ(w->seen[2], 0.0f);
    EXPECT_FLOAT_EQ(w->seen[3], 0.0f);
    // Two frames at scale 1 and two at scale 0: 0.1 + 0.1 + 0 + 0 scaled, against 4 * 0.1 real.
    EXPECT_NEAR(engine.GetTime().ScaledTime(), 0.2, 1e-12);
    EXPECT_NEAR(engine.GetTime().RealTime(), 0.4, 1e-12);
}

TEST(EngineTime, NonFiniteScalesAndDeltasLeaveTheClocksRunning) {
    Engine engine;
    auto* counter = engine.CreateObject("C")->AddComponent<StepCounter>();
    engine.SetTimeScale(2.0f);
    engine.SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    engine.SetTimeScale(std::numeric_limits<float>::infinity());  // would run fixed steps forever
    EXPECT_FLOAT_EQ(engine.TimeScale(), 2.0f) << "the last sound write stands";
    // Neither this delta nor the infinite one adds to a clock. The real time of 0.5 s at the end
    // comes from the 30 normal frames alone.
    engine.Step(std::numeric_limits<double>::quiet_NaN());
    engine.Step(std::numeric_limits<double>::infinity());
    EXPECT_EQ(counter->fixedSteps, 0);
    for (int i = 0; i < 30; ++i) {
        engine.Step(1.0 / 60.0);
    }
    EXPECT_EQ(counter->fixedSteps, 50);
    EXPECT_NEAR(engine.GetTime().ScaledTime(), 1.0, 1e-9);
    EXPECT_NEAR(engine.GetTime().RealTime(), 0.5, 1e-9);
}

// Records the phase each engine hook runs in, to pin the frame order.
class PhaseProbe : public Component {
public:
    explicit PhaseProbe(std::vector<std::string>& log) : m_log(log) {}
    void Start() override {
        // The first frame's queue phase is over by now, so this entry appears in the second frame.
        GetEngine().Queue().Post([this] { m_log.push_back("queue"); });
    }
    void FixedUpdate() override { m_log.push_back("fixed"); }
    void Update() override {
        m_log.push_back("update");
        GetEngine().GetScheduler().Schedule(this, 0.0, Clock::Scaled, [this] { m_log.push_back("delayed"); });
        // Also waits for the next frame, unlike the delayed call above, which still runs in this
        // one.
        GetEngine().Queue().Post([this] { m_log.push_back("queue"); });
        GetEngine().Destroy(GetEngine().CreateObject("Doomed")->AddComponent<Doomed>(m_log));
    }

private:
    struct Doomed : Component {
        explicit Doomed(std::vector<std::string>& log) : log(log) {}
        void OnDestroy() override { log.push_back("destroy"); }
        std::vector<std::string>& log;
    };
    std::vector<std::string>& m_log;
};

TEST(EngineTime, FrameOrderIsQueueThenFixedThenUpdateThenDelayedThenDestroy) {
    Engine engine;
    std::vector<std::string> log;
    engine.CreateObject("P")->AddComponent<PhaseProbe>(log);
    engine.Step(0.02);  // starts, one fixed step
    // Drops the first frame's entries, but the posts from its Start and Update are still waiting.
    // They are the two "queue" entries that open the second frame.
    log.clear();
    engine.Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"queue", "queue", "fixed", "update", "delayed", "destroy"}));
}

}  // namespace
}  // namespace dg
