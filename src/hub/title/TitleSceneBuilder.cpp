#include "hub/title/TitleSceneBuilder.h"

#include <string>

#include "core/audio/AudioManager.h"
#include "core/settings/GameSettings.h"
#include "core/ui/SceneParts.h"
#include "core/ui/ShortMessage.h"
#include "hub/SceneChange.h"
#include "hub/title/TitleBackkeyManager.h"
#include "hub/title/TitleManager.h"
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
constexpr double TAP_EFFECT_SECONDS = 0.5;

// A window with a message and the buttons the scene gives it.
UIWindow* Window(GameObject& canvas, const std::string& name, const std::string& message) {
    UIWindow* window = UIBuilder::AddWindow(canvas, name, {0.0f, 0.0f, 900.0f, 700.0f});
    window->GetGameObject().AddComponent<Image>();
    UIBuilder::AddText(window->GetGameObject(), "Message", {0.0f, 150.0f, 800.0f, 300.0f}, message, 36);
    return window;
}

// A button that closes its window with the close sound.
void CloseButton(UIWindow& window, AudioManager* audio, float x = 0.0f) {
    Button* close =
        UIBuilder::AddButton(window.GetGameObject(), "BtnClose", {x, -250.0f, 300.0f, 100.0f}, "閉じる");
    close->OnClick().AddListener([w = Ref<UIWindow>(&window), a = Ref<AudioManager>(audio)] {
        if (UIWindow* win = w.Get()) {
            win->TurnOff();
        }
        if (AudioManager* am = a.Get()) {
            am->BTN_Close();
        }
    });
}

// A button that opens another window.
void OpenButton(GameObject& parent, const std::string& name, UIRect rect, const std::string& label,
                UIWindow& target) {
    Button* open = UIBuilder::AddButton(parent, name, rect, label);
    open->OnClick().AddListener([w = Ref<UIWindow>(&target)] {
        if (UIWindow* win = w.Get()) {
            win->TurnOn();
        }
    });
}

// The ripple a touch leaves: shown a moment, then gone.
void TapEffect(GameObject& root) {
    root.SetName("TapEF");
    root.AddComponent<Image>();
    Engine& engine = root.GetEngine();
    engine.GetScheduler().Schedule(&root, TAP_EFFECT_SECONDS, Clock::Real,
                                   [&engine, self = Ref<GameObject>(&root)] {
                                       if (GameObject* o = self.Get()) {
                                           engine.Destroy(o);
                                       }
                                   });
}

}  // namespace

void TitleSceneBuilder::Build(Engine& engine) {
    GameObject* root = engine.CreateObject("TitleManager");
    auto* mng = root->AddComponent<TitleManager>();
    mng->m_SceneChange = root->AddComponent<SceneChange>();
    const GameSettings& settings = GameSettings::Shipped().settings;
    mng->m_StorePage = settings.m_StorePage;
    mng->m_SupportAddress = settings.m_SupportAddress;
    mng->m_SocialPage = settings.m_SocialPage;
    mng->m_TapEF = TapEffect;
    mng->m_SafeTra = engine.CreateObject("SafeArea");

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
    UIBuilder::AddButton(*menu, "BtnHoten", {-400.0f, 80.0f, 220.0f, 90.0f}, mng, "BTN_Hoten");
    UIBuilder::AddButton(*menu, "BtnMail", {-150.0f, 80.0f, 220.0f, 90.0f}, mng, "BTN_Mail");
    UIBuilder::AddButton(*menu, "BtnTwitter", {100.0f, 80.0f, 220.0f, 90.0f}, mng, "BTN_Twitter");
    GameObject* hikitugi = UIBuilder::Panel(*menu, "Hikitugi", {350.0f, 80.0f, 220.0f, 90.0f});
    GameObject* mente = UIBuilder::Panel(*hikitugi, "HikitugiMente", {0.0f, 0.0f, 220.0f, 90.0f});
    mng->m_HikitugiMente = mente;
    mng->m_HikitugiMenteAlp = hikitugi->AddComponent<CanvasGroup>();
    mente->SetActive(false);

    mng->m_PlayImg =
        &UIBuilder::AddImage(*canvas, "PlayImg", {0.0f, -300.0f, 600.0f, 200.0f})->GetGameObject();
    mng->m_PlayBtn =
        &UIBuilder::AddButton(*canvas, "PlayBtn", {0.0f, -300.0f, 600.0f, 200.0f}, mng, "BTN_Play")
             ->GetGameObject();
    mng->m_PlayImg->SetActive(false);
    mng->m_PlayBtn->SetActive(false);
    mng->m_VerText = UIBuilder::AddText(*canvas, "Version", {380.0f, -900.0f, 300.0f, 60.0f}, "", 30);

    // The guild name, asked on the first run.
    UIWindow* guild = Window(*canvas, "GildSettingWind", "ギルド名を入力してください");
    mng->m_GildSettingWind = guild;
    UIBuilder::AddButton(guild->GetGameObject(), "NameField", {0.0f, 0.0f, 700.0f, 100.0f}, mng,
                         "BTN_NameEdit");
    mng->m_GildNameText =
        UIBuilder::AddText(guild->GetGameObject(), "NameText", {0.0f, 0.0f, 700.0f, 100.0f}, "", 40);
    Button* ok = UIBuilder::AddButton(guild->GetGameObject(), "BtnOK", {0.0f, -250.0f, 300.0f, 100.0f}, mng,
                                      "BTN_NameOK");
    mng->m_GildNameOKCan = ok->GetGameObject().AddComponent<CanvasGroup>();
    mng->m_GildNameOKCan->SetAlpha(0.5f);

    // Deletion of the local data: a confirmation, then the notice that leads to a fresh login.
    UIWindow* deleteComp = Window(*canvas, "DeleteCompWind", "データを削除しました");
    mng->m_DeleteCompWind = deleteComp;
    UIBuilder::AddButton(deleteComp->GetGameObject(), "BtnOK", {0.0f, -250.0f, 300.0f, 100.0f}, mng,
                         "BTN_ResetData");
    UIWindow* deleteWind = Window(*canvas, "DeleteWind", "端末のデータを削除しますか？");
    Button* yes = UIBuilder::AddButton(deleteWind->GetGameObject(), "BtnYes",
                                       {-200.0f, -250.0f, 300.0f, 100.0f}, mng, "BTN_DeleteData");
    yes->OnClick().AddListener([del = Ref<UIWindow>(deleteWind), comp = Ref<UIWindow>(deleteComp)] {
        if (UIWindow* d = del.Get()) {
            d->TurnOff();
        }
        if (UIWindow* c = comp.Get()) {
            c->TurnOn();
        }
    });
    CloseButton(*deleteWind, audio, 200.0f);
    OpenButton(*menu, "BtnDelete", {-400.0f, -60.0f, 220.0f, 90.0f}, "データ削除", *deleteWind);

    // The account windows the start-up can stop at.
    UIWindow* update = Window(*canvas, "UpdateWindow", "新しいバージョンがあります");
    mng->m_UpdateWindow = update;
    UIBuilder::AddButton(update->GetGameObject(), "BtnUpdate", {0.0f, -250.0f, 300.0f, 100.0f}, mng,
                         "BTN_Update");
    UIWindow* netError = Window(*canvas, "NetErrorWindow", "通信に失敗しました");
    mng->m_NetErrorWindow = netError;
    UIBuilder::AddButton(netError->GetGameObject(), "BtnRetry", {0.0f, -250.0f, 300.0f, 100.0f}, mng,
                         "BTN_Reload");
    UIWindow* penalty = Window(*canvas, "PenaltyWind", "このアカウントは停止されています");
    mng->m_PenaltyWind = penalty;
    UIBuilder::AddButton(penalty->GetGameObject(), "BtnMail", {0.0f, -250.0f, 300.0f, 100.0f}, mng,
                         "BTN_Mail2");
    UIWindow* multi = Window(*canvas, "MultiLoginWind", "他の端末でログインされています");
    mng->m_MultiLoginWind = multi;
    UIBuilder::AddButton(multi->GetGameObject(), "BtnDelete", {0.0f, -250.0f, 300.0f, 100.0f}, mng,
                         "BTN_MultiDeleteData");
    UIWindow* info = Window(*canvas, "InfoWind", "お知らせ");
    mng->m_InfoWind = info;
    CloseButton(*info, audio);

    // The quit window of the back key.
    UIWindow* end = Window(*canvas, "EndWind", "ゲームを終了しますか？");
    GameObject* backRoot = engine.CreateObject("BackKey");
    auto* back = backRoot->AddComponent<TitleBackkeyManager>();
    UIBuilder::AddButton(end->GetGameObject(), "BtnQuit", {-200.0f, -250.0f, 300.0f, 100.0f}, back,
                         "BTN_Quite");
    CloseButton(*end, audio, 200.0f);

    // Waiting: the small window over a request, the animation of the start-up, and the cover.
    UIWindow* loop = UIBuilder::AddWindow(*canvas, "LoadLoopWind", {0.0f, 0.0f, 400.0f, 400.0f});
    mng->m_LoadLoopWind = loop;
    GameObject* cover = UIBuilder::Panel(*canvas, "LoadCover", {0.0f, 0.0f, 1080.0f, 1920.0f});
    cover->AddComponent<Image>()->SetColor(Color::Black());
    mng->m_LoadImage = cover->AddComponent<CanvasGroup>();
    GameObject* loading = UIBuilder::Panel(*canvas, "LoadingLoop", {0.0f, -700.0f, 200.0f, 200.0f});
    mng->m_LoadingLoopWind = loading;

    back->m_EndWind = end;
    back->m_GuildNameWind = guild;
    back->m_DeleteWind = deleteWind;
    back->m_DeleteCmpWind = deleteComp;
    back->m_LoopLoadWind = loop;
    back->m_LoopImg1 = loading;
    back->m_LoopImg2 = cover;
    back->m_TitleMng = mng;
    back->m_AudioMng = audio;

    mng->m_ShortMes = SceneParts::BuildToast(*canvas, audio);
}

void TitleSceneBuilder::Register(Engine& engine) {
    engine.Scenes().Register(SCENE_NAME, [](Engine& e) { Build(e); });
}

}  // namespace dg
