/*
 * Dresses bare scene objects for the battle. One shared step sets a sprite's key, size, pivot and
 * drawing order from a Kind, and the members, the floor tile and the health bar add their own
 * offsets around it. The camera gets a callback for its targets instead of a fixed list, so it can
 * be set up before any member exists.
 */
#include "battle/controller/BattleLooks.h"

#include <string>
#include <vector>

#include "battle/controller/MainGameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/CameraRig.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace dg {

std::optional<NumberPopup::Style> BattleLooks::PopupStyle(const std::string& kind) {
    // Critical hits larger and warmer; skills blue, heals green, gold golden.
    if (kind == "damage") {
        return NumberPopup::Style{Color::White(), 0.4f};
    }
    if (kind == "crit") {
        return NumberPopup::Style{{1.0f, 0.75f, 0.2f, 1.0f}, 0.55f};
    }
    if (kind == "skill") {
        return NumberPopup::Style{{0.55f, 0.85f, 1.0f, 1.0f}, 0.45f};
    }
    if (kind == "skill-crit") {
        return NumberPopup::Style{{0.4f, 0.7f, 1.0f, 1.0f}, 0.6f};
    }
    if (kind == "heal") {
        return NumberPopup::Style{{0.45f, 1.0f, 0.5f, 1.0f}, 0.4f};
    }
    if (kind == "gold") {
        return NumberPopup::Style{{1.0f, 0.85f, 0.1f, 1.0f}, 0.35f};
    }
    // An unlisted kind gets no style rather than a default one, so a new kind that shows a number
    // needs its own branch above.
    return std::nullopt;
}

void BattleLooks::Figure(SpriteRenderer& sprite, const std::string& key, const Kind& kind) {
    sprite.SetSpriteKey(key);
    sprite.SetSize(kind.size);
    sprite.SetPivot(kind.pivot);
    sprite.SetSortingOrder(kind.sortingOrder);
}

void BattleLooks::Member(GameObject& animated, SpriteRenderer& figure, SpriteRenderer& aura, int index) {
    const auto step = static_cast<float>(index);
    animated.GetTransform().SetLocalPosition({0.0f, MEMBER_RISE * step, 0.0f});
    // Index 3 stands 0.54 up and sorts at 13 - 3 = 10, still in front of the auras at 9. An index
    // of 4 would tie with them.
    Figure(figure, "party/member" + std::to_string(index),
           {MEMBER.size, MEMBER.pivot, MEMBER.sortingOrder - index});
    Figure(aura, "", MEMBER_AURA);
}

void BattleLooks::GroundTile(GameObject& piece) {
    // The pieces lie half a unit below the members' feet; the tile rises to meet them.
    GameObject* tile = piece.GetEngine().CreateObject("Tile", &piece);
    // GROUND pivots on the middle of its top edge, so this offset places the tile's surface, not
    // its centre.
    tile->GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    Figure(*tile->AddComponent<SpriteRenderer>(), "ground/tile", GROUND);
}

void BattleLooks::HealthBar(GameObject& stateBar, GameObject& back, GameObject& bar) {
    stateBar.GetTransform().SetLocalPosition({0.0f, 1.35f, 0.0f});
    auto* under = back.AddComponent<SpriteRenderer>();
    Figure(*under, "", {HEALTH_BAR.size, {0.5f, 0.5f}, HEALTH_BAR.sortingOrder});
    under->SetColor({0.08f, 0.08f, 0.1f, 0.85f});
    // The back is centred but the fill pivots on its left end, so the fill starts half a width,
    // 0.4, to the left to cover the back exactly. Its order of 41 against 40 keeps it in front.
    bar.GetTransform().SetLocalPosition({-HEALTH_BAR.size.x / 2.0f, 0.0f, 0.0f});
    auto* fill = bar.AddComponent<SpriteRenderer>();
    Figure(*fill, "", {HEALTH_BAR.size, HEALTH_BAR.pivot, HEALTH_BAR.sortingOrder + 1});
    fill->SetColor({0.9f, 0.2f, 0.2f, 1.0f});
}

void BattleLooks::AddCamera(Engine& engine, MainGameManager& mng) {
    // The members are built at x 0, -0.3, -0.6 and -0.9, so their middle is -0.45 and the camera
    // starts at 2.5 - 0.45 = 2.05.
    GameObject* eye = engine.CreateObject("Main Camera");
    // Before the members stand the camera looks where they will be.
    eye->GetTransform().SetPosition({VIEW_OFFSET.x - 0.45f, VIEW_OFFSET.y, -10.0f});
    eye->AddComponent<Camera>()->SetOrthographicSize(VIEW_HALF_HEIGHT);
    auto* rig = eye->AddComponent<CameraRig>();
    rig->SetOffset(VIEW_OFFSET);
    // Holds a Ref instead of the raw pointer: when it yields no manager the list is simply empty.
    // Entries are passed on unfiltered, so a target may be null.
    rig->SetTargetSource([m = Ref<MainGameManager>(&mng)] {
        std::vector<GameObject*> targets;
        if (const MainGameManager* g = m.Get()) {
            for (const Ref<GameObject>& t : g->m_CamTarget) {
                targets.push_back(t.Get());
            }
        }
        return targets;
    });
}

}  // namespace dg
