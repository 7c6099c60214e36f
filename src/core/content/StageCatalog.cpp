/*
 * Reduces the stage file to keys and monster ids, and builds the keys that launches look up in it.
 * Load checks the outer shape and reports a failure there, then reads each entry leniently, with
 * Monsters collecting the ids of its own list and of each set. StageKey needs no loaded catalogue;
 * its result is what Find compares, character for character.
 */
#include "core/content/StageCatalog.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "core/content/ActivityFiles.h"
#include "core/master/MasterReader.h"

namespace dg {

namespace {

using nlohmann::json;

// Every monster id a spawn list names: its waves, middle bosses and boss (-1 is no boss).
std::vector<int> Monsters(const json& list) {
    // File order and repeated ids are kept. Each key is tested for presence and type before use,
    // because indexing a const json with a missing key is undefined and get<int>() throws on a
    // non-number.
    std::vector<int> ids;
    if (!list.is_object()) {
        return ids;
    }
    if (list.contains("monsters") && list["monsters"].is_array()) {
        for (const json& m : list["monsters"]) {
            if (m.is_object() && m.contains("id") && m["id"].is_number_integer()) {
                ids.push_back(m["id"].get<int>());
            }
        }
    }
    if (list.contains("middle") && list["middle"].is_array()) {
        for (const json& m : list["middle"]) {
            if (m.is_number_integer()) {
                ids.push_back(m.get<int>());
            }
        }
    }
    // Id 0 counts as a boss; only negative values are dropped.
    if (list.contains("boss") && list["boss"].is_number_integer() && list["boss"].get<int>() >= 0) {
        ids.push_back(list["boss"].get<int>());
    }
    return ids;
}

}  // namespace

StageCatalog StageCatalog::Load(const std::filesystem::path& file, std::vector<ContentError>& errors) {
    StageCatalog catalog;
    const std::string name(ActivityFiles::STAGES);
    json j;
    if (!MasterReader::ReadFile(file, name, j, errors)) {
        return catalog;
    }
    if (!j.is_object() || !j.contains("stages") || !j["stages"].is_array()) {
        errors.push_back(ContentError{name, "", "expected an object with a list \"stages\""});
        return catalog;
    }
    for (const json& st : j["stages"]) {
        // Stages are found by key alone, so an entry without a text key is skipped, with no error
        // added.
        if (!st.is_object() || !st.contains("key") || !st["key"].is_string()) {
            continue;
        }
        Stage stage;
        stage.key = st["key"].get<std::string>();
        stage.own = Monsters(st.value("own", json::object()));
        if (st.contains("sets") && st["sets"].is_array()) {
            for (const json& set : st["sets"]) {
                // A malformed set still adds an empty list, so later sets keep their index: with
                // set 1 broken, set 2 stays at sets[2].
                stage.sets.push_back(Monsters(set));
            }
        }
        catalog.stages.push_back(std::move(stage));
    }
    return catalog;
}

// With duplicate keys the first stage wins. The pointer leads into `stages` and is invalid once
// that vector reallocates or is destroyed.
const StageCatalog::Stage* StageCatalog::Find(const std::string& key) const {
    auto it = std::find_if(stages.begin(), stages.end(), [&](const Stage& s) { return s.key == key; });
    return it == stages.end() ? nullptr : &*it;
}

const std::array<std::string, 6>& StageCatalog::StageAddres() {
    // The address of each mode's stages, in EN_DUNGEON_MODE order; the world mode is never launched.
    static const std::array<std::string, 6> prefixes = {
        "Assets/98_Prefab/Stage/01_Main",
        "Assets/98_Prefab/Stage/02_Event/ST",
        "Assets/98_Prefab/Stage/03_Mugen/ST",
        "Assets/98_Prefab/Stage/04_Big/ST",
        "",
        "Assets/98_Prefab/Stage/06_Labo/ST",
    };
    return prefixes;
}

std::string StageCatalog::StageKey(int mode, int stageIdx, int bigStageIdx, int world,
                                   const std::array<std::string, 6>& prefixes) {
    // Widened so that no index a file can hold overflows on the way to its number.
    const auto n = [](int idx) { return std::to_string(static_cast<long long>(idx) + 1) + ".prefab"; };
    // Indexes count from 0 but file numbers from 1, while the world goes in unchanged: mode 0,
    // world 2, layout 3 ends in "01_Main/2/ST4.prefab". The main prefix lacks "/ST" because the
    // world folder comes between.
    switch (mode) {
        case 0:
            return prefixes[0] + "/" + std::to_string(world) + "/ST" + n(bigStageIdx);
        case 1:
        case 2:
        case 4:
            return prefixes[static_cast<size_t>(mode)] + n(stageIdx);
        case 3:
        case 5:
            return prefixes[static_cast<size_t>(mode)] + n(bigStageIdx);
        default:
            return {};
    }
}

}  // namespace dg
