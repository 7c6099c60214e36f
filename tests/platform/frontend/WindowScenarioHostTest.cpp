#include <gtest/gtest.h>

#include <string>

#include "app/WindowScenarioHost.h"
#include "platform/frontend/GameWindowFixture.h"
#include "platform/services/ScriptedKeyboard.h"
#include "platform/services/Services.h"

namespace dg {
namespace {

class WindowScenarioHostTest : public test::GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        if (!IsSkipped()) {
            Launch(360, 640);
        }
    }
};

// A scenario's typing reaches the open keyboard as key and text events: what the field held is erased
// character by character, the new text arrives whole however many events it needs, and Enter accepts it.
TEST_F(WindowScenarioHostTest, TypingReplacesTheKeyboardsTextAndAcceptsIt) {
    struct Case {
        const char* held;
        const char* typed;
    };
    const Case cases[] = {
        {"", "ab"},
        {"古いギルド", "新"},
        // Longer than one text event holds.
        {"x", "ギルドマスターの冒険者たちの集う館"},
        {"あ", ""},
    };
    WindowScenarioHost host(*app, *window);
    ScriptedKeyboard& keyboard = app->GetServices().ScriptedKeys();
    for (const Case& c : cases) {
        keyboard.Open(c.held);
        std::string error;
        ASSERT_TRUE(host.TypeIntoKeyboard(c.typed, error)) << error;
        host.StepFrame(FRAME);
        EXPECT_EQ(keyboard.Status(), KeyboardStatus::Done) << c.typed;
        EXPECT_EQ(keyboard.Text(), c.typed) << "over " << c.held;
    }
    std::string error;
    EXPECT_FALSE(host.TypeIntoKeyboard("ab", error));
    EXPECT_EQ(error, "no on-screen keyboard is open");
}

}  // namespace
}  // namespace dg
