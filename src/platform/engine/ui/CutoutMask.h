#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace dg {

class GameObject;

// A dimming overlay with a spotlight hole: while it is shown, a press reaches a button only when the
// button's centre (where a press by object path lands) lies inside the rectangle of the cut-out the
// mask follows, or when the button is drawn over the mask (inside a later sibling of the mask, such as
// the next button of a tutorial). Hidden, it lets every press through. Following nothing, it passes
// only what is drawn over it.
class CutoutMask : public Component, public IPressFilter {
public:
    void Follow(GameObject* cutout) { m_cutout = cutout; }
    [[nodiscard]] GameObject* Following() const { return m_cutout.Get(); }

    [[nodiscard]] bool Admits(const GameObject& target) const override;
    // The cut-out's rectangle on the canvas contains this point.
    [[nodiscard]] bool InsideCutout(Vec2 point) const;

private:
    [[nodiscard]] bool DrawnOver(const GameObject& target) const;

    Ref<GameObject> m_cutout;
};

}  // namespace dg
