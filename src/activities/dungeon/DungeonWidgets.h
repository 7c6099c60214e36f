/*
 * Small null-tolerant helpers through which the window writes to its widgets and reads them. At
 * turns a bad index or a dead reference into a null pointer, and the others treat that null as
 * nothing to write or as a plain false, so a lookup can go straight into a write with no check
 * between.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {

// The dungeon selection's small writes to its scene data; a widget the scene does not have (an index
// past a list, or an object already gone) is skipped.
struct DungeonWidgets {
    // A negative index is refused before the cast to an unsigned size, where -1 would become a
    // huge position.
    template <class T>
    static T* At(const std::vector<Ref<T>>& list, int i) {
        return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].Get()
                                                           : nullptr;
    }
    static void Show(GameObject* object, bool shown) {
        if (object != nullptr) {
            object->SetActive(shown);
        }
    }
    static void Show(const Ref<GameObject>& object, bool shown) { Show(object.Get(), shown); }
    // An empty reference counts as hidden.
    [[nodiscard]] static bool Shown(const Ref<GameObject>& object) { return object && object->ActiveSelf(); }
    static void SetText(Text* text, const std::string& value) {
        if (text != nullptr) {
            text->SetText(value);
        }
    }
    static void SetText(const Ref<Text>& text, const std::string& value) { SetText(text.Get(), value); }
    [[nodiscard]] static bool IsOn(const Ref<UIWindow>& window) { return window && window->IsOn(); }
    static void TurnOn(UIWindow* window) {
        if (window != nullptr) {
            window->TurnOn();
        }
    }
    static void TurnOn(const Ref<UIWindow>& window) { TurnOn(window.Get()); }
    static void TurnOff(const Ref<UIWindow>& window) {
        if (UIWindow* w = window.Get()) {
            w->TurnOff();
        }
    }
};

}  // namespace dg
