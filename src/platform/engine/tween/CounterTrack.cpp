/*
 * Eases a whole number and passes its text to a callback.
 */
#include "platform/engine/tween/CounterTrack.h"

#include "platform/engine/tween/ValueTrack.h"
#include "platform/util/TextUtil.h"

namespace dg {

std::string CounterTrack::Format(int value, bool thousandsSeparators) {
    return thousandsSeparators ? TextUtil::FormatN0(value) : std::to_string(value);
}

void CounterTrack::Apply(float t) {
    const int value = TweenLerp(m_from, m_to, t);
    // Without m_written, a counter starting at 0 would match m_shown's initial 0 and skip its
    // first text.
    if (m_written && value == m_shown) {
        return;
    }
    m_written = true;
    m_shown = value;
    m_setText(Format(value, m_separators));
}

}  // namespace dg
