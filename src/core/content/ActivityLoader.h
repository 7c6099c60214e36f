#pragma once

#include <filesystem>
#include <vector>

#include "core/content/ActivityTables.h"
#include "core/master/ContentError.h"

namespace dg {

// What a load gives: the content as far as it could be read, and every problem met on the way.
struct ActivityLoadResult {
    ActivityTables tables;
    std::vector<ContentError> errors;

    bool Ok() const { return errors.empty(); }
};

// Reads the activities' content files from their folder (data/activities/) as strictly as the master
// tables are read: a missing or unknown field, a wrong type or a row whose "_row" note disagrees with
// its position is reported with file and entry, and one broken file does not stop the others.
class ActivityLoader {
public:
    static ActivityLoadResult Load(const std::filesystem::path& dir);
};

}  // namespace dg
