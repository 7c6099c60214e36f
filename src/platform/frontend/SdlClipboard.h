#pragma once

#include <string>

#include "platform/services/IClipboard.h"

namespace dg {

// The desktop's clipboard, through the window library (so the ID and password copy buttons reach the
// player's other programs).
class SdlClipboard : public IClipboard {
public:
    void SetText(std::string text) override;
    [[nodiscard]] std::string GetText() const override;
};

}  // namespace dg
