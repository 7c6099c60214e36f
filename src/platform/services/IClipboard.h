#pragma once

#include <string>

namespace dg {

// The system clipboard, for the ID and password copy buttons. Main thread only.
class IClipboard {
public:
    virtual ~IClipboard() = default;

    virtual void SetText(std::string text) = 0;
    [[nodiscard]] virtual std::string GetText() const = 0;
};

}  // namespace dg
