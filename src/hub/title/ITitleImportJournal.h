#pragma once

#include <optional>
#include <string>

namespace dg {

// What the title's login asks of a save import that may have been left half done: the import
// registers a new login identifier with the backend before it takes the downloaded save over, and
// keeps a journal of it until it has. The save transfer implements it; the title only asks.
class ITitleImportJournal {
public:
    virtual ~ITitleImportJournal() = default;

    // The new login identifier of an import that has not finished, if there is one.
    [[nodiscard]] virtual std::optional<std::string> PendingLoginId() = 0;
    // That identifier logged in, so the backend took the import: the imported save and the reset
    // preferences take over, and it becomes the login identifier. False when that could not be
    // written; the import then stays pending.
    virtual bool FinishPendingImport() = 0;
    // That identifier has no account, so the backend never took the import: it is forgotten with
    // the save it would have brought.
    virtual void DropPendingImport() = 0;
};

}  // namespace dg
