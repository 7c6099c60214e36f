#pragma once

#include "platform/engine/Math.h"

namespace dg {

class DrawList;
class GameObject;
class IPressable;

// Where a press at a canvas point lands, as a person pressing the screen would find it: the drawn
// items are searched from the top-most down, and the first one under the point that blocks presses
// takes it (an image, a slider, or an open window's panel; texts let presses through to what is behind
// them, and so does a branch whose canvas group does not block input). A dimming mask with a cut-out
// lets presses through its hole, and so does anything drawn as part of the mask (its children); below
// the hole, only a pressable widget stops the press (the hole lights a button, not the pictures laid
// between it and the mask). The press
// goes to the nearest pressable widget on the taking object or its ancestors (a button's label and background
// reach the button); when there is none, the press is swallowed.
class HitTest {
public:
    struct Result {
        GameObject* hit = nullptr;        // the object whose item took the press
        GameObject* target = nullptr;     // the object of the pressable widget, when one was reached
        IPressable* pressable = nullptr;  // enabled, on `target`
    };

    [[nodiscard]] static Result At(const DrawList& list, Vec2 canvasPixels);
    // The enabled pressable widget on `object` or its nearest ancestor that has one.
    [[nodiscard]] static IPressable* PressableOf(GameObject& object, GameObject*& owner);
};

}  // namespace dg
