#pragma once

#include <vector>

namespace dg {

// What the home controller needs of the item box: its set-up and the materials it takes in.
class IItemListWindow {
public:
    virtual ~IItemListWindow() = default;

    virtual void PUB_Init() = 0;
    virtual void PUB_Add(const std::vector<int>& get) = 0;
    [[nodiscard]] virtual int PUB_GetBoxNum() const = 0;
    virtual void PUB_BoxNumTextUpdate() = 0;
};

}  // namespace dg
