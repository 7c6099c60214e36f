#pragma once

namespace dg {

class UIWindow;
class ItemListWindow;

// The item box's scene data inside its window: the list with its row template, the sort window, the
// filter window with its top level and five category panels, the multi-select controls, the two sale
// confirmations, and the detail with its sell group and its alchemy pick group.
class ItemBoxBuilder {
public:
    ItemBoxBuilder() = delete;

    static void Build(UIWindow& window, ItemListWindow& box);
};

}  // namespace dg
