#pragma once

namespace dg {

// The monster encyclopedia: set up once at the home start-up, then asked for kill counts.
class IAllMonsterListWindow {
public:
    virtual ~IAllMonsterListWindow() = default;

    virtual void PUB_Init() = 0;
    // The kill count of monster id as loaded at the home start-up.
    [[nodiscard]] virtual int PUB_KillData(int id) const = 0;
};

}  // namespace dg
