#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "platform/frontend/DesktopWindow.h"

namespace dg {

// When the running window test has failed, saves the window as it was as `<test>-failure.bmp` for the
// reader and says where.
inline void SaveFailureShot(DesktopWindow* window) {
    if (window == nullptr || !::testing::Test::HasFailure()) {
        return;
    }
    const std::string path =
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-failure.bmp";
    if (window->Capture().Save(path)) {
        std::cerr << "the window as it was: " << std::filesystem::absolute(path) << '\n';
    }
}

}  // namespace dg
