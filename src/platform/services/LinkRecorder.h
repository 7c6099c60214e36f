#pragma once

#include "platform/services/ILinkOpener.h"

#include <string>
#include <vector>

namespace dg {

// The headless link opener: opens nothing, records every link in order.
class LinkRecorder final : public ILinkOpener {
public:
    void OpenUrl(std::string_view url) override { m_opened.emplace_back(url); }

    [[nodiscard]] const std::vector<std::string>& Opened() const { return m_opened; }
    // The last link opened, or empty when none was.
    [[nodiscard]] std::string Last() const { return m_opened.empty() ? std::string() : m_opened.back(); }
    void Clear() { m_opened.clear(); }

private:
    std::vector<std::string> m_opened;
};

}  // namespace dg
