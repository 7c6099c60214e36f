/*
 * Plays a scale shake along a path fixed in advance: Begin notes the current scale and draws the
 * random points, Apply only interpolates between them. Begin has to run first, since Apply reads
 * the path it built.
 */
#include "core/helpers/ShakeScaleTrack.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/util/Random.h"

namespace dg {

namespace {
constexpr std::uint64_t SHAKE_SEED = 0x5ea4e5ca1eULL;
}  // namespace

Random& ShakeScaleTrack::Stream() {
    static Random stream(SHAKE_SEED);
    return stream;
}

// A vibrato of 5 over 0.3 s gives 1.5, cut to 1 and raised to 2 points: one random offset and the
// return.
ShakeScaleTrack::ShakeScaleTrack(Transform& transform, double duration, Vec3 strength, int vibrato,
                                 bool fadeOut)
    : m_transform(transform),
      m_strength(strength),
      m_points(std::max(2, static_cast<int>(static_cast<double>(vibrato) * duration))),
      m_fadeOut(fadeOut) {}

void ShakeScaleTrack::Begin(bool /*relative*/) {
    // The shake always returns to the scale it found, so "relative" changes nothing.
    m_start = m_transform.LocalScale();
    m_path.clear();
    Random& random = Stream();
    for (int i = 0; i < m_points - 1; ++i) {
        // With 4 points the reach runs 1, 0.75, 0.5, and the fourth point is the start.
        const float reach = m_fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(m_points) : 1.0f;
        const Vec3 s = m_strength * reach;
        m_path.push_back(m_start +
                         Vec3{random.Range(-s.x, s.x), random.Range(-s.y, s.y), random.Range(-s.z, s.z)});
    }
    m_path.push_back(m_start);
}

void ShakeScaleTrack::Apply(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t >= 1.0f) {
        m_transform.SetLocalScale(m_start);
        return;
    }
    const float legs = static_cast<float>(m_path.size());
    const float at = t * legs;
    // With two legs, t = 0.75 gives at = 1.5: leg 1, half-way. The min keeps a product rounded up
    // to legs inside the path.
    const auto leg = static_cast<std::size_t>(std::min(std::floor(at), legs - 1.0f));
    const Vec3 from = leg == 0 ? m_start : m_path[leg - 1];
    const Vec3 to = m_path[leg];
    const float u = at - static_cast<float>(leg);
    m_transform.SetLocalScale({Lerp(from.x, to.x, u), Lerp(from.y, to.y, u), Lerp(from.z, to.z, u)});
}

}  // namespace dg
