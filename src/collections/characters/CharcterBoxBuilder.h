#pragma once

namespace dg {

class CharcterListWindow;
class GameObject;
class UIWindow;

// The scene data of the character box inside its window: the list of five a row, the sort and filter
// windows, the mode buttons, the detail with its level-up, lock, sale and weapon buttons, the luck-up,
// fusion, potion and sale windows. Every button is bound by name to the box's handlers.
class CharcterBoxBuilder {
public:
    static void Build(UIWindow& boxWindow, CharcterListWindow& box);
};

}  // namespace dg
