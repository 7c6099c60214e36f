#pragma once

// The battle scene's "set it if the widget is there" calls: a layout may leave any widget out, so every
// write to one goes through here and quietly does nothing for a missing one.

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace dg::WidgetCalls {

// Calls `method` on the widget when it is there.
template <class T, class Method, class... Args>
void Call(const Ref<T>& ref, Method method, Args&&... args) {
    if (T* widget = ref.Get()) {
        (widget->*method)(std::forward<Args>(args)...);
    }
}

inline void SetText(const Ref<Text>& t, std::string s) {
    Call(t, &Text::SetText, std::move(s));
}
inline void Fill(const Ref<Image>& i, float f) {
    Call(i, &Image::SetFillAmount, f);
}
inline void Tint(const Ref<Image>& i, Color c) {
    Call(i, &Image::SetColor, c);
}
// The sprite at `index` of `table`; an index off the table leaves the image as it is.
inline void Sprite(const Ref<Image>& i, const std::vector<std::string>& table, int index) {
    if (index >= 0 && index < static_cast<int>(table.size())) {
        Call(i, &Image::SetSpriteKey, table[static_cast<std::size_t>(index)]);
    }
}
inline void Enable(const Ref<Image>& i, bool on) {
    Call(i, &Image::SetEnabled, on);
}
inline void Interactable(const Ref<Button>& b, bool on) {
    Call(b, &Button::SetEnabled, on);
}
inline void Collider(const Ref<BoxCollider2D>& c, bool on) {
    Call(c, &BoxCollider2D::SetEnabled, on);
}
inline void Alpha(const Ref<CanvasGroup>& g, float a) {
    Call(g, &CanvasGroup::SetAlpha, a);
}
inline void Show(const Ref<GameObject>& o, bool on) {
    Call(o, &GameObject::SetActive, on);
}
inline void On(const Ref<GameObject>& o) {
    Show(o, true);
}
// Shows or hides the text's own object (not just the text component).
inline void ShowText(const Ref<Text>& t, bool on) {
    if (Text* text = t.Get()) {
        text->GetGameObject().SetActive(on);
    }
}

}  // namespace dg::WidgetCalls
