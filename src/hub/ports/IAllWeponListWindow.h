#pragma once

namespace dg {

// The weapon encyclopedia, set up once at the home start-up.
class IAllWeponListWindow {
public:
    virtual ~IAllWeponListWindow() = default;

    virtual void PUB_Init() = 0;
};

}  // namespace dg
