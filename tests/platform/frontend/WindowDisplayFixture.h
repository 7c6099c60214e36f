#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/frontend/XvfbDisplay.h"

namespace dg::test {

// A test that opens real windows, on the virtual display the program's window tests share. Where no
// display can be started the test is skipped, saying why; otherwise the windows it opens go to that
// display. `Base` is the fixture it builds on: set up once the display is there, torn down only when it
// was set up. A fixture deriving from this one calls its SetUp first and returns when IsSkipped().
template <class Base = ::testing::Test>
class WindowDisplayFixture : public Base {
protected:
    void SetUp() override {
        const XvfbDisplay& display = XvfbDisplay::Shared();
        if (!display.Ok()) {
            GTEST_SKIP() << "no window test: " << display.Error();
        }
        setenv("DISPLAY", display.Name().c_str(), 1);
        m_onDisplay = true;
        Base::SetUp();
    }
    void TearDown() override {
        if (m_onDisplay) {
            Base::TearDown();
        }
    }

private:
    bool m_onDisplay = false;
};

}  // namespace dg::test
