#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/master/ContentError.h"

namespace dg {

// The battle's stages (data/stages/stages.json) as far as the dungeon tables need them: which stage
// keys exist and which monsters each stage's own spawn list and each of its monster sets field. The
// content check holds every launch of the dungeon tables against it; the battle reads the full file
// itself.
class StageCatalog {
public:
    struct Stage {
        std::string key;
        std::vector<int> own;                // monster ids of the stage's own waves, middle bosses and boss
        std::vector<std::vector<int>> sets;  // the same per monster set
    };

    // Reads the stage file; a file that is missing or not a stage file is one error, and an empty
    // catalogue.
    static StageCatalog Load(const std::filesystem::path& file, std::vector<ContentError>& errors);

    // The stage of `key`, or nullptr.
    const Stage* Find(const std::string& key) const;

    // The stage key a run loads, from the run's mode (EN_DUNGEON_MODE), dungeon index, stage layout
    // and world; empty for a mode that has no stages. Main stages are numbered per world by layout,
    // big and laboratory stages by layout, the others by dungeon index.
    // The battle loads its stage by this same key.
    static std::string StageKey(int mode, int stageIdx, int bigStageIdx, int world,
                                const std::array<std::string, 6>& prefixes = StageAddres());
    static const std::array<std::string, 6>& StageAddres();

    std::vector<Stage> stages;
};

}  // namespace dg
