#include "core/master/ContentRequirements.h"

#include <set>

#include "platform/engine/anim/AnimatorControllerRegistry.h"

namespace dg {

namespace {

// The alchemy recipes: the three material kinds (-1 empty) and the weapon each makes.
struct Recipe {
    int m0, m1, m2, rare, idx;
};
constexpr Recipe RECIPES[] = {
    {3, 0, -1, 0, 0},  {0, 3, -1, 0, 1},   {0, 0, -1, 0, 5},  {3, 0, 0, 0, 6},    {0, 0, 3, 0, 7},
    {0, 3, 0, 0, 8},   {3, 3, 0, 0, 9},    {3, 1, -1, 1, 1},  {4, 0, -1, 1, 3},   {1, 1, -1, 1, 4},
    {6, 1, -1, 1, 5},  {6, 6, 1, 1, 10},   {4, 7, 1, 2, 2},   {4, 1, 1, 2, 5},    {3, 4, 3, 2, 10},
    {4, 13, 7, 2, 16}, {4, 8, 4, 2, 19},   {11, 12, 5, 3, 0}, {17, 18, 5, 3, 1},  {19, 20, 5, 3, 2},
    {13, 14, 5, 3, 3}, {12, 2, 2, 3, 4},   {20, 2, 2, 3, 8},  {18, 18, 8, 3, 10}, {12, 5, 8, 3, 17},
    {20, 5, 8, 3, 22}, {18, 5, 8, 3, 25},  {14, 5, 8, 3, 26}, {16, 5, 8, 3, 27},  {2, 2, 20, 3, 23},
    {5, 5, 18, 3, 24}, {15, 16, 5, 3, 30},
};

constexpr int FIRE = 0, LEAF = 1, WATER = 2, DARK = 3, LIGHT = 4;
constexpr int WARRIOR = 1, WIZARD = 2, MONK = 3, THIEF = 4;

}  // namespace

ContentRequirements ContentRequirements::Game() {
    ContentRequirements req;
    // N: the starters are rows 4 to 6; SR and UR: one row per EN_SR_CHAR and EN_UR_CHAR member.
    req.minCharRows = {7, 1, 10, 80};
    req.exactCharRows = {-1, -1, 10, 80};
    req.minWeponRows = {10, 23, 22, 41};
    req.minMonsters = 361;

    req.chars.push_back({0, 0, "the default friend portrait"});
    for (int row : {4, 5, 6}) {
        req.chars.push_back({0, row, "the first-run starters"});
    }
    const std::vector<int> common = {0,  1,  2,  3,  4,  5,  13, 14, 15, 16, 17, 18, 22, 23,
                                     24, 30, 31, 32, 36, 37, 38, 45, 46, 47, 48, 54, 55, 56,
                                     58, 59, 60, 62, 63, 64, 67, 68, 69, 73, 74, 75};
    for (int row : common) {
        req.chars.push_back({3, row, "the common gacha list"});
    }
    for (int row : {76, 77, 50, 51, 52, 33, 34}) {
        req.chars.push_back({3, row, "the special gacha banner"});
    }
    req.chars.push_back({3, 78, "the encyclopedia's dated release"});
    req.chars.push_back({3, 79, "the form-changing skill"});
    req.namedChars.push_back({3, 48, "赤ずきん", "the present box's \"(UR)赤ずきん\""});

    req.urElementBanners = {
        {FIRE, {4, 16, 32, 38, 46, 48, 54, 55, 56}, "the fire gacha banner"},
        {LEAF, {2, 3, 17, 22, 47, 58, 59, 60}, "the leaf gacha banner"},
        {WATER, {0, 18, 23, 36, 62, 63, 64}, "the water gacha banner"},
        {LIGHT, {1, 13, 15, 30, 45, 67, 68, 69}, "the light gacha banner"},
        {DARK, {5, 14, 24, 31, 37, 73, 74, 75}, "the dark gacha banner"},
    };
    req.urJobBanners = {
        {WARRIOR, {0, 1, 3, 4, 14, 17, 30, 31, 32, 56, 69}, "the warrior gacha banner"},
        {THIEF, {15, 36, 37, 38, 54, 67}, "the thief gacha banner"},
        {WIZARD, {5, 18, 45, 46, 47, 68}, "the wizard gacha banner"},
        {MONK, {2, 13, 16, 22, 23, 24, 48, 55}, "the monk gacha banner"},
    };
    req.srGachaRedraw = {5, 6, 9};

    std::set<int> materials;
    for (const Recipe& r : RECIPES) {
        req.wepons.push_back({r.rare, r.idx, "an alchemy recipe"});
        for (int m : {r.m0, r.m1, r.m2}) {
            if (m >= 0) {
                materials.insert(m);
            }
        }
    }
    req.recipeMaterials.assign(materials.begin(), materials.end());
    for (int row : {21, 22}) {
        req.wepons.push_back({1, row, "an event-shop rod"});
    }
    for (int row : {20, 21}) {
        req.wepons.push_back({2, row, "an event-shop rod"});
    }
    for (int row : {32, 33, 34, 35, 36}) {
        req.wepons.push_back({3, row, "an event-shop rod"});
    }
    req.namedWepons.push_back({3, 28, "オートリング", "the quest prize \"オートリング LV100\""});
    req.namedWepons.push_back({3, 40, "スターロッド", "the christmas prize \"スターロッド LV100\""});

    for (int id = 341; id <= 360; ++id) {
        req.monsters.push_back({id, "an event fish of the exchange shop"});
    }
    req.monsters.push_back({168, "the monster quest"});
    // Every controller that loads cleanly from the data folder; one with errors is no controller.
    AnimatorControllerRegistry controllers;
    controllers.LoadFolder(AnimatorControllerRegistry::DefaultFolder());
    const std::vector<std::string> keys = controllers.Keys();
    req.animatorControllers.emplace(keys.begin(), keys.end());
    return req;
}

}  // namespace dg
