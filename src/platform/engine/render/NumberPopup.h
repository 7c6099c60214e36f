#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace dg {

class Engine;
class GameObject;

// The damage-number popup: a text that appears at a point of the world, rises, fades and goes, on scaled
// time (it stops with the battle's clock). It belongs to the scene, not to the figure it came from, so a
// number stays readable when its figure dies in the same hit.
class NumberPopup {
public:
    struct Style {
        Color color = Color::White();
        float height = 0.4f;  // world units
        int sortingOrder = 50;
    };
    static constexpr float RISE = 0.6f;          // world units
    static constexpr double SHOW_SECONDS = 0.5;  // fully visible, rising
    static constexpr double FADE_SECONDS = 0.3;  // then fading out while it keeps rising

    // The popup's object (a root of the scene), gone SHOW_SECONDS + FADE_SECONDS later.
    static GameObject* Show(Engine& engine, Vec3 at, std::string text, const Style& style);
};

}  // namespace dg
