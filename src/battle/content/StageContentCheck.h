#pragma once

#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/master/ContentError.h"

namespace dg {

struct MasterTables;

// Holds the battle's content files (data/stages/stages.json and bosses.json) against what the battle
// builds from them: every key they name must resolve. A stage key is its template and must be one;
// each stage's sky and every sky of the scene's stage table must be a sky template some stage
// carries; each monster, boss and middle-boss id must be a row of the master monster table (the only
// monsters with templates); each music number must be one of the game's tracks; each sensor kind must
// be one the stage builds; and every animator controller the content builds its bodies with must be
// there. It reports every problem with the file and the entry, as the master check does.
class StageContentCheck {
public:
    static std::vector<ContentError> Run(const nlohmann::json& stages, const nlohmann::json& bosses,
                                         const MasterTables& tables,
                                         const std::set<std::string>& controllers);
    // The data folder's files against the given tables and the data folder's controllers.
    static std::vector<ContentError> Shipped(const MasterTables& tables);
};

}  // namespace dg
