#pragma once

namespace dg {

class Button;
class UIWindow;

// Scene-data wiring between buttons and windows that involves no controller: a close button on its
// window, a menu button that opens one. The links hold the window by handle, so a press after the
// window is gone does nothing.
class WindowLinks {
public:
    static void OpensOnPress(Button& button, UIWindow& window);
    static void ClosesOnPress(Button& button, UIWindow& window);
};

}  // namespace dg
