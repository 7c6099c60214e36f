#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TransferFixture.h"
#include "online/transfer/SaveImportJournal.h"

namespace dg::test {
namespace {

using Mng = SaveFileExternlManager;

// This device as it was before an import that came to nothing, and A as it was.
void ExpectUntouched(TransferScene& t, const std::string& what, const char* importNum = nullptr) {
    EXPECT_EQ(t.Save().GetString("KeyName", ""), "bb^A") << what;
    EXPECT_EQ(t.Save().GetInt("KeyJemCoin", 0), 40) << what;
    EXPECT_EQ(t.Prefs().GetLoginId(), TransferScene::OWN_ID) << what;
    EXPECT_EQ(t.Prefs().GetPendingLoginId(), "") << what;
    EXPECT_FALSE(t.Exists(SaveImportJournal::SCRATCH_FILE_NAME)) << what;
    EXPECT_EQ(t.Backend().Session()->playerId, t.m_own) << what << ": the session never left this account";
    EXPECT_EQ(t.AccountOf(TransferScene::EXPORTER_ID), t.m_exporter.playerId)
        << what << ": A keeps its login";
    EXPECT_EQ(t.Backend().Store().UserValue(t.m_exporter.playerId, "KeyImportNum"),
              importNum ? std::optional<std::string>(importNum) : std::nullopt)
        << what;
    EXPECT_FALSE(t.WindowOn("LoadLoopWind")) << what;
}

TEST(SaveImport, TheOtherSaveComesWithoutGemsAndTheTitleLogsInAsItsAccount) {
    TransferScene t;
    t.OpenAtTitle();
    t.ExportFromA();
    t.Prefs().SetInt("KeyListSort", 3);
    t.TypeAndImport(t.m_exporter.playerId, TransferScene::PASSWORD);
    EXPECT_EQ(t.Find("Canvas/ImportWind/IDText")->GetComponent<Text>()->GetText(), t.m_exporter.playerId);
    EXPECT_FALSE(t.Find("Canvas/ImportWind/PWText")->GetComponent<Text>()->RichText());
    ASSERT_TRUE(t.Settle());
    ASSERT_TRUE(t.WindowOn("ImportWind3"));
    for (const char* closed : {"DataWind", "ImportWind", "ImportWind2", "GildSettingWind"}) {
        EXPECT_FALSE(t.WindowOn(closed)) << closed;
    }

    EXPECT_EQ(t.Save().GetString("KeyName", ""), "aa^A");
    EXPECT_EQ(t.Save().GetInt("KeyGold", 0), 777);
    EXPECT_EQ(t.Save().GetInt("KeyJemCoin", -1), 0) << "gems do not travel";
    for (std::string_view flag : SaveImportJournal::DONE_FLAGS) {
        EXPECT_EQ(t.Prefs().DescribeValue(flag), "false") << flag;
    }
    EXPECT_FALSE(t.Prefs().HasKey("KeyListSort")) << "every other preference is back at its default";
    const std::string token = t.Prefs().GetString("KeyHardId", "none");
    EXPECT_EQ(token.size(), Mng::HARD_ID_LENGTH);
    EXPECT_EQ(t.Backend().Store().UserValue(t.m_exporter.playerId, "KeyHardId"), token);
    EXPECT_EQ(t.Backend().Store().UserValue(t.m_exporter.playerId, "KeyImportNum"), "1");
    EXPECT_EQ(t.AccountOf(t.Prefs().GetLoginId()), t.m_exporter.playerId);
    EXPECT_EQ(t.AccountOf(TransferScene::EXPORTER_ID), "(none)") << "A's identifier is retired";
    EXPECT_FALSE(t.Exists(SaveImportJournal::SCRATCH_FILE_NAME));
    EXPECT_EQ(t.Prefs().GetPendingLoginId(), "");
    EXPECT_EQ(t.Backend().Session()->playerId, t.m_own) << "still this device's account until the new login";

    // Its button (or the back key) logs in again: as A's account, past the one-device check.
    t.BackKey();
    EXPECT_FALSE(t.WindowOn("ImportWind3"));
    ASSERT_TRUE(t.RunUntilTitleAgain());
    EXPECT_EQ(t.Mng().m_MasterID, t.m_exporter.playerId);
    EXPECT_FALSE(t.WindowOn("GildSettingWind"));
    EXPECT_FALSE(t.WindowOn("MultiLoginWind"));
    EXPECT_FALSE(t.Transfer().m_Exec);

    // The used password opens nothing any more.
    t.Transfer().m_Exec = true;
    t.TypeAndImport(t.m_exporter.playerId, TransferScene::PASSWORD);
    ASSERT_TRUE(t.Settle());
    EXPECT_EQ(t.ToastText(), Mng::MES_WRONG);
}

TEST(SaveImport, EachRefusalIsToldAndLeavesThisDeviceAsItWas) {
    struct Case {
        const char* what;
        std::function<void(TransferScene&)> prepare;
        std::optional<std::string> id;  // nothing: A's player id
        std::string password;
        std::string toast;  // empty: a window instead
        const char* window;
    };
    const auto fail = BackendFault::Fail(BackendErrorCode::ConnectionError);
    const std::vector<Case> cases = {
        {"unknown ID", [](TransferScene& t) { t.ExportFromA(); }, "0123456789ABCDEF", "12345678",
         std::string(Mng::MES_NOT_FOUND), nullptr},
        {"empty ID", [](TransferScene& t) { t.ExportFromA(); }, "", "12345678",
         std::string(Mng::MES_NOT_FOUND), nullptr},
        {"wrong password", [](TransferScene& t) { t.ExportFromA(); }, std::nullopt, "87654321",
         std::string(Mng::MES_WRONG), nullptr},
        {"password with a space", [](TransferScene& t) { t.ExportFromA(); }, std::nullopt, "12345678 ",
         std::string(Mng::MES_WRONG), nullptr},
        {"never exported",
         [](TransferScene& t) {
             t.ExportFromA();
             t.Backend().Store().RemoveUserData(t.m_exporter.playerId, {"KeyPassword"});
         },
         std::nullopt, "12345678", std::string(Mng::MES_WRONG), nullptr},
        {"import limit",
         [](TransferScene& t) {
             t.ExportFromA();
             t.Backend().Store().WriteUserData(t.m_exporter.playerId, {{"KeyImportNum", "11"}},
                                               UserDataPermission::Private, 0);
         },
         std::nullopt, "12345678", "", "ImportErrorWind"},
        {"check fails",
         [&](TransferScene& t) {
             t.ExportFromA();
             t.Backend().Faults().Push(BackendOp::ExecuteFunction, fail);
         },
         std::nullopt, "12345678", std::string(Mng::MES_NOT_FOUND), nullptr},
        {"no save stored", [](TransferScene& t) { t.ExportFromA(/*upload=*/false); }, std::nullopt,
         "12345678", "", "ImportEndWind"},
        {"download fails",
         [&](TransferScene& t) {
             t.ExportFromA();
             t.Backend().Faults().Push(BackendOp::GetFileBytes, fail);
         },
         std::nullopt, "12345678", "", "ImportEndWind"},
        {"bytes that are no save",
         [](TransferScene& t) { t.ExportFromA(true, std::vector<std::uint8_t>(4096, 0x41)); }, std::nullopt,
         "12345678", "", "ImportEndWind"},
    };
    for (const Case& c : cases) {
        TransferScene t("refused");
        t.OpenAtTitle();
        c.prepare(t);
        t.TypeAndImport(c.id.value_or(t.m_exporter.playerId), c.password);
        ASSERT_TRUE(t.Settle()) << c.what;
        if (c.window) {
            EXPECT_TRUE(t.WindowOn(c.window)) << c.what;
        } else {
            EXPECT_EQ(t.ToastText(), c.toast) << c.what;
        }
        EXPECT_FALSE(t.WindowOn("ImportWind3")) << c.what;
        EXPECT_TRUE(t.Transfer().m_Exec) << c.what << ": may be tried again";
        ExpectUntouched(t, c.what,
                        c.window && std::string_view(c.window) == "ImportErrorWind" ? "11" : nullptr);
    }
}

TEST(SaveImport, UnderMaintenanceTheImportDoesNotOpen) {
    TransferScene t;
    t.Backend().Store().SetTitleData("HikitugiMente", "true");
    t.OpenAtTitle();
    t.Tap("Canvas/Menu/Hikitugi/BtnData");
    t.Tap("Canvas/DataWind/BtnImport");
    EXPECT_FALSE(t.WindowOn("ImportWind"));
    EXPECT_EQ(t.ToastText(), Mng::MES_MENTE);
}

TEST(SaveImport, AConfirmationThatNeverReachesTheBackendIsAskedThreeTimesThenDropped) {
    TransferScene t;
    t.OpenAtTitle();
    t.ExportFromA();
    const int calls = t.Backend().CallCount(BackendOp::ExecuteFunction);
    t.Backend().Faults().Push(BackendOp::ExecuteFunction, BackendFault{});  // the check gets through
    for (int i = 0; i < 3; ++i) {
        t.Backend().Faults().Push(BackendOp::ExecuteFunction,
                                  BackendFault::Fail(BackendErrorCode::ConnectionError));
    }
    t.ImportFromA();
    ASSERT_TRUE(t.RunUntilTitleAgain());
    EXPECT_EQ(t.Backend().CallCount(BackendOp::ExecuteFunction) - calls, 4)
        << "one check, three confirmations";
    EXPECT_EQ(t.ToastText(), Mng::MES_FAILED);
    EXPECT_FALSE(t.WindowOn("ImportWind3"));
    ExpectUntouched(t, "never confirmed");
    EXPECT_EQ(t.Mng().m_MasterID, t.m_own);
}

// This device is A's now: its save without gems, its preferences reset, its login A's.
void ExpectImported(TransferScene& t, const std::string& what) {
    EXPECT_EQ(t.Save().GetString("KeyName", ""), "aa^A") << what;
    EXPECT_EQ(t.Save().GetInt("KeyJemCoin", -1), 0) << what;
    EXPECT_EQ(t.Prefs().DescribeValue("KeyFirst"), "false") << what;
    EXPECT_EQ(t.AccountOf(t.Prefs().GetLoginId()), t.m_exporter.playerId) << what;
    EXPECT_EQ(t.Prefs().GetString("KeyHardId", "none"),
              t.Backend().Store().UserValue(t.m_exporter.playerId, "KeyHardId"))
        << what;
    EXPECT_EQ(t.Backend().Store().UserValue(t.m_exporter.playerId, "KeyImportNum"), "1")
        << what << ": raised once, however often it was asked";
    EXPECT_EQ(t.Prefs().GetPendingLoginId(), "") << what;
    EXPECT_FALSE(t.Exists(SaveImportJournal::SCRATCH_FILE_NAME)) << what;
}

TEST(SaveImport, AConfirmationWhoseAnswersAreLostIsFinishedByTheLoginThatFollows) {
    TransferScene t;
    t.OpenAtTitle();
    t.ExportFromA();
    t.Backend().Faults().Push(BackendOp::ExecuteFunction, BackendFault{});
    for (int i = 0; i < 3; ++i) {
        t.Backend().Faults().Push(BackendOp::ExecuteFunction,
                                  BackendFault::FailAfterCommit(BackendErrorCode::ConnectionError));
    }
    t.ImportFromA();
    ASSERT_TRUE(t.RunUntilTitleAgain());
    EXPECT_FALSE(t.WindowOn("ImportWind3"));
    ExpectImported(t, "answers lost");
    EXPECT_EQ(t.Mng().m_MasterID, t.m_exporter.playerId);
    EXPECT_EQ(t.Backend().Session()->playerId, t.m_exporter.playerId);
}

TEST(SaveImport, AConfirmationThatFailsTwiceIsAskedAgainWithTheSameValues) {
    TransferScene t;
    t.OpenAtTitle();
    t.ExportFromA();
    t.Backend().Faults().Push(BackendOp::ExecuteFunction, BackendFault{});
    t.Backend().Faults().Push(BackendOp::ExecuteFunction,
                              BackendFault::FailAfterCommit(BackendErrorCode::ConnectionError));
    t.Backend().Faults().Push(BackendOp::ExecuteFunction,
                              BackendFault::Fail(BackendErrorCode::ConnectionError));
    t.ImportFromA();
    ASSERT_TRUE(t.Settle());
    EXPECT_TRUE(t.WindowOn("ImportWind3"));
    ExpectImported(t, "third time");
}

// The application ended after the backend was asked and before the take-over was written: the next
// start tells from the journaled identifier whether the backend took it.
TEST(SaveImport, ALeftoverJournalIsSettledAtTheNextStart) {
    for (const bool taken : {true, false}) {
        TransferScene t("leftover");
        t.ExportFromA();
        t.MakeAccount(TransferScene::OWN_ID);
        t.NamedBefore();
        t.Save().SetString("KeyName", "bb^A");
        t.Save().SetInt("KeyJemCoin", 40);
        t.m_own = t.AccountOf(TransferScene::OWN_ID);
        SaveImportJournal journal;
        SaveFile a(t.Dir() / "device_a_save.sqlite");
        ASSERT_TRUE(journal.Stage(*a.ReadBytes()));
        const std::string token(32, 'c');
        ASSERT_TRUE(journal.Begin("PENDINGPENDING01", token));
        if (taken) {
            ASSERT_TRUE(t.Backend()
                            .Store()
                            .RelinkLogin(t.m_exporter.playerId, "PENDINGPENDING01",
                                         {{"KeyHardId", token}, {"KeyImportNum", "1"}}, 0)
                            .Ok());
        }
        t.Open();
        ASSERT_TRUE(t.RunUntil([&] { return t.Shown("Canvas/PlayBtn"); })) << taken;
        if (taken) {
            ExpectImported(t, "taken");
            EXPECT_EQ(t.Mng().m_MasterID, t.m_exporter.playerId);
        } else {
            ExpectUntouched(t, "never taken");
            EXPECT_EQ(t.Mng().m_MasterID, t.m_own);
        }
        EXPECT_FALSE(t.WindowOn("MultiLoginWind")) << taken;
    }
}

}  // namespace
}  // namespace dg::test
