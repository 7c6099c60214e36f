#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {

// The box windows' small writes to their scene data; a widget the scene does not have is skipped.
struct Widgets {
    static void Show(const Ref<GameObject>& object, bool shown) {
        if (GameObject* o = object.Get()) {
            o->SetActive(shown);
        }
    }
    // Shows or hides the object a button group sits on.
    static void ShowGroup(const Ref<CanvasGroup>& group, bool shown) {
        if (CanvasGroup* g = group.Get()) {
            g->GetGameObject().SetActive(shown);
        }
    }
    static void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
        if (CanvasGroup* g = group.Get()) {
            g->SetAlpha(alpha);
        }
    }
    static void SetText(const Ref<Text>& text, const std::string& value) {
        if (Text* t = text.Get()) {
            t->SetText(value);
        }
    }
    static void Open(const Ref<UIWindow>& window) {
        if (UIWindow* w = window.Get()) {
            w->TurnOn();
        }
    }
    static void Close(const Ref<UIWindow>& window) {
        if (UIWindow* w = window.Get()) {
            w->TurnOff();
        }
    }
};

}  // namespace dg
