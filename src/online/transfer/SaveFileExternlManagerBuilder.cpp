/*
 * Creates the save transfer component, connects it to the title scene and builds its two menu
 * buttons and six windows. Presses travel from the buttons to the component by handler name, and
 * the component opens and closes the windows through the references set here. The title manager
 * receives the same journal, and the title's back key manager receives the component with five of
 * the windows. The title's parts must exist already, since their pointers are used without a
 * check.
 */
#include "online/transfer/SaveFileExternlManagerBuilder.h"

#include <memory>

#include "core/ui/ShortMessage.h"
#include "hub/title/TitleBackkeyManager.h"
#include "hub/title/TitleManager.h"
#include "hub/title/TitleSceneParts.h"
#include "hub/ui/HubWindows.h"
#include "online/transfer/SaveFileExternlManager.h"
#include "online/transfer/SaveImportJournal.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

// FOOT_LEFT is for a button that shares the foot of its window with a close button on the right;
// FOOT is centred, for a button that stands alone.
constexpr UIRect FOOT_LEFT{-200.0f, -250.0f, 300.0f, 100.0f};
constexpr UIRect FOOT{0.0f, -250.0f, 300.0f, 100.0f};

}  // namespace

SaveFileExternlManager* SaveFileExternlManagerBuilder::Build(const TitleSceneParts& title) {
    Engine& engine = *title.engine;
    GameObject& canvas = *title.canvas;
    auto* mng = engine.CreateObject("SaveFileExternlManager")->AddComponent<SaveFileExternlManager>();
    mng->m_TitleMng = title.title;
    mng->m_LoadWind = title.loadLoopWind;
    mng->m_ShortMes = title.toast;
    mng->m_MenteLock = title.hikitugiMente;
    mng->m_DataWind = title.dataWind;
    mng->m_GuildSetupWind = title.guildNameWind;
    // One journal is owned by both sides, so what an import writes is what the title's login later
    // reads. With two separate journals the login would not see the pending import held by the
    // other object.
    auto journal = std::make_shared<SaveImportJournal>();
    mng->m_Journal = journal;
    title.title->m_ImportJournal = journal;

    GameObject& data = title.dataWind->GetGameObject();
    // The Image is kept, not the Button, because SaveDataComplete needs it to grey the button
    // after a transfer.
    mng->m_ExportColor =
        HubWindows::Labelled(
            UIBuilder::AddButton(data, "BtnExport", {-250.0f, 0.0f, 400.0f, 120.0f}, mng, "BTN_UploadFile"),
            "引き継ぎ発行")
            ->GetGameObject()
            .GetComponent<Image>();
    mng->m_ImportColor =
        HubWindows::Labelled(
            UIBuilder::AddButton(data, "BtnImport", {250.0f, 0.0f, 400.0f, 120.0f}, mng, "BTN_OpenImport"),
            "引き継ぎ入力")
            ->GetGameObject()
            .GetComponent<Image>();

    // The windows stand over the data menu and under the waiting window, the cover and the toasts.
    std::size_t layer = data.SiblingIndex();
    auto window = [&](const char* name, const char* message) {
        UIWindow* w = HubWindows::MessageWindow(canvas, name, message);
        // The index rises before use, so windows stack in the order they are made. If the data
        // menu is at 5, ExportWind gets 6, ImportWind 7 and ImportWind2 8, which puts the
        // overwrite question above the input window it is opened from. Changing the order of the
        // calls below changes what covers what.
        w->GetGameObject().SetSiblingIndex(++layer);
        return w;
    };

    UIWindow* exportWind = window("ExportWind", "引き継ぎIDとパスワード");
    GameObject& ex = exportWind->GetGameObject();
    mng->m_ExportWind = exportWind;
    mng->m_ExportIDText = UIBuilder::AddText(ex, "IDText", {-100.0f, 50.0f, 500.0f, 80.0f}, "", 40);
    mng->m_ExportPWText = UIBuilder::AddText(ex, "PWText", {-100.0f, -80.0f, 500.0f, 80.0f}, "", 40);
    HubWindows::Labelled(
        UIBuilder::AddButton(ex, "BtnIDCopy", {300.0f, 50.0f, 180.0f, 80.0f}, mng, "BTN_IDCopy"), "コピー");
    HubWindows::Labelled(
        UIBuilder::AddButton(ex, "BtnPWCopy", {300.0f, -80.0f, 180.0f, 80.0f}, mng, "BTN_PWCopy"), "コピー");
    HubWindows::CloseButton(*exportWind, title.audio);

    UIWindow* importWind = window("ImportWind", "引き継ぎIDとパスワードを入力してください");
    GameObject& im = importWind->GetGameObject();
    mng->m_ImportWind = importWind;
    // The button and the text below it share one rectangle: a press opens the keyboard, and the
    // text shows the result. That text is also the input itself, as BTN_LoadSaveFiles reads the ID
    // from it.
    UIBuilder::AddButton(im, "IDField", {0.0f, 50.0f, 700.0f, 90.0f}, mng, "BTN_IDEdit");
    mng->m_ImportIDText = UIBuilder::AddText(im, "IDText", {0.0f, 50.0f, 700.0f, 90.0f}, "", 40);
    UIBuilder::AddButton(im, "PWField", {0.0f, -80.0f, 700.0f, 90.0f}, mng, "BTN_PWEdit");
    mng->m_ImportPWText = UIBuilder::AddText(im, "PWText", {0.0f, -80.0f, 700.0f, 90.0f}, "", 40);
    HubWindows::Labelled(UIBuilder::AddButton(im, "BtnOK", FOOT_LEFT, mng, "BTN_ImpotCheck"), "決定");
    HubWindows::CloseButton(*importWind, title.audio, "閉じる", 200.0f);

    UIWindow* confirm = window("ImportWind2", "この端末のデータは上書きされます。よろしいですか？");
    mng->m_ImportWind2 = confirm;
    // This is the button that starts the download; the one in ImportWind merely leads to this
    // question.
    HubWindows::Labelled(
        UIBuilder::AddButton(confirm->GetGameObject(), "BtnYes", FOOT_LEFT, mng, "BTN_LoadSaveFiles"),
        "はい");
    HubWindows::CloseButton(*confirm, title.audio, "閉じる", 200.0f);

    UIWindow* complete = window("ImportWind3", "データの引き継ぎが完了しました");
    mng->m_ImportWind3 = complete;
    // No close button is added, since the save has been replaced by the time this window opens.
    // Its one button leads to the title's BTN_ResetData, so the old session is not simply
    // continued.
    HubWindows::Labelled(
        UIBuilder::AddButton(complete->GetGameObject(), "BtnOK", FOOT, mng, "BTN_ImportComplete"), "OK");

    UIWindow* limit = window("ImportErrorWind", "このデータはこれ以上引き継げません");
    // Opened when the backend answers the password check with "limit"; nothing has been downloaded
    // or staged by then.
    mng->m_ImportErrorWind = limit;
    HubWindows::CloseButton(*limit, title.audio);

    // "EndWind" is the title's quit window; this one says the import found nothing to bring.
    UIWindow* ended = window("ImportEndWind", "引き継ぎデータを読み込めませんでした");
    mng->m_EndWind = ended;
    HubWindows::CloseButton(*ended, title.audio);

    // The back key manager works from its own references, so they are filled last, when the
    // windows exist, and must name the same windows the component uses.
    TitleBackkeyManager& back = *title.backKey;
    back.m_SaveMng = mng;
    back.m_ExportWind = exportWind;
    back.m_ImportWind = importWind;
    back.m_ImportWind2 = confirm;
    back.m_ImportWind3 = complete;
    back.m_ImportErrorWind = limit;
    return mng;
}

}  // namespace dg
