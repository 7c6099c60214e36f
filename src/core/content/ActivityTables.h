#pragma once

#include "core/content/DungeonTableFile.h"
#include "core/content/GatyaContentFile.h"
#include "core/content/KaiteiLevelFile.h"
#include "core/content/RenkinRecipeFile.h"
#include "core/content/SuikaShopFile.h"

namespace dg {

// The content files of the home hub's activities, as loaded from data/activities/ with the master
// tables (MasterStore). They live in core because the content check, which core runs, holds them
// against the master tables and the stages; the activities read them through their own read-only
// tables (src/activities/content), never write them.
struct ActivityTables {
    DungeonTableFile dungeons;
    RenkinRecipeFile recipes;
    GatyaContentFile gatya;
    KaiteiLevelFile kaitei;
    SuikaShopFile suikaShop;
};

}  // namespace dg
