#pragma once

#include <filesystem>
#include <vector>

#include "core/master/ContentError.h"
#include "core/master/MasterTables.h"

namespace dg {

// What a load gives: the tables as far as they could be read, and every problem met on the way.
// Tables with errors are for reporting only; nothing should play on them.
struct MasterLoadResult {
    MasterTables tables;
    std::vector<ContentError> errors;

    bool Ok() const { return errors.empty(); }
};

// Reads the master tables from their JSON files (one per table, see data/master/README.md). The
// reading is strict: a missing field, a field of the wrong type, an unknown field and a row whose
// "_row" note disagrees with its position are all reported with file and entry, and a file that
// is missing or not JSON is reported as a whole, without stopping the other files.
class MasterLoader {
public:
    static MasterLoadResult Load(const std::filesystem::path& masterDir);
};

}  // namespace dg
