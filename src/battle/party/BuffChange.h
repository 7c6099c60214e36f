#pragma once

namespace dg {

// What one PUB_Buff call did to a member, for the controller to show: the sound, the one-shot effect,
// which status icons to refresh from the member's values, the poison icon, the sprite material and
// whether the animator's speed follows.
struct BuffChange {
    enum class Effect { None, Atk, Vit, Spd, Heal };
    enum class Toggle { Keep, On, Off };
    enum class Material { Keep, Normal, Poison };

    bool changed = false;  // anything happened at all
    bool healSound = false;
    Effect effect = Effect::None;
    bool atkIcon = false;  // refresh the icon from BuffAtk
    bool vitIcon = false;  // from BuffVit
    bool spdIcon = false;  // from BuffSpd
    Toggle poisonIcon = Toggle::Keep;
    Material material = Material::Keep;
    bool spdAnimator = false;  // animator "SPD" = SPD x BuffSpd
};

}  // namespace dg
