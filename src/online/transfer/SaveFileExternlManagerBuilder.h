#pragma once

namespace dg {

class SaveFileExternlManager;
struct TitleSceneParts;

// The save transfer's part of the title scene: its buttons in the data menu, the export and import
// windows, and its wiring to the title: the back key's rows, the maintenance cover as its lock,
// the waiting window, the toast line, and the journal the title's login settles.
class SaveFileExternlManagerBuilder {
public:
    static SaveFileExternlManager* Build(const TitleSceneParts& title);
};

}  // namespace dg
