#pragma once

#include <functional>
#include <string>

#include "platform/engine/tween/TweenTrack.h"

namespace dg {

// A whole number counted from one value to another and written as text ("1234", or "1,234" with
// thousands separators). The text is written only when the number shown changes. Both ends are
// fixed by the caller, so a relative tween counts the same.
class CounterTrack final : public TweenTrack {
public:
    CounterTrack(std::function<void(std::string)> setText, int from, int to, bool thousandsSeparators)
        : m_setText(std::move(setText)), m_from(from), m_to(to), m_separators(thousandsSeparators) {}

    void Begin(bool /*relative*/) override {}
    void Apply(float t) override;

    [[nodiscard]] static std::string Format(int value, bool thousandsSeparators);

private:
    std::function<void(std::string)> m_setText;
    int m_from;
    int m_to;
    bool m_separators;
    bool m_written = false;
    int m_shown = 0;
};

}  // namespace dg
