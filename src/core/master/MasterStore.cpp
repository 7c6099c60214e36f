/*
 * Keeps one content set for the process in a function-local State and fills it on demand. Errors,
 * Tables and Activities each call Load first, which reads both kinds of content, checks them
 * against each other and stores either the full set or empty tables with the errors. Later calls
 * reuse that outcome until Install or Reset replaces the state.
 */
#include "core/master/MasterStore.h"

#include <cstdlib>

#include "core/content/ActivityCheck.h"
#include "core/content/ActivityFiles.h"
#include "core/content/ActivityLoader.h"
#include "core/content/ActivityTables.h"
#include "core/content/StageCatalog.h"
#include "core/master/ContentCheck.h"
#include "core/master/MasterLoader.h"
#include "core/master/MasterTables.h"

namespace dg {

namespace {

// Once loaded is true both pointers are non-null, and an empty error list means the set may be
// used.
struct State {
    bool loaded = false;
    std::shared_ptr<const MasterTables> tables;
    std::shared_ptr<const ActivityTables> activities;
    std::vector<ContentError> errors;
};

State& S() {
    static State state;
    return state;
}

// Kept apart from the state, which tests reset.
std::vector<MasterStore::Check>& Checks() {
    // Built on first use, so a file-scope constant elsewhere can add a check before main, whatever
    // the initialization order.
    static std::vector<MasterStore::Check> checks;
    return checks;
}

}  // namespace

std::filesystem::path MasterStore::DataDir() {
    // A variable set to an empty text counts as unset.
    if (const char* dir = std::getenv("DG_DATA_DIR"); dir && *dir) {
        return dir;
    }
    return DG_DATA_DIR;
}

bool MasterStore::Load() {
    State& s = S();
    // A failed load counts as loaded too: the files are not read again until Reset.
    if (!s.loaded) {
        MasterLoadResult result = MasterLoader::Load(MasterDir());
        ActivityLoadResult content = ActivityLoader::Load(ActivitiesDir());
        result.errors.insert(result.errors.end(), content.errors.begin(), content.errors.end());
        // Content checks run only on cleanly read files, since a field that failed to read keeps
        // its default, such as -1, and would raise misleading follow-up errors.
        if (result.Ok()) {
            // Assigning loses nothing, as the list is empty here, but it must stay ahead of the
            // steps that add to it.
            result.errors = ContentCheck::Run(result.tables, ContentRequirements::Game(content.tables));
            const StageCatalog stages =
                StageCatalog::Load(StagesDir() / ActivityFiles::STAGES, result.errors);
            const auto more = ActivityCheck::Run(content.tables, stages);
            result.errors.insert(result.errors.end(), more.begin(), more.end());
            // A check must use the tables it is given: loaded is still false, so calling Tables()
            // from one would start the load again without end.
            for (const Check& check : Checks()) {
                for (ContentError& e : check(result.tables)) {
                    result.errors.push_back(std::move(e));
                }
            }
        }
        s.errors = std::move(result.errors);
        // A set with problems is never handed out: a bad row index would crash a reader later,
        // far from the data that caused it.
        const bool ok = s.errors.empty();
        s.tables = ok ? std::make_shared<const MasterTables>(std::move(result.tables))
                      : std::make_shared<const MasterTables>();
        s.activities = ok ? std::make_shared<const ActivityTables>(std::move(content.tables))
                          : std::make_shared<const ActivityTables>();
        // Set last, so a load cut short by an exception is tried again on the next call.
        s.loaded = true;
    }
    return s.errors.empty();
}

const std::vector<ContentError>& MasterStore::Errors() {
    Load();
    return S().errors;
}

std::shared_ptr<const MasterTables> MasterStore::Tables() {
    Load();
    return S().tables;
}

bool MasterStore::AddCheck(Check check) {
    Checks().push_back(std::move(check));
    return true;
}

std::shared_ptr<const ActivityTables> MasterStore::Activities() {
    Load();
    return S().activities;
}

// A null argument becomes an empty set, and setting loaded keeps Load away from the files.
void MasterStore::Install(std::shared_ptr<const MasterTables> tables,
                          std::shared_ptr<const ActivityTables> activities) {
    State& s = S();
    s.tables = tables ? std::move(tables) : std::make_shared<const MasterTables>();
    s.activities = activities ? std::move(activities) : std::make_shared<const ActivityTables>();
    s.errors.clear();
    s.loaded = true;
}

// Added checks survive this and run again on the next load.
void MasterStore::Reset() {
    S() = State{};
}

}  // namespace dg
