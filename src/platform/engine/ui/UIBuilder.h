#pragma once

#include <string>

#include "platform/engine/ui/UIRect.h"

namespace dg {

class Button;
class Component;
class Engine;
class GameObject;
class Image;
class InputField;
class ListView;
class Slider;
class Text;
class Toggle;
class UIWindow;

// Helpers that keep a window's scene data short: each makes a named child with its rectangle and the
// widget on it. Called inside the builder of a template or scene (where the engine batches Awake) or
// on a live tree.
class UIBuilder {
public:
    static constexpr float CANVAS_WIDTH = 1080.0f;
    static constexpr float CANVAS_HEIGHT = 1920.0f;

    // A root object the size of the canvas.
    static GameObject* Canvas(Engine& engine, std::string name = "Canvas");
    // A plain child with a rectangle (a container, a group to show and hide).
    static GameObject* Panel(GameObject& parent, std::string name, UIRect rect);
    static void Place(GameObject& object, UIRect rect);

    static Image* AddImage(GameObject& parent, std::string name, UIRect rect, std::string spriteKey = {});
    // A Filled image (a gauge) filling from the left or, when `vertical`, from the bottom.
    static Image* AddGauge(GameObject& parent, std::string name, UIRect rect, float fillAmount,
                           bool vertical = false);
    static Text* AddText(GameObject& parent, std::string name, UIRect rect, std::string text,
                         int fontSize = 40);
    // A button with a background image; a non-empty label adds a child "Text" over the whole button.
    static Button* AddButton(GameObject& parent, std::string name, UIRect rect, std::string label = {});
    // The same, bound by scene data to `handler` on `target` with an int argument.
    static Button* AddButton(GameObject& parent, std::string name, UIRect rect, Component* target,
                             std::string handler, int argument = 0);
    // A window object (shown when `startsOn`) with a UIWindow on it.
    static UIWindow* AddWindow(GameObject& parent, std::string name, UIRect rect, bool startsOn = false);
    static Slider* AddSlider(GameObject& parent, std::string name, UIRect rect, float min, float max,
                             bool wholeNumbers, float value);
    static Toggle* AddToggle(GameObject& parent, std::string name, UIRect rect, bool isOn);
    // A field with a child "Text" showing what was typed.
    static InputField* AddInputField(GameObject& parent, std::string name, UIRect rect,
                                     int characterLimit = 0);
    static ListView* AddListView(GameObject& parent, std::string name, UIRect rect);
};

}  // namespace dg
