#pragma once

#include <cstdint>

namespace dg {

// Every delayed call, repeating call, tween and timer names the clock it runs on; there is no default.
//   Scaled: game time, multiplied by the time scale (stops at 0, runs four times as fast at 4).
//   Real:   wall-clock frame time, unaffected by the time scale (pause screens, toasts, covers, fades).
enum class Clock { Scaled, Real };

// The clocks as seen during the current frame.
class Time {
public:
    static constexpr double FIXED_DELTA = 0.02;

    // Scaled delta of this frame; inside FixedUpdate, the fixed step.
    [[nodiscard]] float DeltaTime() const {
        return m_inFixedStep ? static_cast<float>(FIXED_DELTA) : static_cast<float>(m_scaledDelta);
    }
    [[nodiscard]] float UnscaledDeltaTime() const { return static_cast<float>(m_realDelta); }
    [[nodiscard]] float FixedDeltaTime() const { return static_cast<float>(FIXED_DELTA); }
    [[nodiscard]] double ScaledDeltaExact() const { return m_scaledDelta; }
    [[nodiscard]] double RealDeltaExact() const { return m_realDelta; }

    // Totals since the engine started.
    [[nodiscard]] double ScaledTime() const { return m_scaledTime; }
    [[nodiscard]] double RealTime() const { return m_realTime; }
    [[nodiscard]] double Now(Clock clock) const { return clock == Clock::Scaled ? m_scaledTime : m_realTime; }
    [[nodiscard]] double Delta(Clock clock) const {
        return clock == Clock::Scaled ? m_scaledDelta : m_realDelta;
    }

    // The scale in force this frame. A write through Engine::SetTimeScale applies from the next frame.
    [[nodiscard]] float TimeScale() const { return m_timeScale; }
    [[nodiscard]] std::int64_t FrameCount() const { return m_frameCount; }
    [[nodiscard]] bool InFixedStep() const { return m_inFixedStep; }

private:
    friend class Engine;

    double m_scaledDelta = 0.0;
    double m_realDelta = 0.0;
    double m_scaledTime = 0.0;
    double m_realTime = 0.0;
    double m_fixedAccumulator = 0.0;
    float m_timeScale = 1.0f;
    float m_pendingTimeScale = 1.0f;
    std::int64_t m_frameCount = 0;
    bool m_inFixedStep = false;
};

}  // namespace dg
