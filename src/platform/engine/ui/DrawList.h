#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace dg {

class Component;
class Engine;
class GameObject;

// A rectangle in canvas pixels: the 1080x1920 portrait canvas with its origin at the top-left corner and
// y growing downwards, as a screen is drawn.
struct CanvasRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] bool Contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    [[nodiscard]] CanvasRect Intersect(const CanvasRect& other) const;
    // The smallest rectangle holding both.
    [[nodiscard]] CanvasRect Union(const CanvasRect& other) const;
};

// Everything the canvas shows this frame, in drawing order (later items over earlier ones): a pre-order
// walk of the scene roots and their children as they are ordered, taking only objects active in the
// hierarchy and widgets that are enabled. UI positions are centre offsets from the parent's centre
// (y up), with two exceptions the scroll widgets define: a scroll view's content hangs from the
// viewport's top-left corner, and a list view's rows hang from its content's top edge. Whatever lies
// under a scroll view or list view is clipped to its viewport.
//
// The front end draws from this list and the hit test answers presses from it, so what a player sees
// and what a player can press are the same thing.
class DrawList {
public:
    enum class Kind { Image, FilledImage, Text, Slider, Toggle, Window };
    struct Item {
        GameObject* object = nullptr;
        Component* widget = nullptr;  // the Image, Text, Slider, Toggle or UIWindow
        Kind kind = Kind::Image;
        CanvasRect rect;
        CanvasRect clip;     // the viewport the item shows through (the whole canvas when none)
        float alpha = 1.0f;  // the canvas groups' alphas multiplied down the branch
        // Whether a press here stops at this item (an image, or an open window's panel) rather than
        // reaching what is drawn below it.
        bool blocksPresses = false;
    };

    static constexpr float CANVAS_WIDTH = 1080.0f;
    static constexpr float CANVAS_HEIGHT = 1920.0f;

    // The UI's own coordinates (centre of the canvas at 0,0, y up) to canvas pixels and back.
    [[nodiscard]] static Vec2 ToCanvasPixels(Vec2 ui);
    [[nodiscard]] static Vec2 ToUi(Vec2 canvasPixels);

    static DrawList Build(const Engine& engine);

    [[nodiscard]] const std::vector<Item>& Items() const { return m_items; }
    // The first item whose widget is `widget`, or null.
    [[nodiscard]] const Item* Find(const Component* widget) const;

private:
    struct Frame;
    void Walk(GameObject& object, const Frame& parent);

    std::vector<Item> m_items;
};

}  // namespace dg
