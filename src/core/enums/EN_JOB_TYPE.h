#pragma once

#include <cstdint>

namespace dg {

// A character's job. Unlike most of our enumerations the jobs count from 1: 0 is "no job".
enum class EN_JOB_TYPE : int32_t {
    EN00_NONE = 0,  // no job
    EN01_WARRIOR = 1,
    EN02_WIZARD = 2,
    EN03_MONK = 3,
    EN04_THIEF = 4,
    NUM = 5,
};

}  // namespace dg
