/*
 * Builds small widget trees in one call. Panel creates the child object and Place gives it its
 * rectangle; the Add functions then put components on that child, set their starting values and
 * return the component rather than the object. Composite widgets call the simpler helpers again
 * with their own object as parent. Nothing is kept between calls, so the returned pointer is the
 * caller's handle for further setup.
 */
#include "platform/engine/ui/UIBuilder.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {

// Writes position and size alone; any other layout setting of the transform stays as it was.
void UIBuilder::Place(GameObject& object, UIRect rect) {
    Transform& t = object.GetTransform();
    t.SetAnchoredPosition({rect.x, rect.y});
    t.SetSizeDelta({rect.width, rect.height});
}

GameObject* UIBuilder::Canvas(Engine& engine, std::string name) {
    GameObject* canvas = engine.CreateObject(std::move(name));
    Place(*canvas, {0.0f, 0.0f, CANVAS_WIDTH, CANVAS_HEIGHT});
    return canvas;
}

GameObject* UIBuilder::Panel(GameObject& parent, std::string name, UIRect rect) {
    GameObject* panel = parent.GetEngine().CreateObject(std::move(name), &parent);
    Place(*panel, rect);
    return panel;
}

Image* UIBuilder::AddImage(GameObject& parent, std::string name, UIRect rect, std::string spriteKey) {
    auto* image = Panel(parent, std::move(name), rect)->AddComponent<Image>();
    image->SetSpriteKey(std::move(spriteKey));
    return image;
}

Image* UIBuilder::AddGauge(GameObject& parent, std::string name, UIRect rect, float fillAmount,
                           bool vertical) {
    // No sprite key is passed, so the gauge starts with an empty one and the caller can set it on
    // the returned image.
    Image* image = AddImage(parent, std::move(name), rect);
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(vertical ? Image::FillMethod::Vertical : Image::FillMethod::Horizontal);
    image->SetFillAmount(fillAmount);
    return image;
}

Text* UIBuilder::AddText(GameObject& parent, std::string name, UIRect rect, std::string text, int fontSize) {
    auto* label = Panel(parent, std::move(name), rect)->AddComponent<Text>();
    label->SetFontSize(fontSize);
    label->SetText(std::move(text));
    return label;
}

Button* UIBuilder::AddButton(GameObject& parent, std::string name, UIRect rect, std::string label) {
    GameObject* object = Panel(parent, std::move(name), rect);
    object->AddComponent<Image>();
    auto* button = object->AddComponent<Button>();
    if (!label.empty()) {
        // The label is centred on the button at the same size: a 300 by 80 button gets a 300 by 80
        // text at offset 0,0.
        AddText(*object, "Text", {0.0f, 0.0f, rect.width, rect.height}, std::move(label));
    }
    return button;
}

Button* UIBuilder::AddButton(GameObject& parent, std::string name, UIRect rect, Component* target,
                             std::string handler, int argument) {
    // Three arguments can match only the label overload, because target has no default. The label
    // is then empty, so this button has no "Text" child; a caller wanting a caption adds one to
    // the button's object.
    Button* button = AddButton(parent, std::move(name), rect);
    button->BindHandler(target, std::move(handler), argument);
    return button;
}

UIWindow* UIBuilder::AddWindow(GameObject& parent, std::string name, UIRect rect, bool startsOn) {
    GameObject* object = Panel(parent, std::move(name), rect);
    // The active flag is set on the object directly, before the window component exists, so a
    // window that starts on does not fire its opened event as TurnOn would.
    object->SetActive(startsOn);
    return object->AddComponent<UIWindow>();
}

Slider* UIBuilder::AddSlider(GameObject& parent, std::string name, UIRect rect, float min, float max,
                             bool wholeNumbers, float value) {
    auto* slider = Panel(parent, std::move(name), rect)->AddComponent<Slider>();
    // The range and whole-number rule go in first, so that the starting value is set on a slider
    // that already has them.
    slider->Configure(min, max, wholeNumbers);
    slider->SetValueWithoutNotify(value);
    return slider;
}

Toggle* UIBuilder::AddToggle(GameObject& parent, std::string name, UIRect rect, bool isOn) {
    GameObject* object = Panel(parent, std::move(name), rect);
    object->AddComponent<Image>();
    auto* toggle = object->AddComponent<Toggle>();
    // A toggle built as on tells no one: listeners and bindings hear later changes only.
    toggle->SetIsOnWithoutNotify(isOn);
    return toggle;
}

InputField* UIBuilder::AddInputField(GameObject& parent, std::string name, UIRect rect, int characterLimit) {
    GameObject* object = Panel(parent, std::move(name), rect);
    object->AddComponent<Image>();
    auto* field = object->AddComponent<InputField>();
    field->SetCharacterLimit(characterLimit);
    // The child text starts empty and covers the whole field; the field is handed the pointer to
    // it here.
    field->SetTextComponent(AddText(*object, "Text", {0.0f, 0.0f, rect.width, rect.height}, {}));
    return field;
}

ListView* UIBuilder::AddListView(GameObject& parent, std::string name, UIRect rect) {
    return Panel(parent, std::move(name), rect)->AddComponent<ListView>();
}

}  // namespace dg
