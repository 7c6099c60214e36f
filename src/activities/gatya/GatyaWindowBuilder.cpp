/*
 * Builds the gacha's object tree in code and fills the fields of the GatyaWindow component that
 * runs it. Build makes the window and component first, because the helpers store what they create
 * in the component and bind buttons to it. Banner and ResultStage append to parallel lists, so the
 * order of creation is the index other code uses later. Buttons carry their handler as a string,
 * such as "BTN_Single", which has to match the method's spelling. Finished windows also go back to
 * the caller in Built.
 */
#include "activities/gatya/GatyaWindowBuilder.h"

#include <string>

#include "activities/gatya/GatyaWindow.h"
#include "core/ui/MultiOutline.h"
#include "hub/home/RadyManager.h"
#include "hub/ui/HubWindows.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

// Three columns of 340 with gaps of 20 take 3 * 340 + 2 * 20 = 1060 units, which fits the window's
// width of 1080.
constexpr float PANEL_WIDTH = 340.0f;

// Labels start empty; the text is set later, mostly by GatyaWindow through the Ref that the caller
// stores.
Text* Label(GameObject& parent, const std::string& name, UIRect rect, int size = 28) {
    return UIBuilder::AddText(parent, name, rect, "", size);
}

// The rates run to some thirty lines: a tall window, its text between the title and the close button.
constexpr UIRect RATES_TEXT{0.0f, 0.0f, 900.0f, 1200.0f};

// The window is 1560 high, so it spans -780 to 780 around its centre. The text block fills -600 to
// 600, which leaves room for the title at 680 and the close button at -700.
UIWindow* RatesWindow(GameObject& parent, const std::string& name, AudioManager* audio) {
    UIWindow* w = UIBuilder::AddWindow(parent, name, {0.0f, 0.0f, 1000.0f, 1560.0f});
    HubWindows::CloseButton(*w, audio)->GetGameObject().GetTransform().SetAnchoredPosition({0.0f, -700.0f});
    return w;
}

// A confirmation: its message, the control that starts the draw (and closes it), and a close button.
UIWindow* Confirm(GameObject& parent, GatyaWindow& g, const std::string& name, const std::string& message,
                  const std::string& start, AudioManager* audio) {
    // The gem price is written out in the message, while the amount tested and taken comes from
    // the Common::PRM_ constants. A change of price has to touch both.
    UIWindow* w = HubWindows::MessageWindow(parent, name, message);
    // The start button joins m_DrawButtons like the buttons that open the confirmations, so all
    // the controls of a draw sit in one list.
    g.m_DrawButtons.emplace_back(HubWindows::Labelled(
        UIBuilder::AddButton(w->GetGameObject(), "OkBtn", {-200.0f, -250.0f, 300.0f, 100.0f}, &g, start),
        "引く"));
    HubWindows::CloseButton(*w, audio, "やめる", 200.0f);
    return w;
}

// Makes the block that shows one character's details. The parts come back through reference
// parameters because the callers keep them differently: Banner pushes them onto lists with one
// entry per banner, SpecialBanner passes its single fields directly.
void DetailBlock(GameObject& panel, Ref<Image>& img, Ref<Text>& name, Ref<Text>& job, Ref<Text>& hp,
                 Ref<Text>& atk, Ref<Text>& vit, Ref<Text>& spd, Ref<Text>& pushibName,
                 Ref<Text>& pushibMes) {
    GameObject* d = UIBuilder::Panel(panel, "Detail", {0.0f, -150.0f, PANEL_WIDTH, 600.0f});
    img = UIBuilder::AddImage(*d, "Img", {0.0f, 150.0f, 300.0f, 300.0f});
    name = Label(*d, "Name", {0.0f, -20.0f, PANEL_WIDTH, 40.0f}, 30);
    job = Label(*d, "Job", {0.0f, -60.0f, PANEL_WIDTH, 36.0f});
    // The four stats form two columns of 160 centred on -80 and 80, so they meet at the middle
    // without overlapping: HP and ATK on the upper row, VIT and SPD on the lower.
    hp = Label(*d, "HP", {-80.0f, -100.0f, 160.0f, 36.0f});
    atk = Label(*d, "ATK", {80.0f, -100.0f, 160.0f, 36.0f});
    vit = Label(*d, "VIT", {-80.0f, -140.0f, 160.0f, 36.0f});
    spd = Label(*d, "SPD", {80.0f, -140.0f, 160.0f, 36.0f});
    pushibName = Label(*d, "PushibName", {0.0f, -190.0f, PANEL_WIDTH, 36.0f});
    pushibMes = Label(*d, "PushibMes", {0.0f, -250.0f, PANEL_WIDTH, 80.0f}, 22);
    // This text gets a box 80 high and a smaller font, so it can wrap; it starts from the upper
    // left corner and grows downwards.
    pushibMes->SetAlignment(TextAnchor::UpperLeft);
}

// Builds column i and appends its parts to the lists of GatyaWindow. Calls have to come in the
// order 0, 1, 2: an entry's place in a list is its banner number, and the buttons pass the same i
// to their handlers.
void Banner(GameObject& win, GatyaWindow& g, int i) {
    // Centres the columns on the middle one: i = 0 gives -360, i = 1 gives 0 and i = 2 gives 360.
    const float x = (static_cast<float>(i) - 1.0f) * (PANEL_WIDTH + 20.0f);
    GameObject* panel =
        UIBuilder::Panel(win, "Banner" + std::to_string(i), {x, 200.0f, PANEL_WIDTH, 1300.0f});
    g.m_GatyaBody.emplace_back(panel);
    g.m_GatyaName.emplace_back(Label(*panel, "Name", {0.0f, 600.0f, PANEL_WIDTH, 44.0f}, 34));
    g.m_GatyaSubName.emplace_back(Label(*panel, "SubName", {0.0f, 555.0f, PANEL_WIDTH, 36.0f}, 24));
    const char* pickUp[] = {"BTN_PicUp1", "BTN_PicUp2", "BTN_PicUp3"};
    // The lists are split by pick position, not by banner. In the loop below p chooses the list
    // and the banner is the index within it, so m_PickFrame2[0] is the second pick of the first
    // banner.
    std::array<std::vector<Ref<Image>>*, 3> frames = {&g.m_PickFrame1, &g.m_PickFrame2, &g.m_PickFrame3};
    std::array<std::vector<Ref<Image>>*, 3> chars = {&g.m_PickChar1, &g.m_PickChar2, &g.m_PickChar3};
    std::array<std::vector<Ref<Image>>*, 3> zokusei = {&g.m_PickCharZokusei1, &g.m_PickCharZokusei2,
                                                       &g.m_PickCharZokusei3};
    for (int p = 0; p < 3; ++p) {
        const auto pi = static_cast<std::size_t>(p);
        // The handler's name tells the banner and the argument p tells the pick: the middle cell
        // of banner 0 calls BTN_PicUp1 with 1. Cells are 100 wide and stand at -110, 0 and 110,
        // which leaves gaps of 10.
        Button* cell = UIBuilder::AddButton(*panel, "Pick" + std::to_string(p),
                                            {(static_cast<float>(p) - 1.0f) * 110.0f, 420.0f, 100.0f, 100.0f},
                                            &g, pickUp[i < 2 ? i : 2], p);
        GameObject& c = cell->GetGameObject();
        // The frame, portrait and attribute images are children of the button, so they move and
        // hide together with the cell.
        frames[pi]->emplace_back(UIBuilder::AddImage(c, "Frame", {0.0f, 0.0f, 100.0f, 100.0f}));
        chars[pi]->emplace_back(UIBuilder::AddImage(c, "Char", {0.0f, 0.0f, 90.0f, 90.0f}));
        zokusei[pi]->emplace_back(UIBuilder::AddImage(c, "Zokusei", {35.0f, 35.0f, 30.0f, 30.0f}));
    }
    Ref<Image> img;
    Ref<Text> name, job, hp, atk, vit, spd, pushibName, pushibMes;
    DetailBlock(*panel, img, name, job, hp, atk, vit, spd, pushibName, pushibMes);
    // One push per list and banner keeps the detail lists the same length, so a single banner
    // number reads all of them.
    g.m_DetailImg.push_back(img);
    g.m_DetailName.push_back(name);
    g.m_DetailJob.push_back(job);
    g.m_DetailHP.push_back(hp);
    g.m_DetailATK.push_back(atk);
    g.m_DetailVIT.push_back(vit);
    g.m_DetailSPD.push_back(spd);
    g.m_DetailPushibName.push_back(pushibName);
    g.m_DetailPushibMes.push_back(pushibMes);
    // The i passed here ends up in m_SelectGatyaIdx and picks the row of m_GatyaMasterData that is
    // drawn from. The banners therefore have to stand in the same order as that data.
    g.m_DrawButtons.emplace_back(HubWindows::Labelled(
        UIBuilder::AddButton(*panel, "SingleBtn", {-85.0f, -520.0f, 160.0f, 100.0f}, &g, "BTN_Single", i),
        "1回"));
    g.m_DrawButtons.emplace_back(HubWindows::Labelled(
        UIBuilder::AddButton(*panel, "MultipleBtn", {85.0f, -520.0f, 160.0f, 100.0f}, &g, "BTN_Multiple", i),
        "10回"));
    // The rates button is not put into m_DrawButtons, since it starts no draw.
    HubWindows::Labelled(
        UIBuilder::AddButton(*panel, "WariaiBtn", {0.0f, -610.0f, 200.0f, 60.0f}, &g, "BTN_Waria", i), "詳細",
        32);
    // Banners 1 and 2 get a background image and a day label of their own; banner 0 has neither,
    // so the search for "Back" below finds nothing there.
    if (i == 1) {
        g.m_ZokuseiBackImg = UIBuilder::AddImage(*panel, "Back", {0.0f, 0.0f, PANEL_WIDTH, 1300.0f});
        g.m_Day1 = Label(*panel, "Day", {0.0f, 500.0f, PANEL_WIDTH, 50.0f}, 34);
    } else if (i == 2) {
        g.m_JobBackImg = UIBuilder::AddImage(*panel, "Back", {0.0f, 0.0f, PANEL_WIDTH, 1300.0f});
        g.m_Day2 = Label(*panel, "Day", {0.0f, 500.0f, PANEL_WIDTH, 50.0f}, 34);
    }
    // The day's banner picture lies behind the banner's picks and buttons.
    if (GameObject* back = panel->FindChild("Back")) {
        // The image was added last and would cover the column; index 0 moves it behind its
        // siblings.
        back->SetSiblingIndex(0);
    }
}

// Builds the wide panel that covers the same area as the three columns together. There is only
// one, so its parts go into single fields instead of lists. The rates window has to exist already,
// because the panel's rates button opens it.
void SpecialBanner(GameObject& win, GatyaWindow& g, UIWindow& spWariai) {
    GameObject* panel = UIBuilder::Panel(win, "SPBanner", {0.0f, 200.0f, 1080.0f, 1300.0f});
    g.m_SPGatyaBody = panel;
    panel->AddComponent<Image>();
    DetailBlock(*panel, g.m_SPDetailImg, g.m_SPDetailName, g.m_SPDetailJob, g.m_SPDetailHP, g.m_SPDetailATK,
                g.m_SPDetailVIT, g.m_SPDetailSPD, g.m_SPDetailPushibName, g.m_SPDetailPushibMes);
    // These buttons pass a row constant, not their position: the left one asks for SP_OTHER_ROW
    // and the right one for SP_PICK_ROW.
    UIBuilder::AddButton(*panel, "Pick0", {-60.0f, 420.0f, 100.0f, 100.0f}, &g, "BTN_SPPicUp",
                         GatyaWindow::SP_OTHER_ROW);
    UIBuilder::AddButton(*panel, "Pick1", {60.0f, 420.0f, 100.0f, 100.0f}, &g, "BTN_SPPicUp",
                         GatyaWindow::SP_PICK_ROW);
    g.m_DrawButtons.emplace_back(HubWindows::Labelled(
        UIBuilder::AddButton(*panel, "SingleBtn", {-150.0f, -520.0f, 250.0f, 100.0f}, &g, "BTN_SPSingle"),
        "1回"));
    g.m_DrawButtons.emplace_back(HubWindows::Labelled(
        UIBuilder::AddButton(*panel, "MultipleBtn", {150.0f, -520.0f, 250.0f, 100.0f}, &g, "BTN_SPMultiple"),
        "10回"));
    // Opens the rates window directly without going through GatyaWindow, since Build fills in its
    // text once. The column banners call BTN_Waria with their number instead.
    HubWindows::OpenButton(*panel, "WariaiBtn", {0.0f, -610.0f, 200.0f, 60.0f}, "詳細", spWariai);
    g.m_SPSpr = {"gatya/sp_76", "gatya/sp_77"};
}

// Builds the full-screen stage on which results are revealed one at a time, with a grid below that
// collects them. The objects are made once and reused for each draw; the reveal code sets their
// sprites, texts and scales.
void ResultStage(GameObject& parent, GatyaWindow& g, GatyaWindowBuilder::Built& built) {
    built.result = UIBuilder::AddWindow(parent, "GatyaResultWind", {0.0f, 0.0f, 1080.0f, 1920.0f});
    g.m_ResultWind = built.result;
    GameObject& w = built.result->GetGameObject();
    w.AddComponent<Image>();
    // The closed and open pictures share one rectangle, and the reveal switches between them by
    // showing one and hiding the other.
    g.m_Close =
        &UIBuilder::AddImage(w, "Close", {0.0f, 300.0f, 800.0f, 800.0f}, "gatya/close")->GetGameObject();
    g.m_Open = &UIBuilder::AddImage(w, "Open", {0.0f, 300.0f, 800.0f, 800.0f}, "gatya/open")->GetGameObject();
    g.m_Father =
        &UIBuilder::AddImage(w, "Father", {0.0f, 300.0f, 1000.0f, 1000.0f}, "gatya/kakutei")->GetGameObject();
    g.m_CharImg = UIBuilder::AddImage(w, "CharImg", {0.0f, 300.0f, 600.0f, 600.0f});
    g.m_CharName = Label(w, "CharName", {0.0f, -100.0f, 900.0f, 60.0f}, 44);
    // The badges lie on top of each other and are indexed by rarity. The reveal keeps them at
    // scale 0 and enlarges just the one that matches the result.
    for (int r = 0; r < 4; ++r) {
        g.m_CharRare.emplace_back(&UIBuilder::AddImage(w, "Rare" + std::to_string(r),
                                                       {0.0f, 650.0f, 300.0f, 150.0f},
                                                       "gatya/rare" + std::to_string(r))
                                       ->GetGameObject());
    }
    GameObject* slots = UIBuilder::Panel(w, "Slots", {0.0f, -450.0f, 1080.0f, 400.0f});
    for (int i = 0; i < GatyaWindow::RESULT_SLOTS; ++i) {
        // Lays the slots out in two rows of five. Slot 0 is at (-400, 100), slot 4 at (400, 100)
        // and slot 7 at (0, -100). The row test allows for ten slots; more would land on top of
        // the second row.
        const float x = (static_cast<float>(i % 5) - 2.0f) * 200.0f;
        const float y = i < 5 ? 100.0f : -100.0f;
        GameObject* slot = UIBuilder::Panel(*slots, "Slot" + std::to_string(i), {x, y, 180.0f, 180.0f});
        // Each slot adds one entry to every m_Result list filled here, so result number i finds
        // its panel, images and text under the same index.
        g.m_ResultTra.emplace_back(slot);
        g.m_ResultMat.emplace_back(UIBuilder::AddImage(*slot, "Mat", {0.0f, 0.0f, 180.0f, 180.0f}));
        g.m_ResultIcons.emplace_back(UIBuilder::AddImage(*slot, "Icon", {0.0f, 0.0f, 160.0f, 160.0f}));
        g.m_ResultZokusei.emplace_back(UIBuilder::AddImage(*slot, "Zokusei", {60.0f, 60.0f, 40.0f, 40.0f}));
        Text* rare = Label(*slot, "Rare", {-50.0f, 60.0f, 80.0f, 36.0f});
        g.m_ResultRareText.emplace_back(rare);
        auto* outline = rare->GetGameObject().AddComponent<MultiOutline>();
        // Only the shape of the outline is fixed here; its colour follows the rarity and is set
        // for each draw.
        outline->_amount = 8;
        outline->_offset = 2.0f;
        g.m_ResultRareOutline.emplace_back(outline);
    }
    g.m_SkipBtn = &UIBuilder::AddButton(w, "SkipBtn", {400.0f, 850.0f, 200.0f, 100.0f}, &g, "BTN_Skip")
                       ->GetGameObject();
    built.resultOk = &UIBuilder::AddButton(w, "OkBtn", {0.0f, -800.0f, 300.0f, 100.0f}, &g, "BTN_ResultOk")
                          ->GetGameObject();
    g.m_ResultOkBtn = built.resultOk;
    // Both buttons start hidden. Skip appears for a draw of ten, and OK once the reveal has ended
    // or been skipped.
    g.m_SkipBtn->SetActive(false);
    built.resultOk->SetActive(false);
}

}  // namespace

// Creates all windows of the gacha under parent and connects them. With a null menu the windows
// are still built, but no button is wired to open them and there is no tab bar to hide.
GatyaWindowBuilder::Built GatyaWindowBuilder::Build(GameObject& parent, RadyManager& mng,
                                                    Port<ICharcterListWindow> charList, GameObject* menu,
                                                    AudioManager* audio) {
    Built built;
    built.window = UIBuilder::AddWindow(parent, "GatyaWind", {0.0f, 0.0f, 1080.0f, 1920.0f});
    GameObject& win = built.window->GetGameObject();
    win.AddComponent<Image>();
    // The component has to exist before any button is made, because each handler is bound to its
    // address.
    GatyaWindow& g = *win.AddComponent<GatyaWindow>();
    built.gatya = &g;
    g.m_RadyMng = &mng;
    g.m_CharList = charList;
    g.m_ThisWind = built.window;
    g.m_TabBar = menu;

    // The title and text stay empty here because this window serves all three banners. The special
    // rates below belong to one panel and are written at once, from a default GatyaContent.
    built.wariai = RatesWindow(parent, "GatyaWariaiWind", audio);
    g.m_WariaiWind = built.wariai;
    g.m_WariaTitle = Label(built.wariai->GetGameObject(), "Title", {0.0f, 680.0f, 800.0f, 60.0f}, 36);
    g.m_WariaMes = Label(built.wariai->GetGameObject(), "Mes", RATES_TEXT, 24);
    built.spWariai = RatesWindow(parent, "GatyaSPWariaiWind", audio);
    g.m_SPWariaiWind = built.spWariai;
    Label(built.spWariai->GetGameObject(), "Mes", RATES_TEXT, 24)
        ->SetText(GatyaWindow::SPWariaiText(GatyaContent()));

    for (int i = 0; i < GatyaWindow::BANNERS; ++i) {
        Banner(win, g, i);
    }
    SpecialBanner(win, g, *built.spWariai);
    // The window starts out showing the three columns, with the special panel hidden in the same
    // place.
    g.m_SPGatyaBody->SetActive(false);
    Button* free = UIBuilder::AddButton(win, "FreeBtn", {0.0f, -700.0f, 400.0f, 100.0f}, &g, "BTN_Free");
    g.m_DrawButtons.emplace_back(free);
    g.m_FreeBtn = Label(free->GetGameObject(), "Text", {0.0f, 0.0f, 400.0f, 100.0f}, 34);
    // Added after the free button with the same rectangle, so it lies over the button. PUB_Open
    // shows it when no free draws are left.
    g.m_FreeBlock = &UIBuilder::AddImage(win, "FreeBlock", {0.0f, -700.0f, 400.0f, 100.0f})->GetGameObject();
    HubWindows::Labelled(
        UIBuilder::AddButton(win, "CloseBtn", {420.0f, 880.0f, 200.0f, 100.0f}, &g, "BTN_Close"), "閉じる");
    // Updates the free draw's count each time the window opens. The Ref is tested when the event
    // fires, so the listener does nothing if the component is gone.
    built.window->OnOpened().AddListener([w = Ref<GatyaWindow>(&g)] {
        if (GatyaWindow* gatya = w.Get()) {
            gatya->PUB_Open();
        }
    });

    built.single = Confirm(parent, g, "GatyaSingleWind", "ジェム5個でガチャを1回引きますか？",
                           "BTN_SingleGatayStart", audio);
    g.m_SingleWind = built.single;
    built.multiple = Confirm(parent, g, "GatyaMultipleWind", "ジェム50個でガチャを10回引きますか？",
                             "BTN_MultipleGatayStart", audio);
    g.m_MultipleWind = built.multiple;
    // The confirmations of the special draws are kept only in GatyaWindow; Built has no entry for
    // them.
    g.m_SPSingleWind = Confirm(parent, g, "GatyaSPSingleWind", "ジェム5個でガチャを1回引きますか？",
                               "BTN_SPSingleGatayStart", audio);
    g.m_SPMultipleWind = Confirm(parent, g, "GatyaSPMultipleWind", "ジェム50個でガチャを10回引きますか？",
                                 "BTN_SPMultipleGatayStart", audio);
    // The two refusals have just a close button. Affordable opens the first when gems are short
    // and the second when the box lacks room.
    built.empty = HubWindows::MessageWindow(parent, "GatyaEmptyWind", "ジェムが足りません");
    HubWindows::CloseButton(*built.empty, audio);
    g.m_EmptyWind = built.empty;
    built.boxFull =
        HubWindows::MessageWindow(parent, "GatyaBoxFullWind", "キャラクターボックスがいっぱいです");
    HubWindows::CloseButton(*built.boxFull, audio);
    g.m_BoxFullWind = built.boxFull;

    ResultStage(parent, g, built);
    // Has to come after the last button was added to m_DrawButtons, the confirmations' start
    // buttons included.
    g.DimDraws();

    if (menu != nullptr) {
        // A menu without "GatyaBtn", or one whose object carries no Button, is accepted and simply
        // left unwired.
        if (GameObject* open = menu->FindChild("GatyaBtn")) {
            if (auto* button = open->GetComponent<Button>()) {
                button->OnClick().AddListener([w = Ref<GatyaWindow>(&g)] {
                    if (GatyaWindow* gatya = w.Get()) {
                        gatya->BTN_Open();
                    }
                });
            }
        }
    }
    return built;
}

}  // namespace dg
