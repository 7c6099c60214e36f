#pragma once

namespace dg {

// How the game asks to be drawn: the render resolution scale the image-quality setting picks (1 = the
// screen's own resolution, 0.5 = half of it each way). The headless game only keeps the value; a front
// end reads it when it sizes its render target.
class DisplaySettings {
public:
    static constexpr float MIN_SCALE = 0.1f;
    static constexpr float MAX_SCALE = 1.0f;

    [[nodiscard]] float ResolutionScale() const { return m_resolutionScale; }
    // Kept inside MIN_SCALE..MAX_SCALE; NaN is ignored.
    void SetResolutionScale(float scale);
    // How often a scale was applied, for tests that check a setting is applied once.
    [[nodiscard]] int ApplyCount() const { return m_applyCount; }

private:
    float m_resolutionScale = MAX_SCALE;
    int m_applyCount = 0;
};

}  // namespace dg
