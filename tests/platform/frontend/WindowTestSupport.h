#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "platform/frontend/DesktopWindow.h"

namespace dg {

inline constexpr double WINDOW_FRAME = 1.0 / 60.0;

// Frames of the window until `done` holds; false after `seconds`.
inline bool RunFrames(DesktopWindow& window, const std::function<bool()>& done, double seconds) {
    for (double t = 0.0; t < seconds; t += WINDOW_FRAME) {
        if (done()) {
            return true;
        }
        window.Frame(WINDOW_FRAME);
    }
    return done();
}

// When the running test failed, the window as it was goes to `<test>-failure.bmp` for the reader.
inline void SaveShotOnFailure(DesktopWindow* window) {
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
