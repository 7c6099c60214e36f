#pragma once

#include <string>

#include "platform/engine/ui/UIRect.h"

namespace dg {

class AudioManager;
class Button;
class GameObject;
class UIWindow;

// The scene data the title's and the home's small windows share: a window with its message, a close
// button on it, and buttons that open a window. The links hold their window by handle, so a press
// after the window is gone does nothing.
class HubWindows {
public:
    static constexpr UIRect WINDOW_RECT{0.0f, 0.0f, 900.0f, 700.0f};

    // A window "name" that starts closed, with a background and its message in "Message".
    static UIWindow* MessageWindow(GameObject& parent, const std::string& name, const std::string& message);
    // "BtnClose" on the window: closes it with the close sound (when the scene has audio).
    static Button* CloseButton(UIWindow& window, AudioManager* audio, const std::string& label = "閉じる",
                               float x = 0.0f);
    // A button under `parent` that opens `target`.
    static Button* OpenButton(GameObject& parent, const std::string& name, UIRect rect,
                              const std::string& label, UIWindow& target);
    static void OpensOnPress(Button& button, UIWindow& window);
    static void ClosesOnPress(Button& button, UIWindow& window);
};

}  // namespace dg
