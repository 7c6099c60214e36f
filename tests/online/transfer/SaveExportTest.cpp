/*
 * Runs the export of the save from the title's data menu against the simulated backend. A run
 * uploads the file in steps, then has a fresh password kept on the server, and only then shows the
 * id and password. Success locks both transfer buttons for the visit, while a failure leaves
 * m_Exec true so the player can try again. Faults pushed per operation stop the run at a chosen
 * step, and call counts show how often it restarted.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TransferFixture.h"
#include "platform/engine/ui/Image.h"
#include "platform/services/MemoryClipboard.h"

namespace dg::test {
namespace {

using Mng = SaveFileExternlManager;

std::string FileText(const std::filesystem::path& path) {
    // Binary mode keeps line ends as stored, so the search runs over the real bytes.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every byte this device keeps, the save and the preferences with their journals.
std::string EverythingKept(const std::filesystem::path& dir) {
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // Files whose names begin with backend hold the simulated server's side and do not count
        // as kept by the device.
        if (entry.path().filename().string().rfind("backend", 0) != 0) {
            all += FileText(entry.path());
        }
    }
    return all;
}

// Opens the data menu on the way, so the menu is already up when a test taps the export button
// again. It returns void because ASSERT_TRUE requires that.
void Export(TransferScene& t) {
    t.Tap("Canvas/Menu/Hikitugi/BtnData");
    t.Tap("Canvas/DataWind/BtnExport");
    ASSERT_TRUE(t.Settle());
}

std::string Shown(TransferScene& t, const std::string& path) {
    return t.Find(path)->GetComponent<Text>()->GetText();
}

TEST(SaveExport, TheSaveGoesUpAndTheIdAndAFreshPasswordAreShownOnce) {
    TransferScene t;
    t.OpenAtTitle();
    Export(t);
    ASSERT_TRUE(t.WindowOn("ExportWind"));
    EXPECT_EQ(Shown(t, "Canvas/ExportWind/IDText"), t.m_own);
    const std::string password = Shown(t, "Canvas/ExportWind/PWText");
    ASSERT_EQ(password.size(), 8u);
    // Eight characters, digits only: npos means that no other character was found.
    EXPECT_EQ(password.find_first_not_of("0123456789"), std::string::npos) << password;

    // The stored file is this save, byte for byte.
    const auto account = t.Backend().Store().FindByPlayerId(t.m_own);
    // Files are stored under the account's entity id, not the player id shown on the screen, hence
    // the lookup.
    EXPECT_EQ(t.Backend().Store().FileBytes(account->entityId, "SaveFile.gsv"), t.Save().ReadBytes());

    // The password is on the screen and the backend can check it; this device keeps it nowhere.
    EXPECT_EQ(EverythingKept(t.Dir()).find(password), std::string::npos);
    EXPECT_EQ(t.Backend().Store().UserValue(t.m_own, "KeyPassword")->find(password), std::string::npos);

    t.Tap("Canvas/ExportWind/BtnIDCopy");
    EXPECT_EQ(t.Svc().MemoryClip().GetText(), t.m_own);
    EXPECT_EQ(t.ToastText(), Mng::MES_ID_COPIED);
    t.Tap("Canvas/ExportWind/BtnPWCopy");
    EXPECT_EQ(t.Svc().MemoryClip().GetText(), password);
    EXPECT_EQ(t.ToastText(), Mng::MES_PW_COPIED);

    // Once per visit: both buttons grey and inert.
    EXPECT_FALSE(t.Transfer().m_Exec);
    for (const char* button : {"Canvas/DataWind/BtnExport", "Canvas/DataWind/BtnImport"}) {
        EXPECT_EQ(t.Find(button)->GetComponent<Image>()->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1.0f}))
            << button;
    }
    // Counted before the taps; the half second that follows gives an upload started by mistake
    // time to show up.
    const int initiated = t.Backend().CallCount(BackendOp::InitiateFileUploads);
    t.Tap("Canvas/DataWind/BtnExport");
    t.Tap("Canvas/DataWind/BtnImport");
    t.RunFor(0.5);
    EXPECT_EQ(t.Backend().CallCount(BackendOp::InitiateFileUploads), initiated);
    EXPECT_FALSE(t.WindowOn("ImportWind"));

    // The back key closes the export window first, then the data menu.
    t.BackKey();
    EXPECT_FALSE(t.WindowOn("ExportWind"));
    EXPECT_TRUE(t.WindowOn("DataWind"));
    t.BackKey();
    EXPECT_FALSE(t.WindowOn("DataWind"));
}

TEST(SaveExport, EachFailureIsToldAndTheExportCanBeStartedAgain) {
    struct Case {
        const char* what;
        std::vector<std::pair<BackendOp, BackendFault>> faults;
        std::string_view toast;
    };
    const auto fail = BackendFault::Fail(BackendErrorCode::ConnectionError);
    const auto pending = BackendFault::Fail(BackendErrorCode::FileOperationPending);
    // The first three cases fail one upload step each. In the fourth the file is already up and
    // only the password call fails, which has its own message. The last two start from an upload
    // still pending: either the abort fails, or the start is refused each time until the restarts
    // run out.
    for (const Case& c : {
             Case{"upload refused", {{BackendOp::InitiateFileUploads, fail}}, Mng::MES_FAILED},
             Case{"bytes not sent", {{BackendOp::PutFileBytes, fail}}, Mng::MES_FAILED},
             Case{"upload not finalized", {{BackendOp::FinalizeFileUploads, fail}}, Mng::MES_FAILED},
             Case{"password not kept", {{BackendOp::ExecuteFunction, fail}}, Mng::MES_BACKUP_FAILED},
             Case{"pending upload, abort refused",
                  {{BackendOp::InitiateFileUploads, pending}, {BackendOp::AbortFileUploads, fail}},
                  Mng::MES_FAILED},
             Case{"pending four times",
                  {{BackendOp::InitiateFileUploads, pending},
                   {BackendOp::InitiateFileUploads, pending},
                   {BackendOp::InitiateFileUploads, pending},
                   {BackendOp::InitiateFileUploads, pending}},
                  Mng::MES_FAILED},
         }) {
        TransferScene t("export");
        t.OpenAtTitle();
        for (const auto& [op, fault] : c.faults) {
            // Pushed after the title has opened, so the calls made while opening cannot use them
            // up.
            t.Backend().Faults().Push(op, fault);
        }
        Export(t);
        EXPECT_EQ(t.ToastText(), c.toast) << c.what;
        EXPECT_FALSE(t.WindowOn("ExportWind")) << c.what;
        EXPECT_TRUE(t.Transfer().m_Exec) << c.what;
        // However far the run got, a failed export must leave no password on the server.
        EXPECT_FALSE(t.Backend().Store().UserValue(t.m_own, "KeyPassword")) << c.what;
        if (std::string_view(c.what) == "pending four times") {
            // The first try and three restarts make four starts, with one abort before each
            // restart.
            EXPECT_EQ(t.Backend().CallCount(BackendOp::InitiateFileUploads), 4) << "three restarts, no more";
            EXPECT_EQ(t.Backend().CallCount(BackendOp::AbortFileUploads), 3);
        }

        // An upload a failure left open is dropped on the way.
        t.RunFor(3.0);
        // The first run has used up the faults, so this one meets a working backend and must go
        // through.
        t.Tap("Canvas/DataWind/BtnExport");
        ASSERT_TRUE(t.Settle());
        EXPECT_TRUE(t.WindowOn("ExportWind")) << c.what;
        EXPECT_TRUE(t.Backend().Store().UserValue(t.m_own, "KeyPassword")) << c.what;
    }
}

TEST(SaveExport, APendingUploadIsAbortedAndTheExportRestarts) {
    TransferScene t;
    t.OpenAtTitle();
    // A single pending answer costs one abort and one restart, which makes two starts in all.
    t.Backend().Faults().Push(BackendOp::InitiateFileUploads,
                              BackendFault::Fail(BackendErrorCode::FileOperationPending));
    Export(t);
    EXPECT_TRUE(t.WindowOn("ExportWind"));
    EXPECT_EQ(t.Backend().CallCount(BackendOp::InitiateFileUploads), 2);
    EXPECT_EQ(t.Backend().CallCount(BackendOp::AbortFileUploads), 1);
}

TEST(SaveExport, WithoutASaveThereIsNothingToExport) {
    TransferScene t;
    t.OpenAtTitle();
    // Deleted once the title is up. The export has to notice before its first request, and the
    // button stays usable.
    t.Save().DeleteFile();
    Export(t);
    EXPECT_EQ(t.ToastText(), Mng::MES_NO_SAVE);
    EXPECT_EQ(t.Backend().CallCount(BackendOp::InitiateFileUploads), 0);
    EXPECT_TRUE(t.Transfer().m_Exec);
}

}  // namespace
}  // namespace dg::test
