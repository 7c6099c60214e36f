/*
 * Builds the battle's pause and retire controls, result screen, doubling offer, game-over screen,
 * tutorial and back-key handling in code, and stores the widgets in the battle manager's fields.
 * Build runs the parts in order and wires the back key last, because that step copies references
 * the earlier ones have filled in. Buttons reach the manager either by handler name, which must
 * match a registered one, or through listeners that hold weak references. The pause window, the
 * header and the loading cover are expected from earlier set-up, and what depends on them is left
 * out when they are missing.
 */
#include "battle/ending/BattleEndScreens.h"

#include <string>

#include "battle/controller/GameBackkeyManager.h"
#include "battle/controller/GameTutorial.h"
#include "battle/controller/MainGameManager.h"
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

// The game-over title, one text per letter so that they can drop in one after another.
constexpr const char* GAME_OVER_LETTERS[] = {"ゲ", "ー", "ム", "オ", "ー", "バ", "ー"};

// The handler is passed as a string, so a misspelt name is not caught by the compiler. The label
// is a child named "Text", and BuildResult finds it by that name.
Button* LabelledButton(GameObject& parent, const char* name, UIRect rect, Component* target,
                       const char* handler, const char* label, int argument = 0) {
    Button* b = UIBuilder::AddButton(parent, name, rect, target, handler, argument);
    UIBuilder::AddText(b->GetGameObject(), "Text", {0.0f, 0.0f, rect.width, rect.height}, label, 36);
    return b;
}

// A line of the result or game-over screen: a group to fade in and its text.
CanvasGroup* Line(GameObject& parent, const char* name, UIRect rect, Ref<Text>& text) {
    // The text is a child of the group's object, so one alpha fades the whole line. It starts
    // empty and is handed back through the reference, while the group is the return value.
    GameObject* o = UIBuilder::Panel(parent, name, rect);
    auto* group = o->AddComponent<CanvasGroup>();
    text = UIBuilder::AddText(*o, "Text", {0.0f, 0.0f, rect.width, rect.height}, "", 36);
    return group;
}

// Fills an object supplied by the caller instead of making one. The manager keeps this function in
// m_DropResult as the recipe for a loot slot, with the item's picture in the child "Pic".
void ResultSlot(GameObject& root) {
    UIBuilder::Place(root, {0.0f, 0.0f, 220.0f, 220.0f});
    root.AddComponent<Image>();
    UIBuilder::AddImage(root, "Pic", {0.0f, 0.0f, 160.0f, 160.0f});
}

void BuildControls(GameObject& canvas, MainGameManager& mng) {
    // Without a header the battle gets neither the pause nor the speed button; the windows below
    // are still built.
    if (GameObject* header = canvas.FindChild("Header")) {
        LabelledButton(*header, "PauseBtn", {450.0f, -40.0f, 120.0f, 60.0f}, &mng, "BTN_Pose", "II");
        LabelledButton(*header, "SpeedBtn", {330.0f, 40.0f, 120.0f, 60.0f}, &mng, "BTN_GameSpeed", "速度");
    }
    UIWindow* retia = UIBuilder::AddWindow(canvas, "RetiaWind", {0.0f, 0.0f, 800.0f, 500.0f});
    mng.m_RetiaWind = retia;
    UIBuilder::AddText(retia->GetGameObject(), "Mes", {0.0f, 100.0f, 700.0f, 120.0f}, "リタイアしますか？",
                       40);
    // Yes ends the run through BTN_GameEnd, which closes this window and the pause window itself,
    // so no closing listener is needed here.
    LabelledButton(retia->GetGameObject(), "YesBtn", {-180.0f, -120.0f, 300.0f, 100.0f}, &mng, "BTN_GameEnd",
                   "はい");
    Button* no =
        UIBuilder::AddButton(retia->GetGameObject(), "NoBtn", {180.0f, -120.0f, 300.0f, 100.0f}, "いいえ");
    // The listeners keep a Ref, not the raw pointer, so a press after the window is gone does
    // nothing.
    Ref<UIWindow> retiaRef = retia;
    no->OnClick().AddListener([retiaRef] {
        if (UIWindow* w = retiaRef.Get()) {
            w->TurnOff();
        }
    });
    // The pause window must be in the manager before this runs, or the resume and retire buttons
    // are not made.
    if (UIWindow* pose = mng.m_PoseWind.Get()) {
        GameObject& p = pose->GetGameObject();
        LabelledButton(p, "PlayBtn", {0.0f, 100.0f, 400.0f, 100.0f}, &mng, "BTN_Play", "再開");
        Button* toRetia = UIBuilder::AddButton(p, "RetiaBtn", {0.0f, -100.0f, 400.0f, 100.0f}, "リタイア");
        // Opens the question without closing the pause window or touching the clock, so answering
        // no leads back to a battle that is still paused.
        toRetia->OnClick().AddListener([retiaRef] {
            if (UIWindow* w = retiaRef.Get()) {
                w->TurnOn();
            }
        });
    }
}

// Fills the manager's result fields and returns the button that starts the advertisement, so that
// the caller can bind it.
Button* BuildResult(Engine& engine, GameObject& canvas, MainGameManager& mng) {
    GameObject* wind = UIBuilder::Panel(canvas, "ClearWind", {0.0f, 0.0f, 1080.0f, 1920.0f});
    mng.m_ClearWind = wind;
    mng.m_GameClearWind = wind->AddComponent<Image>();
    GameObject* up = UIBuilder::Panel(*wind, "UpLabel", {0.0f, 700.0f, 1080.0f, 80.0f});
    mng.m_ClearUpLabelRecTra = up;
    mng.m_ClearUpLabel = UIBuilder::AddGauge(*up, "Bar", {0.0f, 0.0f, 1080.0f, 80.0f}, 0.0f);
    GameObject* down = UIBuilder::Panel(*wind, "DownLabel", {0.0f, 700.0f, 1080.0f, 80.0f});
    mng.m_ClearDownLabelRecTra = down;
    mng.m_ClearDownLabel = UIBuilder::AddGauge(*down, "Bar", {0.0f, 0.0f, 1080.0f, 80.0f}, 0.0f);
    mng.m_ClearLabelText = UIBuilder::AddText(*wind, "ClearLabel", {0.0f, 700.0f, 1000.0f, 100.0f}, "", 56);

    GameObject* panel = UIBuilder::Panel(*wind, "ResultPanel", {0.0f, 0.0f, 1000.0f, 1100.0f});
    mng.m_ResultPanel = panel;
    mng.m_ResultRankGageCan = Line(*panel, "RankGage", {0.0f, 450.0f, 900.0f, 60.0f}, mng.m_ResultRankText);
    if (CanvasGroup* g = mng.m_ResultRankGageCan.Get()) {
        // Made a child of the line's group, so the gauge fades in together with the rank text.
        mng.m_ResultRankGage =
            UIBuilder::AddGauge(g->GetGameObject(), "Gage", {100.0f, 0.0f, 600.0f, 30.0f}, 0.0f);
    }
    mng.m_ResultRankPointAlp =
        Line(*panel, "RankPoint", {0.0f, 380.0f, 900.0f, 60.0f}, mng.m_ResultRankPointText);
    mng.m_ResultGoldAlp = Line(*panel, "Gold", {0.0f, 310.0f, 900.0f, 60.0f}, mng.m_ResultGoldText);
    mng.m_DropResultTra = UIBuilder::Panel(*panel, "Slots", {0.0f, 0.0f, 900.0f, 500.0f});
    GameObject* bonus = UIBuilder::Panel(*panel, "Bonus", {0.0f, -380.0f, 900.0f, 240.0f});
    // The rows stand 220 apart from -330, so four of them sit at -330, -110, 110 and 330, centred
    // in the panel. The three arrays filled beside m_Bonus must be at least as long as it.
    for (std::size_t k = 0; k < mng.m_Bonus.size(); ++k) {
        const float x = -330.0f + 220.0f * static_cast<float>(k);
        GameObject* row = UIBuilder::Panel(*bonus, "Row" + std::to_string(k), {x, 0.0f, 200.0f, 240.0f});
        // Rows start hidden, so one that gets no bonus stays out of sight.
        row->SetActive(false);
        mng.m_Bonus[k] = row;
        mng.m_BonusCharImgs[k] = UIBuilder::AddImage(*row, "Char", {0.0f, 60.0f, 120.0f, 120.0f});
        mng.m_BonusChestImgs[k] = UIBuilder::AddImage(*row, "Loot", {0.0f, -60.0f, 120.0f, 120.0f});
        mng.m_BonusLucs[k] = UIBuilder::AddText(*row, "Luc", {0.0f, -110.0f, 200.0f, 30.0f}, "", 24);
    }
    Button* b1 =
        LabelledButton(*wind, "ResultBtn", {-250.0f, -750.0f, 400.0f, 120.0f}, &mng, "BTN_Chest", "次へ");
    mng.m_ResultBtn = &b1->GetGameObject();
    // Neither lookup is checked for null: this relies on LabelledButton having added a child named
    // "Text" with a Text component.
    mng.m_ResultBtnText = b1->GetGameObject().FindChild("Text")->GetComponent<Text>();
    // The way on from the result: its first press offers the doubling, a later one leaves.
    Button* b2 =
        LabelledButton(*wind, "ResultBtn2", {250.0f, -750.0f, 400.0f, 120.0f}, &mng, "BTN_Chest", "次へ");
    mng.m_ResultBtn2 = &b2->GetGameObject();
    mng.m_DropResult = ResultSlot;
    mng.m_LoChestSpr = BattleEndScreens::LO_CHEST_SPRITE;
    mng.m_HiChestSpr = BattleEndScreens::HI_CHEST_SPRITE;
    // Hidden once everything is attached, so the screen stays away until the run is cleared.
    wind->SetActive(false);

    // The doubling offer.
    UIWindow* offer = UIBuilder::AddWindow(canvas, "DobleWind", {0.0f, 0.0f, 900.0f, 600.0f});
    // The offer hangs from the canvas and not from the result window, so showing or hiding one
    // does not carry the other along.
    mng.m_ResultDobleWind = offer;
    GameObject& o = offer->GetGameObject();
    UIBuilder::AddText(o, "Mes", {0.0f, 150.0f, 800.0f, 160.0f},
                       "動画を見て\nアイテムとゴールドを2倍にしますか？", 36);
    // The scene's rewarded advertising binds itself to this one.
    Button* watch = UIBuilder::AddButton(o, "AdsBtn", {-200.0f, -150.0f, 340.0f, 110.0f}, "動画を見る");
    // Refusing takes the chests as they are: only the opening hands the run's loot home.
    Button* no = UIBuilder::AddButton(o, "NoBtn", {200.0f, -150.0f, 340.0f, 110.0f}, "受け取る");
    Ref<UIWindow> offerRef = offer;
    Ref<MainGameManager> mngRef = &mng;
    // Closes the offer first and then opens the chests. Each reference is tested on its own, so a
    // missing window does not keep the player from the loot.
    no->OnClick().AddListener([offerRef, mngRef] {
        if (UIWindow* w = offerRef.Get()) {
            w->TurnOff();
        }
        if (MainGameManager* m = mngRef.Get()) {
            m->BTN_ChestOpen();
        }
    });
    (void)engine;
    return watch;
}

// Builds the one screen used for every lost or ended run, together with the waiting and
// ranking-error windows.
void BuildGameOver(GameObject& canvas, MainGameManager& mng) {
    GameObject* wind = UIBuilder::Panel(canvas, "GameOverWind", {0.0f, 0.0f, 1080.0f, 1920.0f});
    mng.m_GameOverWind = wind;
    wind->AddComponent<Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.8f});
    GameObject* title = UIBuilder::Panel(*wind, "Title", {0.0f, 500.0f, 1000.0f, 150.0f});
    int k = 0;
    for (const char* letter : GAME_OVER_LETTERS) {
        // Seven letters 120 apart run from -360 to 360, which centres the word in the title.
        const float x = -360.0f + 120.0f * static_cast<float>(k);
        // Named by position because the same letter occurs more than once. The list keeps reading
        // order, which a letter-by-letter drop depends on.
        mng.m_GameOverText.emplace_back(
            UIBuilder::AddText(*title, "L" + std::to_string(k), {x, 0.0f, 120.0f, 150.0f}, letter, 110));
        ++k;
    }
    mng.m_GameOverGoldAlp = Line(*wind, "Gold", {0.0f, 150.0f, 900.0f, 60.0f}, mng.m_GameOverGoldText);
    mng.m_GameOverRankPointAlp =
        Line(*wind, "RankPoint", {0.0f, 80.0f, 900.0f, 60.0f}, mng.m_GameOverRankPointText);
    mng.m_GameOverRankGageCan = Line(*wind, "RankGage", {0.0f, 10.0f, 900.0f, 60.0f}, mng.m_GameOverRankText);
    if (CanvasGroup* g = mng.m_GameOverRankGageCan.Get()) {
        mng.m_GameOverRankGage =
            UIBuilder::AddGauge(g->GetGameObject(), "Gage", {100.0f, 0.0f, 600.0f, 30.0f}, 0.0f);
    }
    mng.m_GameOverGoalAlp = Line(*wind, "Goal", {0.0f, 220.0f, 900.0f, 60.0f}, mng.m_GameOverGoalText);
    Button* back = LabelledButton(*wind, "BackBtn", {0.0f, -600.0f, 500.0f, 120.0f}, &mng, "BTN_End", "戻る");
    mng.m_BackBtn = &back->GetGameObject();
    wind->SetActive(false);

    // This window and the error window belong to the canvas, so they can appear while the
    // game-over screen is hidden.
    UIWindow* wait = UIBuilder::AddWindow(canvas, "LoadLoopWind", {0.0f, 0.0f, 600.0f, 300.0f});
    UIBuilder::AddText(wait->GetGameObject(), "Mes", {0.0f, 0.0f, 560.0f, 100.0f}, "通信中...", 40);
    mng.m_LoadLoopWind = wait;
    UIWindow* error = UIBuilder::AddWindow(canvas, "MugenErrorWind", {0.0f, 0.0f, 800.0f, 500.0f});
    UIBuilder::AddText(error->GetGameObject(), "Mes", {0.0f, 100.0f, 700.0f, 160.0f},
                       "ランキングの登録に失敗しました", 36);
    Button* close =
        UIBuilder::AddButton(error->GetGameObject(), "CloseBtn", {0.0f, -150.0f, 300.0f, 100.0f}, "閉じる");
    Ref<UIWindow> errorRef = error;
    // Closing the error just hides its window; nothing is sent again from here.
    close->OnClick().AddListener([errorRef] {
        if (UIWindow* w = errorRef.Get()) {
            w->TurnOff();
        }
    });
    mng.m_MugenErrorWind = error;
}

GameTutorial* BuildTutorial(Engine& engine, GameObject& canvas, MainGameManager& mng) {
    UIWindow* wind = UIBuilder::AddWindow(canvas, "TutorialWind", {0.0f, 0.0f, 1000.0f, 1600.0f});
    GameObject& w = wind->GetGameObject();
    // The tutorial's logic has an object of its own, apart from the window it drives, so it does
    // not depend on the window's object being active.
    GameObject* logic = engine.CreateObject("Tutorial");
    auto* tutorial = logic->AddComponent<GameTutorial>();
    tutorial->m_ThisWind = wind;
    tutorial->m_GameMng = &mng;
    // All pages share one rectangle and lie on top of each other, so the canvas groups decide
    // which is seen. Page i shows picture i, and m_Can must keep that order.
    for (int i = 0; i < BattleEndScreens::TUTORIAL_PAGES; ++i) {
        GameObject* page = UIBuilder::Panel(w, "Page" + std::to_string(i), {0.0f, 100.0f, 960.0f, 1300.0f});
        UIBuilder::AddImage(*page, "Picture", {0.0f, 0.0f, 960.0f, 1300.0f},
                            "tutorial/battle" + std::to_string(i));
        tutorial->m_Can.emplace_back(page->AddComponent<CanvasGroup>());
    }
    // The total in this first text is written by hand, not taken from TUTORIAL_PAGES, so the two
    // have to be changed together.
    tutorial->m_NumberText = UIBuilder::AddText(w, "Number", {0.0f, -650.0f, 200.0f, 60.0f}, "1/6", 40);
    LabelledButton(w, "NextBtn", {300.0f, -700.0f, 300.0f, 100.0f}, tutorial, "BTN_Next", "次へ");
    // Bound to the window's own closing event, so the tutorial hears of it whichever way the
    // window was closed.
    wind->OnClosed().AddBinding(tutorial, "PUB_Close");
    mng.m_tutorial = tutorial;
    return tutorial;
}

}  // namespace

// Call it once the manager holds its pause window and loading cover. The returned button has no
// action yet: the caller must bind the advertisement to it.
Button* BattleEndScreens::Build(Engine& engine, GameObject& canvas, MainGameManager& mng) {
    BuildControls(canvas, mng);
    Button* watch = BuildResult(engine, canvas, mng);
    BuildGameOver(canvas, mng);
    GameTutorial* tutorial = BuildTutorial(engine, canvas, mng);

    auto* back = engine.CreateObject("BackKey")->AddComponent<GameBackkeyManager>();
    back->m_GameMng = &mng;
    // These are copies of the manager's references as they stand now. A window replaced in the
    // manager later would not reach the back key.
    back->m_LoopWind = mng.m_LoadLoopWind;
    back->m_MugenErrorWind = mng.m_MugenErrorWind;
    // The cover is optional; without it the back key's field stays unset.
    if (CanvasGroup* cover = mng.m_LoadImage.Get()) {
        back->m_LoopImg1 = &cover->GetGameObject();
    }
    back->m_TutoMng = tutorial;
    back->m_TutoWind = tutorial->m_ThisWind;
    back->m_RetiaWind = mng.m_RetiaWind;
    back->m_Pouse = mng.m_PoseWind;
    // One game-over screen serves all three ends of a run, the endless one included.
    back->m_GameOver = mng.m_GameOverWind;
    back->m_MugenGameOver = mng.m_GameOverWind;
    back->m_GameClear = mng.m_ClearWind;
    back->m_RewardWind = mng.m_ResultDobleWind;
    return watch;
}

}  // namespace dg
