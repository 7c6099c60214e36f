#include "platform/engine/tween/TypewriterTrack.h"

#include <algorithm>
#include <cmath>

#include "platform/util/TextUtil.h"

namespace dg {
namespace {

// A unit is due when progress reaches its share of the text; frame times are sums of deltas, so allow
// for a unit due at "exactly" 0.03 s being reached at 0.029999999.
constexpr double UNIT_EPSILON = 1e-4;

}  // namespace

TypewriterTrack::TypewriterTrack(std::function<void(std::string)> setText, std::string text)
    : m_setText(std::move(setText)), m_text(std::move(text)), m_units(TextUtil::Utf16Length(m_text)) {}

void TypewriterTrack::Apply(float t) {
    std::size_t units = m_units;
    if (t < 1.0f) {
        const double due = std::floor(static_cast<double>(t) * static_cast<double>(m_units) + UNIT_EPSILON);
        units = due <= 0.0 ? 0 : std::min(m_units, static_cast<std::size_t>(due));
    }
    if (m_written && units == m_shown) {
        return;
    }
    m_written = true;
    m_shown = units;
    m_setText(units == m_units ? m_text : TextUtil::Utf16Cut(m_text, units));
}

}  // namespace dg
