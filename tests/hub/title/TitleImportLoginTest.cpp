/*
 * Checks which identifier the login uses after a save transfer has touched the device. A stored
 * identifier that was moved elsewhere must lead to the second-device window, without a retry or a
 * new account. A pending import is tried first: it is finished when the backend knows its
 * identifier, dropped when it does not, and kept when the network gives no answer. FakeJournal
 * plays the transfer's side and is put into the controller by Open's callback, which runs before
 * the controller's Start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "TitleFixture.h"
#include "hub/title/ITitleImportJournal.h"
#include "platform/Platform.h"

namespace dg::test {
namespace {

// The login's two cases that a save transfer brings: an identifier moved to another device, and an
// import left pending by a device that did not see it through.

TEST(TitleImportLogin, ARetiredIdentifierOpensTheSecondDeviceWindowAndMakesNoAccount) {
    TitleScene t;
    const std::string player = t.MakeAccount("MOVEDAWAYMOVED01");
    // MakeAccount has stored the first identifier on the device. Moving the player to another one
    // leaves the device with an identifier that no longer opens the account.
    ASSERT_TRUE(t.Backend().Store().RelinkLogin(player, "ELSEWHEREELSEW01", {}, 0).Ok());
    t.NamedBefore();
    t.Open();
    ASSERT_TRUE(t.RunUntil([&] { return t.WindowOn("MultiLoginWind"); }));
    // Three more seconds of frames give a retry, an error window or a new account time to show up
    // before they are ruled out.
    t.RunFor(3.0);
    EXPECT_FALSE(t.WindowOn("NetErrorWindow"));
    EXPECT_FALSE(t.Shown("Canvas/PlayBtn"));
    EXPECT_EQ(t.Backend().CallCount(BackendOp::LoginWithCustomId), 1) << "no retry";
    EXPECT_EQ(t.Backend().Store().Accounts()->size(), 1u) << "no new account";
    EXPECT_EQ(t.Prefs().GetLoginId(), "MOVEDAWAYMOVED01");

    // Its way out is the deletion, which starts over with an account of its own.
    t.Tap("Canvas/MultiLoginWind/BtnDelete");
    ASSERT_TRUE(t.RunUntil([&] { return t.WindowOn("GildSettingWind"); }));
    // The moved account and the new one.
    EXPECT_EQ(t.Backend().Store().Accounts()->size(), 2u);
}

// What the title asks of the journal, answered as a test sets it, each question counted.
class FakeJournal final : public ITitleImportJournal {
public:
    std::optional<std::string> pending;
    bool finishes = true;
    int finished = 0;
    int dropped = 0;

    std::optional<std::string> PendingLoginId() override { return pending; }
    bool FinishPendingImport() override {
        // Counted before the outcome is decided, so an attempt that cannot be written counts as
        // well.
        ++finished;
        if (finishes) {
            // The identifier is stored before it is cleared, because it is read from the same
            // field. When finishing fails, both the preferences and the pending identifier stay as
            // they were.
            Platform::Prefs().SetLoginId(*pending);
            pending.reset();
        }
        return finishes;
    }
    void DropPendingImport() override {
        ++dropped;
        pending.reset();
    }
};

TEST(TitleImportLogin, APendingImportIsSettledBeforeTheLogin) {
    struct Case {
        const char* what;
        bool linked;    // the backend took the import: the pending identifier has an account
        bool finishes;  // the take-over can be written
        const char* loggedInAs;
        int finished, dropped;
        bool netError;
    };
    for (const Case c : {
             Case{"taken by the backend", true, true, "PENDINGPENDING01", 1, 0, false},
             Case{"never reached the backend", false, true, "OWNOWNOWNOWNOWN1", 0, 1, false},
             Case{"taken, but the take-over cannot be written", true, false, "", 1, 0, true},
         }) {
        TitleScene t("pending");
        const std::string own = t.MakeAccount("OWNOWNOWNOWNOWN1");
        // The device's own account exists in all three cases; this second one is what tells the
        // title that the backend took the import.
        if (c.linked) {
            ASSERT_TRUE(t.Backend().Store().CreateAccount("PENDINGPENDING01", 0));
        }
        t.NamedBefore();
        auto journal = std::make_shared<FakeJournal>();
        journal->pending = "PENDINGPENDING01";
        journal->finishes = c.finishes;
        t.Open([&](TitleManager& m) { m.m_ImportJournal = journal; });
        // Two of the cases reach the title screen and the third the network error, so the wait
        // accepts either.
        ASSERT_TRUE(t.RunUntil([&] { return t.Shown("Canvas/PlayBtn") || t.WindowOn("NetErrorWindow"); }))
            << c.what;
        EXPECT_EQ(t.WindowOn("NetErrorWindow"), c.netError) << c.what;
        EXPECT_EQ(journal->finished, c.finished) << c.what;
        EXPECT_EQ(journal->dropped, c.dropped) << c.what;
        EXPECT_EQ(t.Mng().m_CustumID, c.netError ? "" : c.loggedInAs) << c.what;
        if (!c.linked) {
            // The login fell back to the device's own account, and asking for the unknown pending
            // identifier did not create one.
            EXPECT_EQ(t.Mng().m_MasterID, own) << c.what;
            EXPECT_EQ(t.Backend().Store().Accounts()->size(), 1u) << c.what << ": no account for it";
        }
    }
}

TEST(TitleImportLogin, APendingImportWaitsOutANetworkFailure) {
    TitleScene t;
    t.MakeAccount("OWNOWNOWNOWNOWN1");
    ASSERT_TRUE(t.Backend().Store().CreateAccount("PENDINGPENDING01", 0));
    t.NamedBefore();
    auto journal = std::make_shared<FakeJournal>();
    journal->pending = "PENDINGPENDING01";
    // One fault for one call: the first login fails and the one after the retry button succeeds.
    t.Backend().Faults().Push(BackendOp::LoginWithCustomId,
                              BackendFault::Fail(BackendErrorCode::ConnectionError));
    t.Open([&](TitleManager& m) { m.m_ImportJournal = journal; });
    ASSERT_TRUE(t.RunUntil([&] { return t.WindowOn("NetErrorWindow"); }));
    EXPECT_EQ(journal->dropped, 0) << "a failed login says nothing about the import";
    EXPECT_TRUE(journal->pending);
    t.Tap("Canvas/NetErrorWindow/BtnRetry");
    ASSERT_TRUE(t.RunUntil([&] { return t.Shown("Canvas/PlayBtn"); }));
    EXPECT_EQ(journal->finished, 1);
    EXPECT_EQ(t.Mng().m_CustumID, "PENDINGPENDING01");
}

TEST(TitleImportLogin, DeletingTheDataDropsAPendingImport) {
    TitleScene t;
    auto journal = std::make_shared<FakeJournal>();
    t.Open([&](TitleManager& m) { m.m_ImportJournal = journal; });
    ASSERT_TRUE(t.RunUntil([&] { return t.WindowOn("GildSettingWind"); }));
    // Set after the start-up has ended, so that the login cannot settle it first and the drop must
    // come from the deletion.
    journal->pending = "PENDINGPENDING01";
    t.Mng().BTN_DeleteData();
    EXPECT_EQ(journal->dropped, 1);
    EXPECT_FALSE(journal->pending);
}

}  // namespace
}  // namespace dg::test
