#include <gtest/gtest.h>

#include "platform/frontend/GameWindowFixture.h"

namespace dg {
namespace {

class TitleWindowTest : public test::GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        if (!IsSkipped()) {
            Launch(540, 960);
        }
    }
    // Every shown text and button of the screen is drawn, Japanese texts among them.
    void ExpectScreenDrawn(const std::string& label) {
        const Drawn drawn = ExpectDrawn(label, Everything());
        EXPECT_GT(drawn.japanese, 0) << label;
    }
};

TEST_F(TitleWindowTest, ANewPlayerNamesTheGuildWithMouseAndKeysAndReachesTheHome) {
    ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/GildSettingWind"); }, 10.0));
    // The black cover of the start-up fades away first; until then nothing can be pressed or read.
    ASSERT_TRUE(RunUntil([&] { return !Shown("Canvas/LoadCover"); }, 5.0));
    ExpectScreenDrawn("name");

    Click("Canvas/GildSettingWind/NameField");
    Type("ab");
    Key(DesktopWindow::Key::Enter);
    Click("Canvas/GildSettingWind/BtnOK");
    ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/PlayBtn") && !Shown("Canvas/GildSettingWind"); }, 5.0));
    ExpectScreenDrawn("title");

    // The back key asks whether to end the game; a second one takes the question away.
    Key(DesktopWindow::Key::Escape);
    ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/EndWind"); }, 2.0));
    ExpectScreenDrawn("end");
    Key(DesktopWindow::Key::Escape);
    ASSERT_TRUE(RunUntil([&] { return !Shown("Canvas/EndWind"); }, 2.0));

    // The news of a first start sits over the title; a person closes it before pressing Play.
    RunUntil([&] { return Shown("Canvas/InfoWind"); }, 1.0);
    if (Shown("Canvas/InfoWind")) {
        Click("Canvas/InfoWind/BtnClose");
        ASSERT_TRUE(RunUntil([&] { return !Shown("Canvas/InfoWind"); }, 2.0));
    }
    Click("Canvas/PlayBtn");
    ASSERT_TRUE(RunUntil([&] { return Shown("RadyManager"); }, 10.0));
}

}  // namespace
}  // namespace dg
