#pragma once

namespace dg {

class FriendWindow;
class GameObject;
class RadyManager;
class UIWindow;

// The scene data of the friend window: its menu button, the window (closed at start) with the own ID,
// the search, the counts, the list and its row template, the own profile, the friend detail, the add
// and remove questions, the portrait picker and the loading window.
class FriendWindowBuilder {
public:
    struct Built {
        FriendWindow* friends = nullptr;
        UIWindow* window = nullptr;
    };

    static Built Build(GameObject& parent, RadyManager& mng);
};

}  // namespace dg
