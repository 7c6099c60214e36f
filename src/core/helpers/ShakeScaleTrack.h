#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/tween/TweenTrack.h"

namespace dg {

class Random;
class Transform;

// A scale shake: the scale jumps through a few random offsets and comes back to where it started.
// The number of offsets is vibrato x duration (at least 2, the last one being the start itself); each
// lies within `strength` of the start on every axis independently (full randomness), and with fade-out
// the reach shrinks evenly towards the end. The shake moves linearly between its points, spending the
// same time on each leg; run the tween with a linear ease.
//
// The offsets come from a stream of their own, never the gameplay stream: how often a portrait shakes
// must not change what the next gacha draw gives.
class ShakeScaleTrack final : public TweenTrack {
public:
    ShakeScaleTrack(Transform& transform, double duration, Vec3 strength, int vibrato, bool fadeOut);

    void Begin(bool relative) override;
    void Apply(float t) override;

    // The stream behind every shake; tests seed it.
    static Random& Stream();

private:
    Transform& m_transform;
    Vec3 m_strength;
    int m_points;
    bool m_fadeOut;
    Vec3 m_start{};
    std::vector<Vec3> m_path;  // m_points positions after the start; the last one is the start
};

}  // namespace dg
