/*
 * Keeps a scroll view's normalized position, its content's anchored position and its linked scroll
 * bars in step. A changed position is stored first, then the content is moved, then the bars are
 * updated, and the listeners are told last, when everything already agrees. A moved bar comes back
 * through the same path by the listener added on linking.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Scrollbar.h"

namespace dg {
namespace {

float Clean(float v) {
    return std::isnan(v) ? 0.0f : Clamp01(v);
}

}  // namespace

void ScrollRect::SetContent(GameObject* content) {
    m_content = content;
    UpdateContentPosition();
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    Vec2 next = m_position;
    if (m_horizontal) {
        next.x = Clean(position.x);
    }
    if (m_vertical) {
        next.y = Clean(position.y);
    }
    if (next == m_position) {
        return;
    }
    m_position = next;
    UpdateContentPosition();
    // The bars are written silently, since a notification would run their listener and lead back
    // here.
    if (Scrollbar* bar = m_horizontalBar.Get()) {
        bar->SetValueWithoutNotify(m_position.x);
    }
    if (Scrollbar* bar = m_verticalBar.Get()) {
        bar->SetValueWithoutNotify(m_position.y);
    }
    m_onValueChanged.Invoke(m_position);
}

void ScrollRect::UpdateContentPosition() {
    GameObject* content = m_content.Get();
    if (!content) {
        return;
    }
    const Vec2 view = GetTransform().SizeDelta();
    const Vec2 size = content->GetTransform().SizeDelta();
    // The span is what the viewport cannot show, 0 for smaller content. Content 500 high in a
    // viewport of 300 at position 0.25 gets y = 0.75 * 200 = 150.
    const float spanX = std::max(0.0f, size.x - view.x);
    const float spanY = std::max(0.0f, size.y - view.y);
    content->GetTransform().SetAnchoredPosition({-m_position.x * spanX, (1.0f - m_position.y) * spanY});
}

void ScrollRect::LinkScrollbar(Scrollbar* bar, Ref<Scrollbar>& slot, bool horizontal) {
    if (slot.Get() == bar) {
        return;
    }
    slot = bar;
    // A null bar only empties the slot, which is enough to make the old bar's listener do nothing.
    if (!bar) {
        return;
    }
    // On linking, the bar takes the view's position and not the other way round.
    bar->SetValueWithoutNotify(horizontal ? m_position.x : m_position.y);
    Ref<ScrollRect> self(this);
    Ref<Scrollbar> linked(bar);
    bar->OnValueChanged().AddListener([self, linked, horizontal](float value) {
        ScrollRect* rect = self.Get();
        // A bar linked again later, or replaced by another, moves the view only through its latest link.
        if (rect && (horizontal ? rect->m_horizontalBar : rect->m_verticalBar) == linked) {
            horizontal ? rect->SetHorizontalNormalizedPosition(value)
                       : rect->SetVerticalNormalizedPosition(value);
        }
    });
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    LinkScrollbar(bar, m_horizontalBar, true);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    LinkScrollbar(bar, m_verticalBar, false);
}

}  // namespace dg
