#pragma once

#include <string>

#include "platform/engine/Ref.h"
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
    // Shows or hides the object when it is still there.
    static void Show(const Ref<GameObject>& object, bool shown);
    static void ClosesOnPress(Button& button, UIWindow& window);
    // Puts `label` over the whole button as its child "Text", so a person can tell what it does;
    // returns the button.
    static Button* Labelled(Button* button, const std::string& label, int fontSize = 36);
    // The pictures and labels laid over a button under `parent` (a box cell's frame, icon and marks)
    // show, but a press on them goes through to the button beneath.
    static void OverlaysLetPressesThrough(GameObject& parent);
};

}  // namespace dg
