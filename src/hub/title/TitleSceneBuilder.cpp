/*
 * Assembles the title scene in code and registers it with the engine under its scene name. One
 * pass creates the title's controller, its canvas, windows and back-key component, storing
 * references in their fields and binding buttons to their methods. Creation order matters twice
 * over: a later sibling is drawn over an earlier one, and a button needs the object it acts on to
 * exist already. The finished pieces are then handed to an optional callback, which can extend the
 * scene.
 */
#include "hub/title/TitleSceneBuilder.h"

#include <string>

#include "core/audio/AudioManager.h"
#include "core/helpers/TapEffect.h"
#include "core/settings/GameSettings.h"
#include "core/ui/SceneParts.h"
#include "core/ui/ShortMessage.h"
#include "hub/SceneChange.h"
#include "hub/settings/ConfigWindow.h"
#include "hub/settings/ConfigWindowBuilder.h"
#include "hub/title/TitleBackkeyManager.h"
#include "hub/title/TitleManager.h"
#include "hub/ui/HubWindows.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

constexpr const char* TITLE_MUSIC = "Assets/30_Audio/BGMTitle.mp3";

}  // namespace

// Nothing here calls a method of the manager: it only fills the public fields, which hold the
// scene's objects for the manager's own methods to use. A new scene reference in TitleManager
// therefore has to be assigned in this function as well.
TitleSceneParts TitleSceneBuilder::Build(Engine& engine) {
    GameObject* root = engine.CreateObject("TitleManager");
    auto* mng = root->AddComponent<TitleManager>();
    mng->m_SceneChange = root->AddComponent<SceneChange>();
    // The three values land in std::string members, so the manager has its own copies and does not
    // depend on the settings object afterwards.
    const GameSettings& settings = GameSettings::Shipped().settings;
    mng->m_StorePage = settings.m_StorePage;
    mng->m_SupportAddress = settings.m_SupportAddress;
    mng->m_SocialPage = settings.m_SocialPage;
    mng->m_TapEF = TapEffect::Template();
    // This is a root of its own beside the canvas. Other roots, such as BackKey, are created after
    // it, which is why its index is set again at the end of this function.
    mng->m_SafeTra = engine.CreateObject("SafeArea");

    // Built before any window, because the close buttons, the settings, the back key and the toast
    // all take this pointer.
    AudioManager* audio = SceneParts::BuildAudio(engine, TITLE_MUSIC);
    mng->m_AudioMng = audio;

    GameObject* canvas = UIBuilder::Canvas(engine);
    GameObject* title = UIBuilder::Panel(*canvas, "Title", {0.0f, 550.0f, 1000.0f, 300.0f});
    mng->m_TitleCan = title->AddComponent<CanvasGroup>();
    title->AddComponent<Image>();
    GameObject* chara = UIBuilder::Panel(*canvas, "Char", {0.0f, 0.0f, 1080.0f, 800.0f});
    mng->m_CharCan = chara->AddComponent<CanvasGroup>();
    chara->AddComponent<Image>();

    GameObject* menu = UIBuilder::Panel(*canvas, "Menu", {0.0f, -600.0f, 1080.0f, 300.0f});
    mng->m_MenuCan = menu->AddComponent<CanvasGroup>();
    // Handlers are given as the target component plus the method's name in a string. The compiler
    // does not check that string, so renaming a BTN_ method means changing it here too.
    UIBuilder::AddButton(*menu, "BtnHoten", {-400.0f, 80.0f, 220.0f, 90.0f}, mng, "BTN_Hoten");
    UIBuilder::AddButton(*menu, "BtnMail", {-150.0f, 80.0f, 220.0f, 90.0f}, mng, "BTN_Mail");
    UIBuilder::AddButton(*menu, "BtnTwitter", {100.0f, 80.0f, 220.0f, 90.0f}, mng, "BTN_Twitter");
    GameObject* hikitugi = UIBuilder::Panel(*menu, "Hikitugi", {350.0f, 80.0f, 220.0f, 90.0f});
    GameObject* mente = UIBuilder::Panel(*hikitugi, "HikitugiMente", {0.0f, 0.0f, 220.0f, 90.0f});
    // The data menu behind the save-transfer entry; the transfer and the repair put their buttons in it.
    UIWindow* dataWind = HubWindows::MessageWindow(*canvas, "DataWind", "データ");
    HubWindows::CloseButton(*dataWind, audio);
    // The window is passed by reference, so it has to be built before the button that opens it;
    // the delete and settings entries follow the same order.
    HubWindows::OpenButton(*hikitugi, "BtnData", {0.0f, 0.0f, 220.0f, 90.0f}, "データ", *dataWind);
    mng->m_HikitugiMente = mente;
    // The group sits on the Hikitugi panel, parent of both the mark and the data button, whereas
    // m_HikitugiMente is the mark alone.
    mng->m_HikitugiMenteAlp = hikitugi->AddComponent<CanvasGroup>();
    mente->SetActive(false);

    mng->m_PlayImg =
        &UIBuilder::AddImage(*canvas, "PlayImg", {0.0f, -300.0f, 600.0f, 200.0f})->GetGameObject();
    mng->m_PlayBtn =
        &UIBuilder::AddButton(*canvas, "PlayBtn", {0.0f, -300.0f, 600.0f, 200.0f}, mng, "BTN_Play")
             ->GetGameObject();
    // Image and button are separate objects with the same rectangle, so both have to be switched
    // to show or hide Play.
    mng->m_PlayImg->SetActive(false);
    mng->m_PlayBtn->SetActive(false);
    // Play belongs to the title's screen: drawn under the data menu's windows built before it.
    mng->m_PlayImg->SetSiblingIndex(menu->SiblingIndex() + 1);
    // With Title, Char and Menu at 0, 1 and 2, DataWind starts at 3. The image takes 3 and the
    // button 4, which pushes DataWind to 5. The button stays above its image, and both stay above
    // the menu.
    mng->m_PlayBtn->SetSiblingIndex(menu->SiblingIndex() + 2);
    mng->m_VerText = UIBuilder::AddText(*canvas, "Version", {380.0f, -900.0f, 300.0f, 60.0f}, "", 30);

    // The guild name, asked on the first run.
    UIWindow* guild = HubWindows::MessageWindow(*canvas, "GildSettingWind", "ギルド名を入力してください");
    mng->m_GildSettingWind = guild;
    UIBuilder::AddButton(guild->GetGameObject(), "NameField", {0.0f, 0.0f, 700.0f, 100.0f}, mng,
                         "BTN_NameEdit");
    // Same rectangle as the NameField button and created after it, so the name is drawn on top of
    // the field.
    mng->m_GildNameText =
        UIBuilder::AddText(guild->GetGameObject(), "NameText", {0.0f, 0.0f, 700.0f, 100.0f}, "", 40);
    Button* ok = UIBuilder::AddButton(guild->GetGameObject(), "BtnOK", {0.0f, -250.0f, 300.0f, 100.0f}, mng,
                                      "BTN_NameOK");
    mng->m_GildNameOKCan = ok->GetGameObject().AddComponent<CanvasGroup>();
    // OK starts at half opacity. Only the alpha is set here; BTN_NameOK is already bound to the
    // button.
    mng->m_GildNameOKCan->SetAlpha(0.5f);

    // Deletion of the local data: a confirmation, then the notice that leads to a fresh login.
    UIWindow* deleteComp = HubWindows::MessageWindow(*canvas, "DeleteCompWind", "データを削除しました");
    mng->m_DeleteCompWind = deleteComp;
    UIBuilder::AddButton(deleteComp->GetGameObject(), "BtnOK", {0.0f, -250.0f, 300.0f, 100.0f}, mng,
                         "BTN_ResetData");
    UIWindow* deleteWind = HubWindows::MessageWindow(*canvas, "DeleteWind", "端末のデータを削除しますか？");
    Button* yes = UIBuilder::AddButton(deleteWind->GetGameObject(), "BtnYes",
                                       {-200.0f, -250.0f, 300.0f, 100.0f}, mng, "BTN_DeleteData");
    // Added besides BTN_DeleteData: that method handles the data, this listener swaps the two
    // windows. It holds Refs and tests each Get(), so a window that no longer resolves is skipped.
    yes->OnClick().AddListener([del = Ref<UIWindow>(deleteWind), comp = Ref<UIWindow>(deleteComp)] {
        if (UIWindow* d = del.Get()) {
            d->TurnOff();
        }
        if (UIWindow* c = comp.Get()) {
            c->TurnOn();
        }
    });
    HubWindows::CloseButton(*deleteWind, audio, "閉じる", 200.0f);
    HubWindows::OpenButton(*menu, "BtnDelete", {-400.0f, -60.0f, 220.0f, 90.0f}, "データ削除", *deleteWind);

    // The account windows the start-up can stop at.
    UIWindow* update = HubWindows::MessageWindow(*canvas, "UpdateWindow", "新しいバージョンがあります");
    mng->m_UpdateWindow = update;
    UIBuilder::AddButton(update->GetGameObject(), "BtnUpdate", {0.0f, -250.0f, 300.0f, 100.0f}, mng,
                         "BTN_Update");
    UIWindow* netError = HubWindows::MessageWindow(*canvas, "NetErrorWindow", "通信に失敗しました");
    mng->m_NetErrorWindow = netError;
    UIBuilder::AddButton(netError->GetGameObject(), "BtnRetry", {0.0f, -250.0f, 300.0f, 100.0f}, mng,
                         "BTN_Reload");
    UIWindow* penalty = HubWindows::MessageWindow(*canvas, "PenaltyWind", "このアカウントは停止されています");
    mng->m_PenaltyWind = penalty;
    UIBuilder::AddButton(penalty->GetGameObject(), "BtnMail", {0.0f, -250.0f, 300.0f, 100.0f}, mng,
                         "BTN_Mail2");
    UIWindow* multi = HubWindows::MessageWindow(*canvas, "MultiLoginWind", "他の端末でログインされています");
    mng->m_MultiLoginWind = multi;
    UIBuilder::AddButton(multi->GetGameObject(), "BtnDelete", {0.0f, -250.0f, 300.0f, 100.0f}, mng,
                         "BTN_MultiDeleteData");
    // The four windows before this one get a single action button and no close button, as each
    // marks a point where start-up stops. This one only informs, so it can be closed.
    UIWindow* info = HubWindows::MessageWindow(*canvas, "InfoWind", "お知らせ");
    mng->m_InfoWind = info;
    HubWindows::CloseButton(*info, audio);

    // The settings; the title is the first scene, so it applies the stored image quality.
    const ConfigWindowBuilder::Built config =
        ConfigWindowBuilder::Build(*canvas, audio, /*firstImgSetting=*/true);
    // The builder returns two things: the manager keeps the component, while the open button and
    // the back key take the window.
    mng->m_Conf = config.config;
    HubWindows::OpenButton(*menu, "BtnConfig", {-150.0f, -60.0f, 220.0f, 90.0f}, "設定", *config.window);

    // The quit window of the back key.
    UIWindow* end = HubWindows::MessageWindow(*canvas, "EndWind", "ゲームを終了しますか？");
    GameObject* backRoot = engine.CreateObject("BackKey");
    // Created ahead of its references because the quit button needs it as a target; its fields are
    // filled once the last window exists.
    auto* back = backRoot->AddComponent<TitleBackkeyManager>();
    UIBuilder::AddButton(end->GetGameObject(), "BtnQuit", {-200.0f, -250.0f, 300.0f, 100.0f}, back,
                         "BTN_Quite");
    HubWindows::CloseButton(*end, audio, "閉じる", 200.0f);

    // Waiting: the small window over a request, the animation of the start-up, and the cover.
    UIWindow* loop = UIBuilder::AddWindow(*canvas, "LoadLoopWind", {0.0f, 0.0f, 400.0f, 400.0f});
    mng->m_LoadLoopWind = loop;
    // Placed after the windows so that it hides them while start-up runs. The loading animation
    // comes next and the toast later still, so both show over the black.
    GameObject* cover = UIBuilder::Panel(*canvas, "LoadCover", {0.0f, 0.0f, 1080.0f, 1920.0f});
    cover->AddComponent<Image>()->SetColor(Color::Black());
    mng->m_LoadImage = cover->AddComponent<CanvasGroup>();
    GameObject* loading = UIBuilder::Panel(*canvas, "LoadingLoop", {0.0f, -700.0f, 200.0f, 200.0f});
    mng->m_LoadingLoopWind = loading;

    // A window added to this scene that the back key has to know about must be wired here too.
    back->m_EndWind = end;
    back->m_ConfigWind = config.window;
    back->m_DataInfoWind = dataWind;
    back->m_GuildNameWind = guild;
    back->m_DeleteWind = deleteWind;
    back->m_DeleteCmpWind = deleteComp;
    back->m_LoopLoadWind = loop;
    back->m_LoopImg1 = loading;
    back->m_LoopImg2 = cover;
    back->m_TitleMng = mng;
    back->m_AudioMng = audio;

    mng->m_ShortMes = SceneParts::BuildToast(*canvas, audio);

    TitleSceneParts parts;
    parts.engine = &engine;
    parts.canvas = canvas;
    parts.title = mng;
    parts.backKey = back;
    parts.audio = audio;
    parts.toast = mng->m_ShortMes.Get();
    parts.loadLoopWind = loop;
    parts.guildNameWind = guild;
    parts.dataWind = dataWind;
    parts.hikitugiMente = mente;
    // The tap effects show over every window.
    mng->m_SafeTra->SetSiblingIndex(engine.RootCount() - 1);
    return parts;
}

// Only stores the recipe: Build runs when the engine invokes the registered function, not now. The
// callback is moved into the closure and kept there, so it is available each time the scene is
// built.
void TitleSceneBuilder::Register(Engine& engine, AddOns addOns) {
    engine.Scenes().Register(SCENE_NAME, [addOns = std::move(addOns)](Engine& e) {
        const TitleSceneParts parts = Build(e);
        // The callback is optional. It runs after Build has set the final sibling order, and
        // nothing here restores that order if an add-on changes it.
        if (addOns) {
            addOns(parts);
        }
    });
}

}  // namespace dg
