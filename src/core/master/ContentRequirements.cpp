/*
 * Builds the list of expectations that a master data set is held against, joining rows fixed in
 * this code with rows named by the activities' content files. Each reference carries a text saying
 * who names it, built from the file, list and index, so a failed check can point back to its
 * source. Nothing is validated here: ids and rows are copied as they stand, and repeated
 * references stay separate. The loaded activity tables are the only input passed in, but the
 * animator controllers are read from the data folder on every call.
 */
#include "core/master/ContentRequirements.h"

#include <set>

#include "core/content/ActivityFiles.h"
#include "core/content/ActivityTables.h"
#include "core/master/MasterFiles.h"
#include "platform/engine/anim/AnimatorControllerRegistry.h"

namespace dg {

namespace {

// "gatya.json ElementBanners[2] (水煌の探究者)": where a content file names a row.
std::string Where(std::string_view file, std::string_view list, size_t index, const std::string& name = {}) {
    return std::string(file) + " " + MasterFiles::RowLabel(list, index, name);
}

}  // namespace

ContentRequirements ContentRequirements::Game(const ActivityTables& content) {
    ContentRequirements req;
    // N: the starters are rows 4 to 6; SR and UR: one row per EN_SR_CHAR and EN_UR_CHAR member.
    req.minCharRows = {7, 1, 10, 80};
    // The SR and UR entries repeat the minimums, so a surplus row there is as wrong as a missing
    // one; change both arrays together.
    req.exactCharRows = {-1, -1, 10, 80};
    // Rows count from 0, so 41 UR rows is just enough for the named row 40 below.
    req.minWeponRows = {10, 23, 22, 41};
    req.minMonsters = 361;

    req.chars.push_back({0, 0, "the default friend portrait"});
    for (int row : {4, 5, 6}) {
        req.chars.push_back({0, row, "the first-run starters"});
    }
    const GatyaContentFile& gatya = content.gatya;
    const std::string_view GATYA = ActivityFiles::GATYA;
    for (size_t i = 0; i < gatya.URCharAllWeghtList.size(); ++i) {
        req.chars.push_back({3, gatya.URCharAllWeghtList[i], Where(GATYA, "URCharAllWeghtList", i)});
    }
    for (size_t i = 0; i < gatya.SPURCharWeghtList.size(); ++i) {
        req.chars.push_back({3, gatya.SPURCharWeghtList[i].Value, Where(GATYA, "SPURCharWeghtList", i)});
    }
    for (size_t i = 0; i < gatya.SPCharWeghtList.size(); ++i) {
        req.chars.push_back({3, gatya.SPCharWeghtList[i].Value, Where(GATYA, "SPCharWeghtList", i)});
    }
    req.chars.push_back({3, 78, "the encyclopedia's dated release"});
    req.chars.push_back({3, 79, "the form-changing skill"});
    req.namedChars.push_back({3, 48, "赤ずきん", "the present box's \"(UR)赤ずきん\""});

    // A banner offers its pick-ups under its element or job as well as the rows it draws.
    const auto offered = [](const std::vector<int>& id, const std::vector<int>& pick) {
        // The drawn rows come first and the pick-ups after them; a row in both lists appears
        // twice.
        std::vector<int> rows = id;
        rows.insert(rows.end(), pick.begin(), pick.end());
        return rows;
    };
    for (size_t i = 0; i < gatya.ElementBanners.size(); ++i) {
        const auto& b = gatya.ElementBanners[i];
        req.urElementBanners.push_back(
            {b.Offers, offered(b.ID, b.Pick), Where(GATYA, "ElementBanners", i, b.Name)});
    }
    for (size_t i = 0; i < gatya.JobBanners.size(); ++i) {
        const auto& b = gatya.JobBanners[i];
        req.urJobBanners.push_back({b.Offers, offered(b.ID, b.Pick), Where(GATYA, "JobBanners", i, b.Name)});
    }
    req.srGachaRedraw = gatya.SRRedraw;

    // The set merges a material shared by several recipes and leaves the kinds in ascending order:
    // patterns {5, 2} and {2, -1} give 2, 5.
    std::set<int> materials;
    const auto& recipes = content.recipes.Recipes;
    for (size_t r = 0; r < recipes.size(); ++r) {
        const auto& rst = recipes[r].RenkinPaternRst;
        // The result is read as rarity, then row, so {3, 12} refers to row 12 of rarity 3; the
        // size test keeps both reads in bounds.
        if (rst.size() == 2) {
            req.wepons.push_back({rst[0], rst[1], Where(ActivityFiles::RECIPES, "Recipes", r)});
        }
        for (int m : recipes[r].RenkinPatern) {
            // Negative entries name no item kind and add no requirement.
            if (m >= 0) {
                materials.insert(m);
            }
        }
    }
    req.recipeMaterials.assign(materials.begin(), materials.end());
    const SuikaShopFile& shop = content.suikaShop;
    for (size_t i = 0; i < shop.Rods.size(); ++i) {
        req.wepons.push_back(
            {shop.Rods[i].rare, shop.Rods[i].idx, Where(ActivityFiles::SUIKA_SHOP, "Rods", i)});
    }
    req.namedWepons.push_back({3, 28, "オートリング", "the quest prize \"オートリング LV100\""});
    req.namedWepons.push_back({3, 40, "スターロッド", "the christmas prize \"スターロッド LV100\""});

    for (size_t i = 0; i < shop.Fish.size(); ++i) {
        req.monsters.push_back({shop.Fish[i], Where(ActivityFiles::SUIKA_SHOP, "Fish", i)});
    }
    const auto& levels = content.kaitei.Levels;
    for (size_t level = 0; level < levels.size(); ++level) {
        for (int id : levels[level].idx) {
            // The label gives the level, not the position within its idx list.
            req.monsters.push_back({id, Where(ActivityFiles::KAITEI, "Levels", level)});
        }
    }
    req.monsters.push_back({168, "the monster quest"});
    // Every controller that loads cleanly from the data folder; one with errors is no controller.
    AnimatorControllerRegistry controllers;
    controllers.LoadFolder(AnimatorControllerRegistry::DefaultFolder());
    const std::vector<std::string> keys = controllers.Keys();
    // This sets the optional even when no controller loaded. An empty set means no key can match,
    // whereas an unset optional would relax the check to the shape of the keys.
    req.animatorControllers.emplace(keys.begin(), keys.end());
    return req;
}

}  // namespace dg
