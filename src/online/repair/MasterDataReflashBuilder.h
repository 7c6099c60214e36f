#pragma once

namespace dg {

class MasterDataReflash;
struct TitleSceneParts;

// The save repair's button in the title's data menu, with the title's waiting window and toasts.
class MasterDataReflashBuilder {
public:
    static MasterDataReflash* Build(const TitleSceneParts& title);
};

}  // namespace dg
