#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/UIEvent.h"

namespace dg {

class GameObject;
class Scrollbar;

// A scroll view: a content rectangle moved inside this object's rectangle (the viewport). The position
// is normalized per axis, 0..1: horizontally 0 shows the content's left edge, vertically 1 shows its
// top (ScrollToTop) and 0 its bottom. Content no larger than the viewport stays put. The content's
// anchored position is written from the position: x = -h * (contentWidth - viewportWidth) and
// y = (1 - v) * (contentHeight - viewportHeight), the content hanging from the viewport's top-left.
class ScrollRect : public Component {
public:
    void SetContent(GameObject* content);
    [[nodiscard]] GameObject* Content() const { return m_content.Get(); }
    [[nodiscard]] bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool on) { m_horizontal = on; }
    [[nodiscard]] bool Vertical() const { return m_vertical; }
    void SetVertical(bool on) { m_vertical = on; }

    [[nodiscard]] Vec2 NormalizedPosition() const { return m_position; }
    // Each axis clamped to 0..1 (NaN reads 0); an axis switched off keeps its value.
    void SetNormalizedPosition(Vec2 position);
    [[nodiscard]] float HorizontalNormalizedPosition() const { return m_position.x; }
    void SetHorizontalNormalizedPosition(float h) { SetNormalizedPosition({h, m_position.y}); }
    [[nodiscard]] float VerticalNormalizedPosition() const { return m_position.y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({m_position.x, v}); }
    void ScrollToTop() { SetVerticalNormalizedPosition(1.0f); }

    // A linked scroll bar moves the view and is kept at the view's position.
    void SetHorizontalScrollbar(Scrollbar* bar);
    void SetVerticalScrollbar(Scrollbar* bar);

    // Writes the content's position again (after the content or viewport was resized).
    void UpdateContentPosition();

    [[nodiscard]] UIEvent<Vec2>& OnValueChanged() { return m_onValueChanged; }

private:
    void LinkScrollbar(Scrollbar* bar, Ref<Scrollbar>& slot, bool horizontal);

    Ref<GameObject> m_content;
    Ref<Scrollbar> m_horizontalBar;
    Ref<Scrollbar> m_verticalBar;
    bool m_horizontal = false;
    bool m_vertical = true;
    Vec2 m_position{0.0f, 1.0f};
    UIEvent<Vec2> m_onValueChanged;
};

}  // namespace dg
