#include "platform/engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {

// Where an object's local space sits in UI coordinates: the point its children's positions are measured
// from, its scale and rotation, and what its branch inherits (group alpha, whether presses are taken,
// the clip).
struct DrawList::Frame {
    Vec2 origin{};
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;  // degrees
    float alpha = 1.0f;
    bool takesPresses = true;
    CanvasRect clip{0.0f, 0.0f, CANVAS_WIDTH, CANVAS_HEIGHT};
    // A list view's content: its rows hang from this origin by their top edge.
    bool rowsHangFromTop = false;
};

namespace {

// The bounding rectangle, in canvas pixels, of a rectangle of `size` centred at `centre` (UI units).
CanvasRect PixelRect(Vec2 centre, Vec2 size) {
    const Vec2 p = DrawList::ToCanvasPixels(centre);
    const float w = std::fabs(size.x);
    const float h = std::fabs(size.y);
    return {p.x - w / 2.0f, p.y - h / 2.0f, w, h};
}

}  // namespace

CanvasRect CanvasRect::Intersect(const CanvasRect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    const float right = std::min(x + width, other.x + other.width);
    const float bottom = std::min(y + height, other.y + other.height);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

CanvasRect CanvasRect::Union(const CanvasRect& other) const {
    const float left = std::min(x, other.x);
    const float top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

Vec2 DrawList::ToCanvasPixels(Vec2 ui) {
    return {CANVAS_WIDTH / 2.0f + ui.x, CANVAS_HEIGHT / 2.0f - ui.y};
}

Vec2 DrawList::ToUi(Vec2 canvasPixels) {
    return {canvasPixels.x - CANVAS_WIDTH / 2.0f, CANVAS_HEIGHT / 2.0f - canvasPixels.y};
}

DrawList DrawList::Build(const Engine& engine) {
    DrawList list;
    const Frame top;
    for (std::size_t i = 0; i < engine.RootCount(); ++i) {
        if (GameObject* root = engine.Root(i); root && root->ActiveInHierarchy()) {
            list.Walk(*root, top);
        }
    }
    return list;
}

const DrawList::Item* DrawList::Find(const Component* widget) const {
    for (const Item& item : m_items) {
        if (item.widget == widget) {
            return &item;
        }
    }
    return nullptr;
}

void DrawList::Walk(GameObject& object, const Frame& parent) {
    const Transform& t = object.GetTransform();
    const Vec2 size = t.SizeDelta();
    const Vec3 local = t.LocalPosition();

    // The centre of this object in its parent's space.
    Vec2 centre{local.x, local.y};
    GameObject* up = object.Parent();
    const ScrollRect* scroller = up ? up->GetComponent<ScrollRect>() : nullptr;
    ListView* lister = up ? up->GetComponent<ListView>() : nullptr;
    bool listContent = false;
    if (scroller && scroller->Enabled() && scroller->Content() == &object) {
        const Vec2 view = up->GetTransform().SizeDelta();
        centre = {-view.x / 2.0f + local.x + size.x / 2.0f, view.y / 2.0f + local.y - size.y / 2.0f};
    } else if (lister && lister->Enabled() && lister->Content() == &object) {
        // Scrolling moves the content up; its rows are laid out from its top edge.
        listContent = true;
        centre = {local.x, up->GetTransform().SizeDelta().y / 2.0f + local.y};
    } else if (parent.rowsHangFromTop) {
        centre = {local.x, local.y - size.y / 2.0f};
    }

    Frame frame = parent;
    frame.origin = parent.origin +
                   RotateDegrees({centre.x * parent.scale.x, centre.y * parent.scale.y}, parent.rotation);
    frame.scale = {parent.scale.x * t.LocalScale().x, parent.scale.y * t.LocalScale().y};
    frame.rotation = parent.rotation + t.LocalRotation();
    frame.rowsHangFromTop = listContent;
    const Vec2 drawnSize{size.x * frame.scale.x, size.y * frame.scale.y};
    // A list view's content is a point its rows hang from; its own rectangle is never drawn.
    const CanvasRect rect = listContent ? CanvasRect{} : PixelRect(frame.origin, drawnSize);

    bool clips = false;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* c = object.ComponentAt(i);
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c); group && group->Enabled()) {
            frame.alpha *= group->Alpha();
            frame.takesPresses = frame.takesPresses && group->BlocksRaycasts();
        }
        if (const auto* s = dynamic_cast<const ScrollRect*>(c); s && s->Enabled()) {
            clips = true;
        }
        if (const auto* l = dynamic_cast<const ListView*>(c); l && l->Enabled()) {
            clips = true;
        }
    }

    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.ComponentAt(i);
        if (!c->Enabled() || c->IsDestroying()) {
            continue;
        }
        Item item{&object, c, Kind::Image, rect, frame.clip, frame.alpha, false};
        if (auto* image = dynamic_cast<Image*>(c)) {
            item.kind = image->GetType() == Image::Type::Filled ? Kind::FilledImage : Kind::Image;
            item.blocksPresses = frame.takesPresses;
        } else if (dynamic_cast<Text*>(c) != nullptr) {
            item.kind = Kind::Text;
        } else if (dynamic_cast<Slider*>(c) != nullptr) {
            item.kind = Kind::Slider;
            item.blocksPresses = frame.takesPresses;
        } else if (dynamic_cast<Toggle*>(c) != nullptr) {
            item.kind = Kind::Toggle;
        } else if (dynamic_cast<UIWindow*>(c) != nullptr) {
            // An open window's panel is not drawn itself, but a press on it stays in the window.
            item.kind = Kind::Window;
            item.blocksPresses = frame.takesPresses;
        } else {
            continue;
        }
        m_items.push_back(item);
    }

    if (clips) {
        frame.clip = frame.clip.Intersect(rect);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* child = object.Child(i); child && child->ActiveInHierarchy()) {
            Walk(*child, frame);
        }
    }
}

}  // namespace dg
