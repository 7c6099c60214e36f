#pragma once

#include <functional>
#include <string>

#include "platform/engine/ui/UIRect.h"

namespace dg {

class Button;
class CharcterListWindow;
class GameObject;
class ItemListWindow;
class RadyManager;
class Text;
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

    // Also gives the weapon and item boxes' box-full notices their button, which opens the box in its
    // box-full mode.
    static Built Build(GameObject& parent, RadyManager& mng);

    // A labelled button that runs `action`.
    static Button* Tap(GameObject& parent, std::string name, UIRect rect, std::string label,
                       std::function<void()> action);
    // A yes/no confirmation that starts closed: its message text, yes runs `accept`, no closes it.
    static UIWindow* Confirm(GameObject& parent, const char* name, Text*& mes, std::function<void()> accept);
};

}  // namespace dg
