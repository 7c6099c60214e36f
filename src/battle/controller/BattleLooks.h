#pragma once

#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/render/NumberPopup.h"

namespace dg {

class Engine;
class GameObject;
class MainGameManager;
class SpriteRenderer;

// How the battle's world is seen: the camera that follows the party, and for each kind of figure the
// size its sprite has until art gives one, the point of it that stands on the figure's position and its
// place in the drawing order (sky at the back, then the ground, the monsters, the party, projectiles,
// drop markers and health bars in front).
class BattleLooks {
public:
    struct Kind {
        Vec2 size;   // world units
        Vec2 pivot;  // 0,0 bottom-left .. 1,1 top-right
        int sortingOrder;
    };
    // Figures stand on their feet; effects and projectiles are centred.
    static constexpr Kind SKY{{2600.0f, 40.0f}, {0.5f, 0.5f}, -100};
    // One floor piece: the spawner lays them 247 units apart, end to end.
    static constexpr Kind GROUND{{247.0f, 8.0f}, {0.5f, 1.0f}, -50};
    static constexpr Kind MONSTER{{0.9f, 1.2f}, {0.5f, 0.0f}, 5};
    static constexpr Kind BOSS{{1.6f, 2.0f}, {0.5f, 0.0f}, 5};
    static constexpr Kind MEMBER_AURA{{1.1f, 1.5f}, {0.5f, 0.0f}, 9};
    // The leader's; those behind it draw one step further back each (see Member).
    static constexpr Kind MEMBER{{0.8f, 1.2f}, {0.5f, 0.0f}, 13};
    // The members walk 0.3 units apart, closer than a figure is wide: each one behind the leader
    // stands this much higher, as if a step further from the viewer, so every figure shows its head.
    static constexpr float MEMBER_RISE = 0.18f;
    static constexpr Kind PROJECTILE{{0.4f, 0.4f}, {0.5f, 0.5f}, 20};
    static constexpr Kind DROP_MARKER{{0.5f, 0.5f}, {0.5f, 0.5f}, 30};
    static constexpr Kind HEALTH_BAR{{0.8f, 0.1f}, {0.0f, 0.5f}, 40};

    // Half the height of the view in world units: about 133 canvas pixels to the unit, a view 8 units
    // wide, enough for the party and the wave that meets it.
    static constexpr float VIEW_HALF_HEIGHT = 7.2f;
    // From the middle of the standing members to the centre of the view: the party walks in the left
    // third, with room ahead for what comes, and the ground a little below the middle of the screen.
    static constexpr Vec2 VIEW_OFFSET{2.5f, 1.4f};

    // How a popup kind's number shows; none for the popups without a number (a miss, an instant death).
    [[nodiscard]] static std::optional<NumberPopup::Style> PopupStyle(const std::string& kind);

    static void Figure(SpriteRenderer& sprite, const std::string& key, const Kind& kind);
    // Member `index`'s figure (on its animated child) and its aura: the leader in front, each one behind
    // it raised by MEMBER_RISE and drawn behind the ones ahead; the auras behind every figure.
    static void Member(GameObject& animated, SpriteRenderer& figure, SpriteRenderer& aura, int index);
    // The floor piece's tile: its top edge at the height the figures stand on.
    static void GroundTile(GameObject& piece);
    // A monster's health bar over its head: a dark back and the bar that shrinks towards its left end.
    static void HealthBar(GameObject& stateBar, GameObject& back, GameObject& bar);
    // The battle's camera, following the controller's camera group (the members that stand).
    static void AddCamera(Engine& engine, MainGameManager& mng);
};

}  // namespace dg
