#pragma once

namespace dg {

class UIWindow;
class WeponListWindow;

// The weapon box's scene data inside its window: the list with its row template, the sort and filter
// panels, the multi-select controls, the sale confirmations, and the detail with its button groups and
// its confirmation before taking a weapon from another character.
class WeponBoxBuilder {
public:
    WeponBoxBuilder() = delete;

    static void Build(UIWindow& window, WeponListWindow& box);
};

}  // namespace dg
