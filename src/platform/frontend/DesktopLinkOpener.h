#pragma once

#include <string_view>

#include "platform/services/ILinkOpener.h"

namespace dg {

// Hands a link to the desktop's own opener (xdg-open), started directly with the URL as its only
// argument: no shell ever reads the URL, so nothing in it runs as a command. Only web and mail links
// are handed over.
class DesktopLinkOpener : public ILinkOpener {
public:
    void OpenUrl(std::string_view url) override;
    // Whether the link is one the desktop may open (http, https or mailto, no control characters).
    [[nodiscard]] static bool Openable(std::string_view url);
};

}  // namespace dg
