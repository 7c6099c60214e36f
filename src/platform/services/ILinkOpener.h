#pragma once

#include <string_view>

namespace dg {

// Hands a link to the system (mail program, store page, browser). Main thread only.
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;

    virtual void OpenUrl(std::string_view url) = 0;
};

}  // namespace dg
