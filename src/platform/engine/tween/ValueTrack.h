#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "platform/engine/Math.h"
#include "platform/engine/tween/TweenTrack.h"

namespace dg {

// Interpolation and offsets for the value types a tween can drive. t = 0 and t = 1 return the ends
// exactly (a + (b - a) * 1 is not always b in floating point, and a finished tween must sit on b).
inline float TweenLerp(float a, float b, float t) {
    if (t == 0.0f) {
        return a;
    }
    if (t == 1.0f) {
        return b;
    }
    return a + (b - a) * t;
}
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t)};
}
inline Vec3 TweenLerp(Vec3 a, Vec3 b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t), TweenLerp(a.z, b.z, t)};
}
inline Color TweenLerp(Color a, Color b, float t) {
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t), TweenLerp(a.a, b.a, t)};
}
// Whole numbers: the nearest one (halves away from zero), so a counter shows its start for the first
// half step and lands on its end; kept inside the int range when an overshooting ease runs past it.
inline int TweenLerp(int a, int b, float t) {
    const double v = std::round(static_cast<double>(a) +
                                (static_cast<double>(b) - static_cast<double>(a)) * static_cast<double>(t));
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(v);
}

inline float TweenAdd(float a, float b) {
    return a + b;
}
inline Vec2 TweenAdd(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 TweenAdd(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color TweenAdd(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline int TweenAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    if (sum > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(sum);
}

// A property reached through a getter and a setter: from whatever it holds when the tween begins to
// the end value (or to start + end when relative).
template <class T>
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(std::function<T()> get, std::function<void(T)> set, T end)
        : m_get(std::move(get)), m_set(std::move(set)), m_endOrOffset(end) {}

    void Begin(bool relative) override {
        m_start = m_get();
        m_end = relative ? TweenAdd(m_start, m_endOrOffset) : m_endOrOffset;
    }
    void Apply(float t) override { m_set(TweenLerp(m_start, m_end, t)); }

private:
    std::function<T()> m_get;
    std::function<void(T)> m_set;
    T m_endOrOffset;
    T m_start{};
    T m_end{};
};

}  // namespace dg
