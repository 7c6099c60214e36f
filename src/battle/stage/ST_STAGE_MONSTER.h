#pragma once

namespace dg {

// One entry of a stage's monster list.
struct ST_STAGE_MONSTER {
    int id = 0;            // monster id: its asset and its master row
    float MakePer = 1.0f;  // spawn weight within the list
};

}  // namespace dg
