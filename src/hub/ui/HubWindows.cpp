/*
 * Builds small message windows from UIBuilder pieces and links buttons to them. Each press link is
 * a listener that captures Ref handles and resolves them when the press happens, so the builder
 * functions keep no state and a listener can outlive its window. OpenButton goes through
 * OpensOnPress, while CloseButton has its own listener because it also plays a sound. The
 * remaining helpers show or hide an object, label a button and keep decorations from catching its
 * presses.
 */
#include "hub/ui/HubWindows.h"

#include "core/audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

constexpr Color GROUND{0.55f, 0.55f, 0.62f, 1.0f};

}  // namespace

UIWindow* HubWindows::MessageWindow(GameObject& parent, const std::string& name, const std::string& message) {
    UIWindow* window = UIBuilder::AddWindow(parent, name, WINDOW_RECT);
    // A shade darker than the buttons on it, so that they stand out from the window.
    window->GetGameObject().AddComponent<Image>()->SetColor(GROUND);
    UIBuilder::AddText(window->GetGameObject(), "Message", {0.0f, 150.0f, 800.0f, 300.0f}, message, 36);
    return window;
}

Button* HubWindows::CloseButton(UIWindow& window, AudioManager* audio, const std::string& label, float x) {
    Button* close =
        UIBuilder::AddButton(window.GetGameObject(), "BtnClose", {x, -250.0f, 300.0f, 100.0f}, label);
    // Window and audio are looked up separately, so one being gone does not stop the other:
    // without audio the window still closes, only silently.
    close->OnClick().AddListener([w = Ref<UIWindow>(&window), a = Ref<AudioManager>(audio)] {
        if (UIWindow* win = w.Get()) {
            win->TurnOff();
        }
        if (AudioManager* am = a.Get()) {
            am->BTN_Close();
        }
    });
    return close;
}

Button* HubWindows::OpenButton(GameObject& parent, const std::string& name, UIRect rect,
                               const std::string& label, UIWindow& target) {
    Button* open = UIBuilder::AddButton(parent, name, rect, label);
    OpensOnPress(*open, target);
    return open;
}

void HubWindows::OpensOnPress(Button& button, UIWindow& window) {
    button.OnClick().AddListener([w = Ref<UIWindow>(&window)] {
        if (UIWindow* target = w.Get()) {
            target->TurnOn();
        }
    });
}

void HubWindows::Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

void HubWindows::ClosesOnPress(Button& button, UIWindow& window) {
    button.OnClick().AddListener([w = Ref<UIWindow>(&window)] {
        if (UIWindow* target = w.Get()) {
            target->TurnOff();
        }
    });
}

Button* HubWindows::Labelled(Button* button, const std::string& label, int fontSize) {
    // The label takes the size the button has at this call, so set the button's size first; a
    // later resize is not carried over here.
    const Vec2 size = button->GetGameObject().GetTransform().SizeDelta();
    UIBuilder::AddText(button->GetGameObject(), "Text", {0.0f, 0.0f, size.x, size.y}, label, fontSize);
    return button;
}

void HubWindows::OverlaysLetPressesThrough(GameObject& parent) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        GameObject* child = parent.Child(i);
        // A child that is itself a button must keep catching presses. Only direct children are
        // visited, and an overlay added after this call needs another one.
        if (child == nullptr || child->GetComponent<Button>() != nullptr) {
            continue;
        }
        // An existing group is reused, so calling this again on the same parent does not pile up
        // components.
        auto* group = child->GetComponent<CanvasGroup>();
        (group != nullptr ? group : child->AddComponent<CanvasGroup>())->SetBlocksRaycasts(false);
    }
}

}  // namespace dg
