#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/tween/AudioTweens.h"

namespace dg {
namespace {

// Shaped like a sound source: a component with a volume.
class FakeSource : public Component {
public:
    [[nodiscard]] float Volume() const { return m_volume; }
    void SetVolume(float v) { m_volume = v; }

private:
    float m_volume = 0.8f;
};

TEST(AudioTweens, MusicFadeOutRunsOnRealTimeAtScaleZeroAndDiesWithItsSource) {
    Engine engine;
    engine.SetTimeScale(0.0f);
    auto* music = engine.CreateObject("BGM")->AddComponent<FakeSource>();
    bool stopped = false;
    AudioTweens::Volume(*music, 0.0f, 1.0, Clock::Real).SetEase(Ease::Linear).OnComplete([&] {
        stopped = true;
    });
    engine.RunFor(0.5, 0.25);
    // Two 0.25 s steps are half of the 1 s fade, so 0.8 has fallen linearly to 0.4.
    EXPECT_FLOAT_EQ(music->Volume(), 0.4f);
    engine.RunFor(0.5, 0.25);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    EXPECT_TRUE(stopped);

    auto* se = engine.CreateObject("SE")->AddComponent<FakeSource>();
    // Writes go to a local, so a late one can be seen without touching the destroyed component.
    float written = -1.0f;
    Tween fade = AudioTweens::Volume(
        *se, [se] { return se->Volume(); }, [&](float v) { written = v; }, 0.0f, 1.0, Clock::Real);
    engine.Destroy(se);
    engine.Step(0.25);  // samples once (the destroy happens at the end of this frame)
    const float last = written;
    engine.RunFor(1.0, 0.25);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(written, last);
}

}  // namespace
}  // namespace dg
