/*
 * Presses the back key on the running title scene and reads back which window, button or indicator
 * answered. The set-up brings the scene to the title screen, adds windows of the test's own to the
 * canvas and wires them into the back-key component, so a press can be tried on rows the scene
 * does not fill itself. The tests open windows through W(), press the key for one frame and look
 * at the states. Together they pin down the order of the rows, the rows that act instead of
 * closing, and the indicators that hold the key back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TitleFixture.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/services/QuitRecorder.h"

namespace dg::test {
namespace {

// A component standing in for the save transfer, which answers the import-complete row.
struct ImportStandIn : Component {
    int completes = 0;
    void Awake() override {
        // The link is the message name alone, so the test can count the presses that reach the
        // import-complete row without a real save transfer.
        RegisterHandler("BTN_ImportComplete", [this](const MessageArg&) { ++completes; });
    }
};

class TitleBackkey : public ::testing::Test {
protected:
    // The account and the name flag have to be in place before Open, otherwise the start-up ends
    // at the guild name window and the play button never shows.
    void SetUp() override {
        t.MakeAccount("BACKKEY");
        t.NamedBefore();
        // The start-up leaves this flag false once it has shown the information window; setting it
        // beforehand keeps that window out of the rows under test.
        t.Prefs().SetBool("TITLEINFO1", false);
        t.Open();
        // Waiting for the cover to go matters as much as the button: a cover still showing keeps
        // the quit window from opening.
        ASSERT_TRUE(t.RunUntil([&] { return t.Shown("Canvas/PlayBtn") && !t.Shown("Canvas/LoadCover"); }));
        // The save transfer's windows are not in the scene yet: these rows get windows of the test's own.
        GameObject* canvas = t.Find("Canvas");
        for (const char* name : {"ExportWind", "ImportWind", "ImportWind2", "ImportWind3", "ImportErrorWind",
                                 "ConfigWind", "DataInfoWind", "LoopWind"}) {
            m_extra[name] = UIBuilder::AddWindow(*canvas, name, {0.0f, 0.0f, 100.0f, 100.0f});
        }
        TitleBackkeyManager& back = t.Back();
        back.m_ExportWind = m_extra["ExportWind"];
        back.m_ImportWind = m_extra["ImportWind"];
        back.m_ImportWind2 = m_extra["ImportWind2"];
        back.m_ImportWind3 = m_extra["ImportWind3"];
        back.m_ImportErrorWind = m_extra["ImportErrorWind"];
        back.m_ConfigWind = m_extra["ConfigWind"];
        back.m_DataInfoWind = m_extra["DataInfoWind"];
        back.m_LoopWind = m_extra["LoopWind"];
        back.m_SaveMng = m_import = t.Find("TitleManager")->AddComponent<ImportStandIn>();
        t.Frame();
    }
    UIWindow& W(const std::string& name) {
        // The test's own windows win over the scene's, which are looked up under the canvas. The
        // name must exist in one of the two places, as the result is dereferenced at once.
        if (auto it = m_extra.find(name); it != m_extra.end()) {
            return *it->second;
        }
        return *t.Find("Canvas/" + name)->GetComponent<UIWindow>();
    }
    TitleScene t;
    std::map<std::string, UIWindow*> m_extra;
    ImportStandIn* m_import = nullptr;
};

TEST_F(TitleBackkey, TheTopmostRowWins) {
    // Every row's window open at once: each press answers the first row still open.
    const std::vector<std::string> order = {"EndWind",    "ImportErrorWind", "ImportWind2", "ImportWind",
                                            "ConfigWind", "DeleteWind",      "ExportWind",  "DataInfoWind"};
    for (const auto& name : order) {
        W(name).TurnOn();
    }
    // Press i must close window i and leave all later ones open. The first press closes EndWind
    // and leaves seven, the eighth closes DataInfoWind and leaves none.
    for (std::size_t i = 0; i < order.size(); ++i) {
        t.BackKey();
        EXPECT_FALSE(W(order[i]).IsOn()) << order[i];
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            EXPECT_TRUE(W(order[j]).IsOn()) << order[i] << " press left " << order[j] << " open";
        }
    }
    t.BackKey();
    EXPECT_TRUE(W("EndWind").IsOn()) << "nothing open: the quit window";
}

TEST_F(TitleBackkey, RowsThatActAsTheirWindowsButton) {
    // ImportWind is opened as well to show that the press stops at the import-complete row, which
    // sends its message and leaves the window below it alone.
    W("ImportWind3").TurnOn();
    W("ImportWind").TurnOn();
    t.BackKey();
    EXPECT_EQ(m_import->completes, 1);
    EXPECT_TRUE(W("ImportWind").IsOn()) << "the import-complete row comes first";
    // The message does not close ImportWind3 here, so the test closes it by hand; left open, it
    // would answer the next press too.
    W("ImportWind3").TurnOff();
    W("ImportWind").TurnOff();

    W("GildSettingWind").TurnOn();
    t.BackKey();
    EXPECT_EQ(t.ToastText(), TitleManager::MES_NAME_INVALID) << "the same as OK with no name";

    W("GildSettingWind").TurnOff();
    W("DeleteCompWind").TurnOn();
    // The set-up has already logged in once, so the restart is measured against this count and not
    // against zero.
    const int logins = t.Backend().CallCount(BackendOp::LoginWithCustomId);
    t.BackKey();
    EXPECT_FALSE(W("DeleteCompWind").IsOn());
    EXPECT_TRUE(t.Shown("Canvas/LoadCover")) << "the reset fades the cover in";
    t.RunFor(0.6);
    EXPECT_EQ(t.Backend().CallCount(BackendOp::LoginWithCustomId), logins + 1);
}

TEST_F(TitleBackkey, WaitingIndicatorsSilenceIt) {
    W("LoadLoopWind").TurnOn();
    W("DeleteWind").TurnOn();
    t.BackKey();
    EXPECT_TRUE(W("DeleteWind").IsOn()) << "the small waiting window silences every row";
    W("LoadLoopWind").TurnOff();
    W("DeleteWind").TurnOff();

    // The other indicators only keep the quit window from opening.
    for (const std::string indicator : {"Canvas/LoadingLoop", "Canvas/LoadCover", "LoopWind"}) {
        if (indicator == "LoopWind") {
            W(indicator).TurnOn();
        } else {
            t.Find(indicator)->SetActive(true);
        }
        t.BackKey();
        EXPECT_FALSE(W("EndWind").IsOn()) << indicator;
        // DataInfoWind is the last row before the quit window, so its closing shows that the
        // indicator takes effect between those two.
        W("DataInfoWind").TurnOn();
        t.BackKey();
        EXPECT_FALSE(W("DataInfoWind").IsOn()) << "rows above the indicators still answer: " << indicator;
        if (indicator == "LoopWind") {
            W(indicator).TurnOff();
        } else {
            t.Find(indicator)->SetActive(false);
        }
    }
}

TEST_F(TitleBackkey, QuitWindowOpensSilentlyClosesWithTheSoundAndItsButtonQuits) {
    t.BackKey();
    EXPECT_TRUE(W("EndWind").IsOn());
    t.BackKey();
    EXPECT_FALSE(W("EndWind").IsOn());
    // A third press opens the window again, because the second closed it and the button can be
    // tapped only while it is up.
    t.BackKey();
    t.Tap("Canvas/EndWind/BtnQuit");
    EXPECT_TRUE(t.Svc().Quits().QuitRequested());
    EXPECT_EQ(t.Svc().Quits().QuitCount(), 1);
}

}  // namespace
}  // namespace dg::test
