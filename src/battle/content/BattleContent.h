#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "battle/stage/ST_STAGES.h"
#include "platform/engine/Prefab.h"

namespace dg {

class AssetRegistry;

// The battle's content: every stage, sky and monster asset behind its key, built from
// data/stages/stages.json (written by tools/stages/gen_stages.py from the master encounter plan) and the
// monster rows of the master data. Loaded once per process; registering the assets in an engine's
// registry is cheap and repeatable.
class BattleContent {
public:
    struct Result {
        bool ok = false;
        std::string error;
    };

    // Reads the stage file of the data folder (once) and registers every key in `assets`.
    static Result Register(AssetRegistry& assets);
    // The scene's stage table (music and sky per stage and mode).
    static const std::array<ST_STAGES, 6>& StageTable();
    // Every stage key the content holds.
    static std::vector<std::string> StageKeys();
    // The party's magic projectile of an element.
    static Prefab MagicTemplate(int element);
    // The whole stage file as read (null when it could not be), and what was wrong with it.
    static const nlohmann::json& StageFile();
    static const std::string& Error();

    // The animator controllers the stage content builds with: a monster's body by how it fights
    // ("melee", "ranged", "bomber"), its health bar, a monster's projectile and the party's magic.
    static std::string MonsterController(const std::string& kind) { return "battle/monster_" + kind; }
    static constexpr const char* HEALTHBAR_CONTROLLER = "battle/healthbar";
    static constexpr const char* PROJECTILE_CONTROLLER = "battle/monster_magic";
    static constexpr const char* MAGIC_CONTROLLER = "battle/magic";
    // The marker a kill shows over the enemy for a dropped weapon or item: it rises, fades and goes.
    static constexpr const char* ITEM_MARKER_SPRITE = "drop/item";
    static constexpr const char* WEPON_MARKER_SPRITE = "drop/wepon";
    static Prefab DropMarker(const char* sprite);
};

}  // namespace dg
