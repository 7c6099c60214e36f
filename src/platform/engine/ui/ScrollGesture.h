#pragma once

#include "platform/engine/Math.h"

namespace dg {

class Engine;
class GameObject;

// A finger dragged over a scroll view: the scroll view or list under a canvas point follows the finger
// by `dy` canvas pixels (positive downwards: the content moves down and shows more of its top). The
// window's drag and wheel and the scenarios' scrolling both come this way.
class ScrollGesture {
public:
    // False when no enabled scroll view or list lies under the point, or it cannot move that way.
    static bool DragAt(const Engine& engine, Vec2 canvasPoint, float dy);
    // The nearest scroll view or list whose content holds `object`; null when none does.
    [[nodiscard]] static GameObject* ViewportOf(const GameObject& object);
};

}  // namespace dg
