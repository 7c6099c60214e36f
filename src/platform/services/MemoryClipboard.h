#pragma once

#include "platform/services/IClipboard.h"

#include <string>
#include <utility>

namespace dg {

// The headless clipboard: holds the last text set, and counts the copies.
class MemoryClipboard final : public IClipboard {
public:
    void SetText(std::string text) override {
        m_text = std::move(text);
        ++m_setCount;
    }
    [[nodiscard]] std::string GetText() const override { return m_text; }

    [[nodiscard]] int SetCount() const { return m_setCount; }

private:
    std::string m_text;
    int m_setCount = 0;
};

}  // namespace dg
