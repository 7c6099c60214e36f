#include "hub/home/RadySceneBuilder.h"

#include <string>

#include "core/ParameterManager.h"
#include "core/audio/AudioManager.h"
#include "core/helpers/TapEffect.h"
#include "core/settings/GameSettings.h"
#include "core/ui/ImageFilled.h"
#include "core/ui/MultiOutline.h"
#include "core/ui/SceneParts.h"
#include "core/ui/ShortMessage.h"
#include "hub/SceneChange.h"
#include "hub/home/RadyBackkeyManager.h"
#include "hub/home/RadyManager.h"
#include "hub/settings/ConfigWindow.h"
#include "hub/settings/ConfigWindowBuilder.h"
#include "hub/ui/HubWindows.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorControllerRegistry.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

// A modal window with its message, closed by its own button unless `closeLabel` is empty.
UIWindow* MessageWindow(GameObject& parent, const std::string& name, const std::string& message,
                        AudioManager* audio, const char* closeLabel = "OK") {
    UIWindow* window = HubWindows::MessageWindow(parent, name, message);
    if (closeLabel != nullptr) {
        HubWindows::CloseButton(*window, audio, closeLabel);
    }
    return window;
}

// A stamina text with its gauge: the header's, and the one the stamina-empty window repeats.
void StaminaDisplay(GameObject& parent, RadyManager& mng) {
    GameObject* panel = UIBuilder::Panel(parent, "Stamina", {0.0f, 0.0f, 320.0f, 90.0f});
    mng.m_StaminaText.push_back(UIBuilder::AddText(*panel, "Text", {0.0f, 15.0f, 300.0f, 40.0f}, "", 32));
    mng.m_StaminaTimeText.push_back(
        UIBuilder::AddText(*panel, "Time", {0.0f, -30.0f, 300.0f, 30.0f}, "", 26));
    Image* bar = UIBuilder::AddImage(*panel, "Gage", {0.0f, -10.0f, 300.0f, 16.0f}, "ui/stamina_gage");
    mng.m_StaminaGage.push_back(bar->GetGameObject().AddComponent<ImageFilled>());
}

void BuildHeader(GameObject& canvas, RadyManager& mng) {
    GameObject* header = UIBuilder::Panel(canvas, "Header", {0.0f, 860.0f, 1080.0f, 200.0f});
    mng.m_NameText = UIBuilder::AddText(*header, "Name", {-300.0f, 50.0f, 440.0f, 50.0f}, "", 36);
    GameObject* rank = UIBuilder::Panel(*header, "Rank", {-300.0f, -30.0f, 440.0f, 90.0f});
    mng.m_RankText = UIBuilder::AddText(*rank, "Text", {-160.0f, 0.0f, 100.0f, 50.0f}, "", 36);
    mng.m_RankExp = UIBuilder::AddText(*rank, "Exp", {60.0f, 15.0f, 300.0f, 36.0f}, "", 26);
    mng.m_RankGage = UIBuilder::AddGauge(*rank, "Gage", {60.0f, -20.0f, 300.0f, 14.0f}, 0.0f);
    GameObject* jem = UIBuilder::Panel(*header, "Jem", {120.0f, 50.0f, 220.0f, 50.0f});
    mng.m_JemCoinText.push_back(UIBuilder::AddText(*jem, "Text", {20.0f, 0.0f, 180.0f, 50.0f}, "", 32));
    GameObject* gold = UIBuilder::Panel(*header, "Gold", {380.0f, 50.0f, 260.0f, 50.0f});
    mng.m_GoldText.push_back(UIBuilder::AddText(*gold, "Text", {20.0f, 0.0f, 220.0f, 50.0f}, "", 32));
    GameObject* stamina = UIBuilder::Panel(*header, "StaminaArea", {250.0f, -40.0f, 320.0f, 90.0f});
    StaminaDisplay(*stamina, mng);
}

struct HomeWindows {
    UIWindow* config = nullptr;
    UIWindow* end = nullptr;
};

HomeWindows BuildWindows(GameObject& canvas, RadyManager& mng, RadyBackkeyManager& backKey,
                         AudioManager* audio) {
    GameObject* windows = UIBuilder::Panel(canvas, "HomeWindows", {0.0f, 0.0f, 1080.0f, 1920.0f});

    // The party needs all four places before a dungeon.
    mng.m_PartyErrorWind =
        MessageWindow(*windows, "PartyErrorWind", "パーティーメンバーが足りません！", audio);

    // Stamina: not enough for the dungeon (the gem refill is offered), the gem refill's question, done.
    UIWindow* empty = MessageWindow(*windows, "StaminaEmptyWind", "スタミナが足りません！", audio, "閉じる");
    mng.m_StaminaEmptyWind = empty;
    GameObject* emptyStamina =
        UIBuilder::Panel(empty->GetGameObject(), "StaminaArea", {0.0f, 0.0f, 320.0f, 90.0f});
    StaminaDisplay(*emptyStamina, mng);
    UIWindow* jemCheck = MessageWindow(*windows, "StaminaJemCheckWind",
                                       "ジェムコイン1枚で\nスタミナを全回復しますか？", audio, "いいえ");
    mng.m_StaminaJemCheckWind = jemCheck;
    GameObject* jemArea = UIBuilder::Panel(jemCheck->GetGameObject(), "Jem", {0.0f, -60.0f, 300.0f, 50.0f});
    mng.m_JemCoinText.push_back(UIBuilder::AddText(*jemArea, "Text", {0.0f, 0.0f, 300.0f, 50.0f}, "", 32));
    UIBuilder::AddButton(jemCheck->GetGameObject(), "YesBtn", {-200.0f, -150.0f, 300.0f, 100.0f}, &mng,
                         "BTN_StaminaJem");
    // The gem refill and, beside it, the advertisement's, over the close button.
    Button* toJem = UIBuilder::AddButton(empty->GetGameObject(), "JemBtn", {-210.0f, -120.0f, 400.0f, 100.0f},
                                         "ジェムで回復");
    HubWindows::OpensOnPress(*toJem, *jemCheck);
    mng.m_StaminaMaxWind = MessageWindow(*windows, "StaminaMaxWind", "スタミナが全回復しました！", audio);

    // Information; the second one sits in a holder the day check hides for good once its day is over.
    mng.m_InformationWind = MessageWindow(*windows, "InformationWind", "お知らせ", audio);
    GameObject* info2Holder = UIBuilder::Panel(*windows, "InformationWind2", HubWindows::WINDOW_RECT);
    UIWindow* info2Body = MessageWindow(*info2Holder, "Body", "お知らせ", audio);
    auto* info2 = info2Holder->AddComponent<UIWindow>();
    info2->SetTarget(&info2Body->GetGameObject());
    mng.m_InformationWind2 = info2;

    // The box-full notices must be answered; their buttons open the boxes in their box-full modes.
    mng.m_CharBoxFullWind =
        MessageWindow(*windows, "CharBoxFullWind", "キャラクターBOXが一杯です！", audio, nullptr);
    mng.m_WeponBoxFullWind =
        MessageWindow(*windows, "WeponBoxFullWind", "武器BOXが一杯です！", audio, nullptr);
    mng.m_ItemBoxFullWind =
        MessageWindow(*windows, "ItemBoxFullWind", "アイテムBOXが一杯です！", audio, nullptr);

    // The store review, offered once; its answers belong to the review prompt.
    mng.m_ReviewWind = MessageWindow(*windows, "ReviewWind", "ゲームを評価してください！", audio, nullptr);

    // The day check's windows.
    UIWindow* storage = MessageWindow(
        *windows, "StorageErrorWind",
        "端末の空き容量が少なくなっています。\nデータが保存できなくなる恐れがあります。", audio, "閉じる");
    Button* none = UIBuilder::AddButton(storage->GetGameObject(), "NoneBtn", {0.0f, -120.0f, 500.0f, 100.0f},
                                        &mng, "BTN_StorageNone");
    HubWindows::ClosesOnPress(*none, *storage);
    mng.m_StorageErrorWind = storage;

    UIWindow* reward = MessageWindow(*windows, "RankingRewardWind", "ランキング報酬", audio, nullptr);
    mng.m_RankingNumText =
        UIBuilder::AddText(reward->GetGameObject(), "RankText", {0.0f, 20.0f, 600.0f, 80.0f}, "", 60);
    mng.m_RankingRewardNumText =
        UIBuilder::AddText(reward->GetGameObject(), "RewardText", {60.0f, -80.0f, 300.0f, 60.0f}, "", 44);
    mng.m_MaskeiSpr = "ui/jem";
    UIBuilder::AddImage(reward->GetGameObject(), "Jem", {-120.0f, -80.0f, 80.0f, 80.0f}, mng.m_MaskeiSpr);
    UIBuilder::AddButton(reward->GetGameObject(), "CloseBtn", {0.0f, -250.0f, 300.0f, 100.0f}, &mng,
                         "BTN_RewardClose");
    mng.m_RankingRewardWind = reward;

    UIWindow* penalty =
        MessageWindow(*windows, "PenaltyWind", "このアカウントは停止されています", audio, nullptr);
    UIBuilder::AddButton(penalty->GetGameObject(), "MailBtn", {0.0f, -250.0f, 400.0f, 100.0f}, &mng,
                         "BTN_Mail");
    mng.m_PenaltyWind = penalty;

    UIWindow* error = MessageWindow(*windows, "LoadingErrorWind",
                                    "通信エラーが発生しました\nタイトルに戻ります", audio, nullptr);
    UIBuilder::AddButton(error->GetGameObject(), "TitleBtn", {0.0f, -250.0f, 300.0f, 100.0f}, &mng,
                         "PUB_Title");
    mng.m_LoadingLoopErrorWind = error;

    mng.m_LoadingLoopEasyWind =
        UIBuilder::AddWindow(*windows, "LoadingLoopEasyWind", {0.0f, 0.0f, 400.0f, 300.0f});

    // The title applied the stored image quality when the game started.
    ConfigWindowBuilder::Built settings =
        ConfigWindowBuilder::Build(*windows, audio, /*firstImgSetting=*/false);
    mng.m_Conf = settings.config;

    // The quit window; its "はい" is the back key's, which offers it.
    UIWindow* end = HubWindows::MessageWindow(*windows, "EndWind", "ゲームを終了しますか？");
    UIBuilder::AddButton(end->GetGameObject(), "BtnQuit", {-200.0f, -250.0f, 300.0f, 100.0f}, &backKey,
                         "BTN_Quite");
    HubWindows::CloseButton(*end, audio, "いいえ", 200.0f);
    return {settings.window, end};
}

// The four member cards (place 0 on the left), the figures standing above them, the fade laid over the
// figures while the slot changes, and the two slot arrows.
void BuildParty(GameObject& party, RadyManager& mng) {
    constexpr float CARD_WIDTH = 250.0f;
    for (int p = 0; p < RadyManager::PARTY_PLACES; ++p) {
        const float x = (static_cast<float>(p) - 1.5f) * (CARD_WIDTH + 10.0f);
        const std::string n = std::to_string(p);
        GameObject* figure = UIBuilder::Panel(party, "Figure" + n, {x, 150.0f, 200.0f, 200.0f});
        GameObject* body = UIBuilder::Panel(*figure, "Anim", {0.0f, 0.0f, 200.0f, 200.0f});
        body->AddComponent<SpriteRenderer>();
        mng.m_PartyAnim[static_cast<std::size_t>(p)] = body->AddComponent<Animator>();
        figure->SetActive(false);

        Button* card = UIBuilder::AddButton(party, "Card" + n, {x, -150.0f, CARD_WIDTH, 300.0f}, &mng,
                                            "BTN_PartyEdit", p);
        GameObject& c = card->GetGameObject();
        ST_PARTY_UI& ui = mng.m_PartyUI[static_cast<std::size_t>(p)];
        ui.Mat = UIBuilder::AddImage(c, "Mat", {0.0f, 0.0f, CARD_WIDTH, 300.0f});
        ui.Icon = UIBuilder::AddImage(c, "Icon", {0.0f, 0.0f, 250.0f, 250.0f});
        ui.Wepon = UIBuilder::AddImage(c, "Wepon", {-95.0f, 120.0f, 50.0f, 50.0f});
        Text* rare = UIBuilder::AddText(c, "Rare", {80.0f, 120.0f, 80.0f, 40.0f}, "", 30);
        ui.Rare = rare;
        auto* outline = rare->GetGameObject().AddComponent<MultiOutline>();
        outline->_amount = 8;
        outline->_offset = 2.0f;
        ui.m_Outline = outline;
        ui.Name = UIBuilder::AddText(c, "Name", {0.0f, -100.0f, CARD_WIDTH, 36.0f}, "", 26);
        ui.LV = UIBuilder::AddText(c, "LV", {-60.0f, -135.0f, 120.0f, 30.0f}, "", 24);
        ui.LUC = UIBuilder::AddText(c, "LUC", {70.0f, -135.0f, 100.0f, 30.0f}, "", 24);
    }
    GameObject* fade = UIBuilder::Panel(party, "Fade", {0.0f, 150.0f, 1080.0f, 260.0f});
    auto* sprite = fade->AddComponent<SpriteRenderer>();
    sprite->SetSpriteKey("ui/party_fade");
    sprite->SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f});
    mng.m_PatyFade = sprite;
    UIBuilder::AddButton(party, "LeftBtn", {-480.0f, 320.0f, 100.0f, 100.0f}, &mng, "BTN_LeftAndRight", 1);
    UIBuilder::AddButton(party, "RightBtn", {480.0f, 320.0f, 100.0f, 100.0f}, &mng, "BTN_LeftAndRight", 0);
}

// The party label and the menu; returns the settings button, which opens a window built later.
Button* BuildMenu(GameObject& canvas, RadyManager& mng) {
    GameObject* party = UIBuilder::Panel(canvas, "Party", {0.0f, 300.0f, 1080.0f, 700.0f});
    mng.m_PartySlotText = UIBuilder::AddText(*party, "SlotText", {0.0f, 320.0f, 400.0f, 50.0f}, "", 36);
    BuildParty(*party, mng);

    // The menu's buttons stand in rows that do not overlap (the other builders add theirs): the settings
    // and the community link at the top, then the gacha, the dungeon and the shop, the three boxes and
    // the alchemy, and last the quests, the encyclopedia and the help pages.
    GameObject* menu = UIBuilder::Panel(canvas, "Menu", {0.0f, -600.0f, 1080.0f, 500.0f});
    mng.m_MenuParts =
        &UIBuilder::AddImage(*menu, "MenuParts", {0.0f, 200.0f, 120.0f, 120.0f}, "ui/menu_parts")
             ->GetGameObject();
    GameObject* replay = UIBuilder::Panel(*menu, "RePlayBtn", {350.0f, 200.0f, 300.0f, 100.0f});
    replay->AddComponent<Image>()->SetSpriteKey("ui/replay");
    replay->SetActive(false);
    mng.m_RePlayBtn = replay;
    UIBuilder::AddButton(*menu, "DungeonBtn", {0.0f, 50.0f, 500.0f, 160.0f}, &mng, "BTN_Dungeon");
    // The gacha's button; the gacha window, built later, listens to it. It stands where the first-play
    // talk's gacha spotlight lets a press through.
    UIBuilder::AddButton(*menu, "GatyaBtn", {-390.0f, 50.0f, 220.0f, 160.0f}, "ガチャ");
    UIBuilder::AddButton(*menu, "DiscordBtn", {-170.0f, 200.0f, 200.0f, 100.0f}, &mng, "BTN_Discord");
    return UIBuilder::AddButton(*menu, "ConfigBtn", {-400.0f, 200.0f, 200.0f, 100.0f}, "設定");
}

}  // namespace

RadySceneBuilder::Built RadySceneBuilder::Build(Engine& engine) {
    GameObject* root = engine.CreateObject("RadyManager");
    auto* mng = root->AddComponent<RadyManager>();
    auto* backKey = root->AddComponent<RadyBackkeyManager>();
    backKey->m_RadyMng = mng;
    mng->m_SceneChange = root->AddComponent<SceneChange>();
    const GameSettings& settings = GameSettings::Shipped().settings;
    mng->m_SupportAddress = settings.m_SupportAddress;
    mng->m_GroupChatPage = settings.m_GroupChatPage;
    AudioManager* audio = SceneParts::BuildAudio(engine, MUSIC_KEY);
    mng->m_AudioMng = audio;
    mng->m_PrmMngObj = [](GameObject& object) {
        object.SetName("ParameterManager");
        object.AddComponent<ParameterManager>();
    };
    mng->m_TapEF = TapEffect::Template();
    mng->m_SafeTra = engine.CreateObject("SafeArea");

    // The members' figures play the controllers their master rows name; loaded once per process.
    AnimatorControllerRegistry& controllers = engine.Animators().Controllers();
    if (controllers.Count() == 0) {
        controllers.LoadFolder(AnimatorControllerRegistry::DefaultFolder());
    }

    GameObject* canvas = UIBuilder::Canvas(engine);
    BuildHeader(*canvas, *mng);
    Button* configButton = BuildMenu(*canvas, *mng);
    // The other subsystems' windows stand between the hub's own screen and its modal windows.
    GameObject* others = UIBuilder::Panel(*canvas, "Windows", {0.0f, 0.0f, 1080.0f, 1920.0f});
    HomeWindows windows = BuildWindows(*canvas, *mng, *backKey, audio);
    HubWindows::OpensOnPress(*configButton, *windows.config);

    // The loading cover and the waiting animation over everything, then the toast line.
    GameObject* cover = UIBuilder::Panel(*canvas, "LoadCover", {0.0f, 0.0f, 1080.0f, 1920.0f});
    cover->AddComponent<Image>()->SetColor(Color::Black());
    mng->m_LoadImage = cover->AddComponent<CanvasGroup>();
    GameObject* loop = UIBuilder::Panel(*canvas, "LoadingLoop", {0.0f, -700.0f, 200.0f, 200.0f});
    loop->AddComponent<Image>()->SetSpriteKey("ui/loading");
    mng->m_LoadingLoopWind = loop;
    mng->m_ShortMes = SceneParts::BuildToast(*canvas, audio);

    // The back key's view of the home's own windows.
    backKey->m_NetworkErrorWind = mng->m_LoadingLoopErrorWind;
    backKey->m_LoopImg1 = loop;
    backKey->m_LoopImg2 = cover;
    backKey->m_LoopWind = mng->m_LoadingLoopEasyWind;
    backKey->m_StaminaMaxWind = mng->m_StaminaMaxWind;
    backKey->m_EmptyWind = mng->m_StaminaEmptyWind;
    backKey->m_PartyErrorWind = mng->m_PartyErrorWind;
    backKey->m_InfoWind = mng->m_InformationWind;
    backKey->m_ReviewWind = mng->m_ReviewWind;
    backKey->m_CharFullWind = mng->m_CharBoxFullWind;
    backKey->m_WeponFullWind = mng->m_WeponBoxFullWind;
    backKey->m_ItemFullWind = mng->m_ItemBoxFullWind;
    backKey->m_ConfigWind = windows.config;
    backKey->m_EndWind = windows.end;
    // The tap effects show over every window.
    mng->m_SafeTra->SetSiblingIndex(engine.RootCount() - 1);
    return {mng, backKey, others};
}

}  // namespace dg
