#pragma once

#include <string>

namespace dg {

// The item-received popup every hub window opens through the home controller.
class IGetItemWindow {
public:
    virtual ~IGetItemWindow() = default;

    // sprite: the picture's sprite key.
    virtual void PUB_GetItemOpen(const std::string& sprite, const std::string& name) = 0;
};

}  // namespace dg
