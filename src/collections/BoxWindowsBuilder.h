#pragma once

namespace dg {

class CharcterListWindow;
class GameObject;
class ItemListWindow;
class RadyManager;
class UIWindow;
class WeponListWindow;

// The scene data of the three boxes in the home scene: each a window that starts closed, with its box
// component and its count texts. The lists, filters and modes of the boxes are built on these.
class BoxWindowsBuilder {
public:
    struct Built {
        CharcterListWindow* charList = nullptr;
        UIWindow* charWindow = nullptr;
        WeponListWindow* weponList = nullptr;
        UIWindow* weponWindow = nullptr;
        ItemListWindow* itemList = nullptr;
        UIWindow* itemWindow = nullptr;
    };

    static Built Build(GameObject& parent, RadyManager& mng);
};

}  // namespace dg
