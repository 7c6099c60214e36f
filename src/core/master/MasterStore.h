#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/master/ContentError.h"

namespace dg {

struct ActivityTables;
struct MasterTables;

// The master tables for the whole process: read from data/master/ and checked the first time
// anything asks, then kept until the process ends. Every ParameterManager of every scene reads the
// same tables, so a scene change costs no loading. The activities' content files (data/activities/)
// are loaded and checked with them, against the tables and the battle's stages (data/stages/), and
// refused with them: one bad file and nothing is handed out.
//
// The data folder is the DG_DATA_DIR environment variable when set (an installed copy), else the
// source tree's data/ that the build names. Main thread only.
class MasterStore {
public:
    MasterStore() = delete;

    // Loads on the first call. False when the tables could not be read or failed the content
    // check; Errors() then says why, and Tables() is an empty set that nothing should play on.
    static bool Load();
    static const std::vector<ContentError>& Errors();
    static std::shared_ptr<const MasterTables> Tables();
    static std::shared_ptr<const ActivityTables> Activities();

    // A check of content that hangs on the master tables (the battle's stages name monsters by row):
    // run after the master check on every load, its errors refuse the set as the master check's do.
    // Each subsystem adds its own when its code is part of the program; answers true, so that a
    // file-scope constant can add it.
    using Check = std::function<std::vector<ContentError>(const MasterTables&)>;
    static bool AddCheck(Check check);

    // Puts a given set in place of the files (tests with small fixtures); no check is run on it.
    // Without activity content the activities read empty tables.
    static void Install(std::shared_ptr<const MasterTables> tables,
                        std::shared_ptr<const ActivityTables> activities = nullptr);
    // Forgets the loaded set, so the next call loads again (tests). Managers already made keep
    // the tables they hold.
    static void Reset();

    static std::filesystem::path DataDir();
    static std::filesystem::path MasterDir() { return DataDir() / "master"; }
    static std::filesystem::path ActivitiesDir() { return DataDir() / "activities"; }
    static std::filesystem::path StagesDir() { return DataDir() / "stages"; }
};

}  // namespace dg
