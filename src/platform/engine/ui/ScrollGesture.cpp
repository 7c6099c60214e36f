/*
 * Scrolls whatever lies under a canvas point. The draw list built from the engine is hit-tested,
 * the parent chain is climbed from the object hit, and the first enabled list or scroll view with
 * content takes the whole drag. If that one cannot move, the result is false and no outer view is
 * tried.
 */
#include "platform/engine/ui/ScrollGesture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/HitTest.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/ScrollRect.h"

namespace dg {
namespace {

bool Follow(GameObject& viewport, float dy) {
    if (auto* list = viewport.GetComponent<ListView>(); list != nullptr && list->Enabled()) {
        const float before = list->ScrollOffset();
        list->SetScrollOffset(before - dy);
        // Comparing after the write shows whether the list really moved.
        return list->ScrollOffset() != before;
    }
    auto* scroll = viewport.GetComponent<ScrollRect>();
    if (scroll == nullptr || !scroll->Enabled() || scroll->Content() == nullptr || !scroll->Vertical()) {
        return false;
    }
    const float room =
        scroll->Content()->GetTransform().SizeDelta().y - viewport.GetTransform().SizeDelta().y;
    if (room <= 0.0f) {
        return false;
    }
    const float before = scroll->VerticalNormalizedPosition();
    // Position 1 is the top, so a downward drag adds. With content 500 high in a viewport of 300,
    // room is 200 and a dy of 50 adds 0.25; at either end the clamp leaves the value unchanged.
    scroll->SetVerticalNormalizedPosition(before + dy / room);
    return scroll->VerticalNormalizedPosition() != before;
}

bool IsViewport(const GameObject& o) {
    if (const auto* list = o.GetComponent<ListView>(); list != nullptr && list->Enabled()) {
        return true;
    }
    const auto* scroll = o.GetComponent<ScrollRect>();
    return scroll != nullptr && scroll->Enabled() && scroll->Content() != nullptr;
}

// The first scroll view or list from `from` up.
GameObject* NearestViewport(GameObject* from) {
    for (GameObject* o = from; o != nullptr; o = o->Parent()) {
        if (IsViewport(*o)) {
            return o;
        }
    }
    return nullptr;
}

}  // namespace

bool ScrollGesture::DragAt(const Engine& engine, Vec2 canvasPoint, float dy) {
    GameObject* viewport = NearestViewport(HitTest::At(DrawList::Build(engine), canvasPoint).hit);
    return viewport != nullptr && Follow(*viewport, dy);
}

GameObject* ScrollGesture::ViewportOf(const GameObject& object) {
    // Starts at the parent, so an object that is itself a viewport gets the one around it.
    return NearestViewport(object.Parent());
}

}  // namespace dg
