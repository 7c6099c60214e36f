#pragma once

#include <vector>

#include "battle/stage/ST_STAGES_MNG.h"

namespace dg {

// The stages of one dungeon mode, by stage index.
struct ST_STAGES {
    std::vector<ST_STAGES_MNG> mng;
};

}  // namespace dg
