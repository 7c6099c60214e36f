#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace dg {

struct ActivityTables;

// What the rest of the game expects of the master data beyond the record layouts: table sizes, the
// rows its own fixed tables and the activities' content files name (starters, gacha banners, alchemy
// recipes, rods, prizes, fish) and the facts those tables assume about the rows. ContentCheck holds a data
// set against one of these; Game() is the game's own, and tests hold small fixtures against smaller ones.
struct ContentRequirements {
    // A row another table of the game names, and who names it (for the error text).
    struct RowRef {
        int rare = -1;
        int idx = -1;
        std::string why;
    };
    struct MonsterRef {
        int id = -1;
        std::string why;
    };
    // A row whose display name a text of the game quotes.
    struct NamedRow {
        int rare = -1;
        int idx = -1;
        std::string name;
        std::string why;
    };
    // UR rows a gacha banner offers under one element or one job.
    struct BannerRows {
        int value = -1;  // EN_ZOKUSEI for element banners, EN_JOB_TYPE for job banners
        std::vector<int> rows;
        std::string why;
    };

    std::array<int, 4> minCharRows = {1, 1, 1, 1};        // by rarity
    std::array<int, 4> exactCharRows = {-1, -1, -1, -1};  // -1: any count of at least the minimum
    std::array<int, 4> minWeponRows = {1, 1, 1, 1};
    int itemKinds = 28;     // exactly one record per EN_ITEM value
    int boxItemKinds = 21;  // kinds 0 to 20 may enter the item box (and so the shop)
    int minMonsters = 1;

    std::vector<RowRef> chars;
    std::vector<RowRef> wepons;
    std::vector<MonsterRef> monsters;
    std::vector<NamedRow> namedChars;
    std::vector<NamedRow> namedWepons;
    std::vector<BannerRows> urElementBanners;
    std::vector<BannerRows> urJobBanners;
    // SR rows the gacha draws again on; some other SR row must exist or the draw never ends.
    std::vector<int> srGachaRedraw;
    // Item kinds the alchemy recipes ask for; each must be obtainable from a drop or the shop.
    std::vector<int> recipeMaterials;
    // The animator controllers there are (data/animators); a character's Anim must name one of them.
    // Without a list the keys are held to their shape only (fixtures that bring no controllers).
    std::optional<std::set<std::string>> animatorControllers;

    // The game's own expectations: its fixed rows, and the rows the activities' content files name
    // (gacha lists and banners, alchemy recipes, event-shop rods and fish, undersea level monsters).
    static ContentRequirements Game(const ActivityTables& content);
};

}  // namespace dg
