#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/engine/tween/TweenTrack.h"

namespace dg {

// Types a text out: the shown prefix grows with progress, counted in UTF-16 units (what the game calls
// characters), from empty to the whole text. A cut never splits a UTF-8 sequence, and a character
// outside the basic plane (a surrogate pair, two units) appears whole once both its units are due.
// The text is written only when the shown length changes.
class TypewriterTrack final : public TweenTrack {
public:
    TypewriterTrack(std::function<void(std::string)> setText, std::string text);

    void Begin(bool /*relative*/) override {}
    void Apply(float t) override;

private:
    std::function<void(std::string)> m_setText;
    std::string m_text;
    std::size_t m_units;
    std::size_t m_shown = 0;
    bool m_written = false;
};

}  // namespace dg
