#pragma once

namespace dg {

// Music and sky of one stage of one mode (scene data).
struct ST_STAGES_MNG {
    int bgm = 0;  // EN_BGM
    int sky = 0;  // EN_SKY
};

}  // namespace dg
