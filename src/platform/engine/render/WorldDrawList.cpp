/*
 * Turns the scene into a flat list of items to paint for one camera. Build walks the active
 * objects, projects each drawable sprite or text into picture pixels and hands it to Add, which
 * computes its bounding box and drops what has no area or lies outside the picture. Sorting comes
 * last, over the survivors. FindCameras uses the same walk to pick the cameras. Items hold plain
 * pointers to objects and components, so a list is good only while those live.
 */
#include "platform/engine/render/WorldDrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/WorldText.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace dg {
namespace {

// Walk tests only whether objects are active, so a component switched off or being destroyed on an
// active object is filtered here.
bool Drawn(const Component& c) {
    return c.Enabled() && !c.IsDestroying();
}

// Every active object of the scene in pre-order, the roots in their order.
template <class F>
void Walk(GameObject& object, const F& visit) {
    visit(object);
    // An inactive child is skipped with its whole subtree. The object passed in is not tested, so
    // the caller checks it first, as WalkScene does for roots.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* child = object.Child(i); child && child->ActiveInHierarchy()) {
            Walk(*child, visit);
        }
    }
}

template <class F>
void WalkScene(const Engine& engine, const F& visit) {
    for (std::size_t i = 0; i < engine.RootCount(); ++i) {
        if (GameObject* root = engine.Root(i); root && root->ActiveInHierarchy()) {
            Walk(*root, visit);
        }
    }
}

}  // namespace

// Works from size and rotation alone: size is already positive, so a flip never changes the corner
// order and the painter has to read flipX and flipY itself.
std::array<Vec2, 4> WorldDrawList::Item::Corners() const {
    std::array<Vec2, 4> out{};
    const std::array<Vec2, 4> unit{Vec2{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (std::size_t i = 0; i < unit.size(); ++i) {
        // Pixels grow downwards, so a counter-clockwise turn in the world is clockwise here.
        out[i] = centre + RotateDegrees({unit[i].x * size.x, unit[i].y * size.y}, -rotation);
    }
    return out;
}

WorldDrawList WorldDrawList::Build(const Engine& engine, const Camera& camera, float pixelWidth,
                                   float pixelHeight, const ArtSize& artSize) {
    WorldDrawList list;
    // One factor, taken from the picture's height, scales both widths and heights, so sprites keep
    // their proportions whatever the picture's width.
    const float ppu = camera.PixelsPerUnit(pixelHeight);
    const CanvasRect picture{0.0f, 0.0f, pixelWidth, pixelHeight};
    WalkScene(engine, [&](GameObject& o) {
        const Transform& t = o.GetTransform();
        for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
            const Component* c = o.ComponentAt(i);
            const auto* sprite = dynamic_cast<const SpriteRenderer*>(c);
            const auto* text = sprite == nullptr ? dynamic_cast<const WorldText*>(c) : nullptr;
            if ((sprite == nullptr && text == nullptr) || !Drawn(*c)) {
                continue;
            }
            const Vec3 scale = t.LossyScale();
            const float rotation = t.Rotation();
            const Vec3 at = t.Position();
            Item item;
            item.object = &o;
            item.rotation = rotation;
            item.flipX = scale.x < 0.0f;
            item.flipY = scale.y < 0.0f;
            if (sprite != nullptr) {
                std::optional<Vec2> art;
                if (artSize && !sprite->SpriteKey().empty()) {
                    art = artSize(sprite->SpriteKey());
                }
                // Art size wins over the renderer's own size; the latter serves when there is no
                // lookup, no key or no art for the key.
                const Vec2 units = art.value_or(sprite->Size());
                // Example without rotation: a 2 by 1 sprite with pivot (0, 0) at scale 1 has its
                // centre at (+1, +0.5) from the position; with scale.x = -1 it is at (-1, +0.5).
                const Vec2 pivot = sprite->Pivot();
                // The rectangle's centre sits off the object's position by the pivot, mirrored with the
                // scale.
                const Vec2 offset = RotateDegrees(
                    {(0.5f - pivot.x) * units.x * scale.x, (0.5f - pivot.y) * units.y * scale.y}, rotation);
                item.sprite = sprite;
                item.centre =
                    camera.WorldToPixels({at.x + offset.x, at.y + offset.y, at.z}, pixelWidth, pixelHeight);
                item.size = {std::fabs(units.x * scale.x) * ppu, std::fabs(units.y * scale.y) * ppu};
                item.tint = sprite->GetColor();
                item.sortingOrder = sprite->SortingOrder();
            } else {
                const float height = std::fabs(text->Height() * scale.y) * ppu;
                // Digits and latin letters run about 0.6 of the line height wide; the painter lays the
                // real width out, this only decides what is in view.
                std::size_t codePoints = 0;
                // UTF-8 continuation bytes (10xxxxxx) are not counted, so a two-byte letter counts
                // once. Four digits at 50 pixels high give 50 * 0.6 * 4 = 120 pixels; an empty
                // text gets width 0 and Add drops it.
                for (const char ch : text->GetText()) {
                    codePoints += (static_cast<unsigned char>(ch) & 0xc0u) != 0x80u ? 1 : 0;
                }
                item.text = text;
                item.centre = camera.WorldToPixels(at, pixelWidth, pixelHeight);
                item.size = {height * 0.6f * static_cast<float>(codePoints), height};
                item.tint = text->GetColor();
                item.sortingOrder = text->SortingOrder();
            }
            list.Add(item, picture);
        }
    });
    // Orders 5, 0, 5 for A, B, C in the walk become B, A, C; an unstable sort could swap A and C
    // from frame to frame.
    std::stable_sort(list.m_items.begin(), list.m_items.end(),
                     [](const Item& a, const Item& b) { return a.sortingOrder < b.sortingOrder; });
    return list;
}

void WorldDrawList::Add(Item item, const CanvasRect& picture) {
    if (item.size.x <= 0.0f || item.size.y <= 0.0f) {
        return;
    }
    // The centre lies inside the rectangle, so starting from it never widens the box.
    float left = item.centre.x;
    float right = item.centre.x;
    float top = item.centre.y;
    float bottom = item.centre.y;
    for (const Vec2 p : item.Corners()) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    item.bounds = {left, top, right - left, bottom - top};
    // Only the test uses the clipped box; the item keeps its full bounds, which may reach beyond
    // the picture.
    const CanvasRect seen = item.bounds.Intersect(picture);
    if (seen.width <= 0.0f || seen.height <= 0.0f) {
        return;
    }
    m_items.push_back(item);
}

WorldDrawList::Cameras WorldDrawList::FindCameras(const Engine& engine) {
    Cameras found;
    WalkScene(engine, [&](GameObject& o) {
        for (const Camera* c : o.GetComponents<Camera>()) {
            if (!Drawn(*c)) {
                continue;
            }
            // A camera whose target texture has been destroyed lands in neither group: it must not
            // fall back to the screen.
            if (!c->TargetTexture()) {
                // The first camera found stays; later ones without a target are ignored.
                found.screen = found.screen != nullptr ? found.screen : c;
            } else if (c->TargetTexture()->IsCreated()) {
                found.textures.push_back(c);
            }
        }
    });
    return found;
}

const WorldDrawList::Item* WorldDrawList::Find(const SpriteRenderer* sprite) const {
    for (const Item& item : m_items) {
        if (item.sprite == sprite) {
            return &item;
        }
    }
    return nullptr;
}

const WorldDrawList::Item* WorldDrawList::Find(const WorldText* text) const {
    for (const Item& item : m_items) {
        if (item.text == text) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace dg
