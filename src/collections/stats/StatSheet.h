#pragma once

namespace dg {

// Four stats as a window shows them, with the fill of each stat's gauge. Fills are raw ratios: the
// gauge itself keeps them inside 0..1, so a stat above its scale shows in full and reads as it is.
struct StatSheet {
    int hp = 0;
    int atk = 0;
    int vit = 0;
    float spd = 0.0f;

    float hpFill = 0.0f;
    float atkFill = 0.0f;
    float vitFill = 0.0f;
    float spdFill = 0.0f;
};

}  // namespace dg
