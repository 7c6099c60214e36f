/*
 * Builds the encyclopedia's widgets in code and stores them in the fields of the window components
 * that later drive them. Build makes the window, its three pages and the tab buttons, then has a
 * page function fill each page: list, close buttons, detail and, for characters and monsters, the
 * choice panels. The row functions are handed to the lists as templates. BuildInHome runs Build
 * first and then shares the results with the home controller and the back key. The button actions
 * hold references to the window components, so those must live as long as the buttons.
 */
#include "collections/encyclopedia/EncyclopediaBuilder.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "collections/encyclopedia/AllCharListWindow.h"
#include "collections/encyclopedia/AllCharcterCell.h"
#include "collections/encyclopedia/AllListWindow.h"
#include "collections/encyclopedia/AllMonsterCell.h"
#include "collections/encyclopedia/AllMonsterListWindow.h"
#include "collections/encyclopedia/AllWeponCell.h"
#include "collections/encyclopedia/AllWeponListWindow.h"
#include "core/Common.h"
#include "core/ui/ImageFilled.h"
#include "core/ui/MultiOutline.h"
#include "hub/home/RadyBackkeyManager.h"
#include "hub/home/RadyManager.h"
#include "hub/ui/HubWindows.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

using CommonLib::Common;

constexpr float CELL = 176.0f;
constexpr float CELL_STEP = 200.0f;
// The slot positions count from the middle cell, index 2, so another cell count needs AddCell's
// offset changed as well.
constexpr int CELLS = 5;

// Returns the button so that a caller can keep its object, as CloseButtons does to show and hide
// it.
Button* Tap(GameObject& parent, std::string name, UIRect rect, std::string label,
            std::function<void()> action) {
    Button* button = UIBuilder::AddButton(parent, std::move(name), rect, std::move(label));
    button->OnClick().AddListener(std::move(action));
    return button;
}

// Cell i of a row template: its slot, the cell component and its container with the tap button.
template <class CellT>
CellT* AddCell(GameObject& row, int i, GameObject*& box) {
    // Centres lie 200 apart around the row's middle: cell 0 at -400, cell 2 at 0, cell 4 at 400.
    // Cells are 176 wide, which leaves gaps of 24 and a row 976 wide, within the lists' 1040.
    GameObject* slot = UIBuilder::Panel(row, "Slot" + std::to_string(i),
                                        {CELL_STEP * static_cast<float>(i - 2), 0, CELL, CELL});
    auto* cell = slot->AddComponent<CellT>();
    // Handed back through the reference so that the row functions can put their pictures into the
    // same container, on top of the button added below.
    box = UIBuilder::Panel(*slot, "container", {0, 0, CELL, CELL});
    cell->container = box;
    cell->m_Btn = UIBuilder::AddButton(*box, "Btn", {0, 0, CELL, CELL});
    return cell;
}

// Adds an empty bar and puts ImageFilled on the bar's own object. The caller stores that
// component, not the Image, as the window's gauge. Only y varies, so gauges stacked on a detail
// share one column.
ImageFilled* Gauge(GameObject& parent, const std::string& name, float y) {
    Image* bar = UIBuilder::AddGauge(parent, name, {150, y, 400, 30}, 0.0f);
    return bar->GetGameObject().AddComponent<ImageFilled>();
}

// A choice panel: one button per option, each passing its id.
UIWindow* ChoiceWindow(GameObject& page, const char* name, const char* option, int count,
                       const std::function<std::string(int)>& label, const std::function<void(int)>& choose) {
    // The height grows by 150 per option plus a margin of 100: two options give 400.
    UIWindow* window =
        UIBuilder::AddWindow(page, name, {0, 0, 700, 150.0f * static_cast<float>(count) + 100});
    for (int id = 0; id < count; ++id) {
        // Buttons are centred as a block, 150 apart and 120 high: two options sit at 75 and -75,
        // three at 150, 0 and -150. The action copies choose and id, because both are gone by the
        // time the button is pressed.
        Tap(window->GetGameObject(), option + std::to_string(id),
            {0, 75.0f * static_cast<float>(count - 1) - 150.0f * static_cast<float>(id), 600, 120}, label(id),
            [choose, id] { choose(id); });
    }
    return window;
}

// The page's bottom: the close button of the whole encyclopedia and the detail's close button.
template <class Page>
void CloseButtons(GameObject& page, UIWindow& encyclopedia, Page& wind) {
    // Closes the whole encyclopedia. It has the same rectangle as the detail's close button, so
    // just one of the two should be active at a time.
    wind.m_CloseBtn = &Tap(page, "CloseBtn", {0, -680, 300, 110}, "閉じる", [&encyclopedia] {
                           encyclopedia.TurnOff();
                       })->GetGameObject();
    // The detail window does not exist yet at this point, so the action looks up m_DetailWind when
    // it is pressed instead of capturing a pointer now.
    wind.m_DetailCloseBtn = &Tap(page, "DetailCloseBtn", {0, -680, 300, 110}, "閉じる", [&wind] {
                                 if (UIWindow* d = wind.m_DetailWind.Get()) {
                                     d->TurnOff();
                                 }
                             })->GetGameObject();
    // No detail is open at the start, and an active button here would cover the page's own close
    // button.
    wind.m_DetailCloseBtn->SetActive(false);
}

// Call this after CloseButtons: the close button is looked up by name, and if it is not there yet
// the step that raises it is skipped and the detail is left on top of it.
template <class Page>
UIWindow* DetailWindow(GameObject& page, Page& wind) {
    UIWindow* detail = UIBuilder::AddWindow(page, "DetailWind", {0, 0, 1000, 1400});
    wind.m_DetailWind = detail;
    // The detail's close button stands over the detail it closes.
    if (GameObject* close = page.FindChild("DetailCloseBtn")) {
        // The window was just added as a later sibling. The last index draws the button after it,
        // so it stays visible and can be pressed.
        close->SetSiblingIndex(page.ChildCount() - 1);
    }
    // Hangs on the window's closed event and not on the button, so the page's close button also
    // comes back when something else, such as the back key, closes the detail.
    detail->OnClosed().AddListener([&wind] { wind.PUB_CloseDetail(); });
    return detail;
}

// Serves as the character list's cellViewPrefab: given an empty root, it makes that root a
// complete row. The cells get their records and references later, when the row is filled.
void BuildCharRow(GameObject& root) {
    auto* row = root.AddComponent<AllCharcterCell>();
    for (int i = 0; i < CELLS; ++i) {
        GameObject* box = nullptr;
        auto* cell = AddCell<AllCharcterRowCell>(root, i, box);
        cell->m_Mat = UIBuilder::AddImage(*box, "Mat", {0, 0, CELL, CELL});
        cell->m_Img = UIBuilder::AddImage(*box, "Img", {0, 0, 140, 140});
        cell->m_Zokusei = UIBuilder::AddImage(*box, "Zokusei", {60, -60, 40, 40});
        cell->m_Rare = UIBuilder::AddText(*box, "Rare", {-50, 60, 80, 40}, "", 28);
        // The outline sits on the label's own object, and the cell keeps a separate reference to
        // it so that it can be coloured by rarity.
        cell->m_RareOutline = cell->m_Rare->GetGameObject().AddComponent<MultiOutline>();
        // Comes after the last picture or text is added: these lie over the tap button and would
        // otherwise take the press meant for it.
        HubWindows::OverlaysLetPressesThrough(*box);
        // Cells are pushed from left to right, so index i in m_RowCells is also slot i.
        row->m_RowCells.push_back(cell);
    }
}

// Same build as a character row, but a monster cell has neither a rarity frame nor a rarity label,
// so its picture is slightly larger.
void BuildMonsterRow(GameObject& root) {
    auto* row = root.AddComponent<AllMonsterCell>();
    for (int i = 0; i < CELLS; ++i) {
        GameObject* box = nullptr;
        auto* cell = AddCell<AllMonsterRowCell>(root, i, box);
        cell->m_Img = UIBuilder::AddImage(*box, "Img", {0, 0, 150, 150});
        cell->m_Zokusei = UIBuilder::AddImage(*box, "Zokusei", {60, -60, 40, 40});
        HubWindows::OverlaysLetPressesThrough(*box);
        row->m_RowCells.push_back(cell);
    }
}

// A weapon cell has the character cell's frame and rarity label but no element icon.
void BuildWeponRow(GameObject& root) {
    auto* row = root.AddComponent<AllWeponCell>();
    for (int i = 0; i < CELLS; ++i) {
        GameObject* box = nullptr;
        auto* cell = AddCell<AllWeponRowCell>(root, i, box);
        cell->m_Mat = UIBuilder::AddImage(*box, "Mat", {0, 0, CELL, CELL});
        cell->m_Img = UIBuilder::AddImage(*box, "Img", {0, 0, 140, 140});
        cell->m_Rare = UIBuilder::AddText(*box, "Rare", {-50, 60, 80, 40}, "", 28);
        cell->m_RareOutline = cell->m_Rare->GetGameObject().AddComponent<MultiOutline>();
        HubWindows::OverlaysLetPressesThrough(*box);
        row->m_RowCells.push_back(cell);
    }
}

// Fills the character page and its window component. The order matters near the end: the close
// buttons go in before the detail window, and the detail's widgets go into the window that
// DetailWindow returns.
void BuildCharPage(GameObject& page, UIWindow& encyclopedia, AllCharListWindow& wind, RadyManager& mng) {
    wind.m_RadyMng = &mng;
    wind.m_scroller = UIBuilder::AddListView(page, "List", {0, -40, 1040, 1100});
    wind.cellViewPrefab = BuildCharRow;
    // The button's own label stays empty. The visible text is the SortText laid over the same
    // rectangle, which the window can rewrite to show the current choice.
    Tap(page, "Sort", {-250, 600, 400, 80}, "", [&wind] { wind.BTN_SortOpen(); });
    wind.m_SortText = UIBuilder::AddText(page, "SortText", {-250, 600, 400, 80}, "", 32);
    Tap(page, "Select", {250, 600, 400, 80}, "", [&wind] { wind.BTN_SelectOpen(); });
    wind.m_SelectText = UIBuilder::AddText(page, "SelectText", {250, 600, 400, 80}, "", 32);
    // One button per sort name. The id passed to BTN_SortChoose is the name's index in
    // STR_SORT_NAMES, so reordering that table changes what the ids mean.
    wind.m_SortWind = ChoiceWindow(
        page, "SortWind", "Sort", static_cast<int>(Common::STR_SORT_NAMES.size()),
        [](int id) { return std::string(Common::STR_SORT_NAMES[static_cast<std::size_t>(id)]); },
        [&wind](int id) { wind.BTN_SortChoose(id); });
    wind.m_SelectWind = ChoiceWindow(
        page, "SelectWind", "Select", static_cast<int>(Common::STR_SLCT_NAMES.size()),
        [](int id) { return std::string(Common::STR_SLCT_NAMES[static_cast<std::size_t>(id)]); },
        [&wind](int id) { wind.BTN_SelectChoose(id); });
    CloseButtons(page, encyclopedia, wind);

    GameObject& d = DetailWindow(page, wind)->GetGameObject();
    wind.m_DetailImg = UIBuilder::AddImage(d, "Img", {0, 450, 300, 300});
    wind.m_DetailRare = UIBuilder::AddText(d, "Rare", {-350, 600, 120, 60}, "", 40);
    wind.m_DetailRareOutline = wind.m_DetailRare->GetGameObject().AddComponent<MultiOutline>();
    wind.m_DetailName = UIBuilder::AddText(d, "Name", {0, 250, 800, 60}, "", 44);
    wind.m_DetailJob = UIBuilder::AddText(d, "Job", {300, 600, 200, 60}, "", 36);
    const std::array<const char*, 4> stats = {"HP", "ATK", "VIT", "SPD"};
    // The three arrays run in parallel: index i is the same stat in the names, texts and gauges.
    // They hold the addresses of the window's fields, so the loop below writes straight into them.
    const std::array<Ref<Text>*, 4> texts = {&wind.m_DetailHP, &wind.m_DetailATK, &wind.m_DetailVIT,
                                             &wind.m_DetailSPD};
    const std::array<Ref<ImageFilled>*, 4> gauges = {&wind.m_DetailHPGage, &wind.m_DetailATKGage,
                                                     &wind.m_DetailVITGage, &wind.m_DetailSPDGage};
    for (std::size_t i = 0; i < stats.size(); ++i) {
        // Lines go down by 60: 170, 110, 50 and -10 for the four stats. The texts below start at
        // -90, so a fifth stat at -70 would run into them.
        const float y = 170.0f - 60.0f * static_cast<float>(i);
        *texts[i] = UIBuilder::AddText(d, stats[i], {-250, y, 200, 50}, "", 34);
        *gauges[i] = Gauge(d, std::string(stats[i]) + "Gage", y);
    }
    wind.m_DetailPushibName = UIBuilder::AddText(d, "PushibName", {0, -90, 800, 50}, "", 34);
    wind.m_DetailPushibMes = UIBuilder::AddText(d, "PushibMes", {0, -150, 800, 70}, "", 28);
    wind.m_DetailPushibMes->SetAlignment(TextAnchor::UpperLeft);
    // Two blocks of the same shape, 140 apart: name and Sec text on one line, the description 60
    // below.
    wind.m_DetailWazaName1 = UIBuilder::AddText(d, "WazaName1", {-100, -230, 600, 50}, "", 34);
    wind.m_DetailWazaSec1 = UIBuilder::AddText(d, "WazaSec1", {350, -230, 120, 50}, "", 34);
    wind.m_DetailWazaMes1 = UIBuilder::AddText(d, "WazaMes1", {0, -290, 800, 70}, "", 28);
    wind.m_DetailWazaName2 = UIBuilder::AddText(d, "WazaName2", {-100, -370, 600, 50}, "", 34);
    wind.m_DetailWazaSec2 = UIBuilder::AddText(d, "WazaSec2", {350, -370, 120, 50}, "", 34);
    wind.m_DetailWazaMes2 = UIBuilder::AddText(d, "WazaMes2", {0, -430, 800, 70}, "", 28);
}

// Follows the character page's order, with a shorter sort choice, its own filter list and drop
// tables in the detail.
void BuildMonsterPage(GameObject& page, UIWindow& encyclopedia, AllMonsterListWindow& wind,
                      RadyManager& mng) {
    wind.m_RadyMng = &mng;
    wind.m_scroller = UIBuilder::AddListView(page, "List", {0, -40, 1040, 1100});
    wind.cellViewPrefab = BuildMonsterRow;
    Tap(page, "Sort", {-250, 600, 400, 80}, "", [&wind] { wind.BTN_SortOpen(); });
    wind.m_SortText = UIBuilder::AddText(page, "SortText", {-250, 600, 400, 80}, "", 32);
    Tap(page, "Select", {250, 600, 400, 80}, "", [&wind] { wind.BTN_SelectOpen(); });
    wind.m_SelectText = UIBuilder::AddText(page, "SelectText", {250, 600, 400, 80}, "", 32);
    // Only the first two sort names apply to monsters, so the ids are 0 and 1.
    wind.m_SortWind = ChoiceWindow(
        page, "SortWind", "Sort", 2,
        [](int id) { return std::string(Common::STR_SORT_NAMES[static_cast<std::size_t>(id)]); },
        [&wind](int id) { wind.BTN_SortChoose(id); });
    // Two lookups: the button's id is a position in FILTER_LABELS, and the value there picks the
    // name. If position 1 held 4, button 1 would show name 4 but still pass 1 to BTN_SelectChoose.
    wind.m_SelectWind = ChoiceWindow(
        page, "SelectWind", "Select", static_cast<int>(AllMonsterListWindow::FILTER_LABELS.size()),
        [](int id) {
            return std::string(
                Common::STR_SLCT_NAMES[AllMonsterListWindow::FILTER_LABELS[static_cast<std::size_t>(id)]]);
        },
        [&wind](int id) { wind.BTN_SelectChoose(id); });
    CloseButtons(page, encyclopedia, wind);

    GameObject& d = DetailWindow(page, wind)->GetGameObject();
    wind.m_DetailImg = UIBuilder::AddImage(d, "Img", {0, 450, 300, 300});
    wind.m_DetailName = UIBuilder::AddText(d, "Name", {0, 250, 800, 60}, "", 44);
    wind.m_DetailZokusei = UIBuilder::AddText(d, "Zokusei", {300, 600, 200, 60}, "", 36);
    const std::array<const char*, 3> stats = {"HP", "ATK", "VIT"};
    const std::array<Ref<Text>*, 3> texts = {&wind.m_DetailHP, &wind.m_DetailATK, &wind.m_DetailVIT};
    const std::array<Ref<ImageFilled>*, 3> gauges = {&wind.m_DetailHPGage, &wind.m_DetailATKGage,
                                                     &wind.m_DetailVITGage};
    for (std::size_t i = 0; i < stats.size(); ++i) {
        const float y = 170.0f - 60.0f * static_cast<float>(i);
        *texts[i] = UIBuilder::AddText(d, stats[i], {-250, y, 200, 50}, "", 34);
        *gauges[i] = Gauge(d, std::string(stats[i]) + "Gage", y);
    }
    // Line k adds one text to each of the four lists, so the same index in them is the same line
    // on screen. The fields are appended to, so building twice into one window component would
    // double them. Lines start at -60, under the last stat at 50, and go down by 60.
    for (int k = 0; k < AllMonsterListWindow::DROP_ROWS; ++k) {
        const float y = -60.0f - 60.0f * static_cast<float>(k);
        const std::string n = std::to_string(k);
        wind.m_NormalDropName.emplace_back(
            UIBuilder::AddText(d, "NormalDropName" + n, {-330, y, 300, 50}, "", 28));
        wind.m_NormalDropPer.emplace_back(
            UIBuilder::AddText(d, "NormalDropPer" + n, {-110, y, 120, 50}, "", 28));
        wind.m_RareDropName.emplace_back(
            UIBuilder::AddText(d, "RareDropName" + n, {170, y, 300, 50}, "", 28));
        wind.m_RareDropPer.emplace_back(UIBuilder::AddText(d, "RareDropPer" + n, {390, y, 120, 50}, "", 28));
    }
}

// This page has no sort or filter buttons, so its list is 100 higher than the others and centred.
// It stays empty until the window's PUB_Init runs, which reads the master tables through the
// m_RadyMng set here.
void BuildWeponPage(GameObject& page, UIWindow& encyclopedia, AllWeponListWindow& wind, RadyManager& mng) {
    wind.m_RadyMng = &mng;
    wind.m_scroller = UIBuilder::AddListView(page, "List", {0, 0, 1040, 1200});
    wind.cellViewPrefab = BuildWeponRow;
    CloseButtons(page, encyclopedia, wind);
    // The widgets go into the m_Detail that BTN_DetailOpen later fills, inside the window opened
    // with it.
    wind.m_Detail.BuildWidgets(DetailWindow(page, wind)->GetGameObject(), false);
}

}  // namespace

EncyclopediaBuilder::Built EncyclopediaBuilder::Build(GameObject& parent, GameObject* menu,
                                                      RadyManager& mng) {
    Built built;
    UIWindow* window = UIBuilder::AddWindow(parent, "AllListWind", {0, 0, 1080, 1700});
    built.window = window;
    GameObject& root = window->GetGameObject();
    auto* tabs = root.AddComponent<AllListWindow>();
    built.tabs = tabs;

    // The three pages share one rectangle, so the tabs have to show one and hide the others.
    GameObject* charPage = UIBuilder::Panel(root, "CharList", {0, -60, 1080, 1580});
    GameObject* monsterPage = UIBuilder::Panel(root, "MonsterList", {0, -60, 1080, 1580});
    GameObject* weponPage = UIBuilder::Panel(root, "WeponList", {0, -60, 1080, 1580});
    tabs->m_CharList = charPage;
    tabs->m_MonsterList = monsterPage;
    tabs->m_WeponList = weponPage;
    // The press is bound through the method's name as a string, so renaming the method in
    // AllListWindow means changing it here too. The tabs keep the button's Image, not the button.
    tabs->m_CharBtn = HubWindows::Labelled(
                          UIBuilder::AddButton(root, "CharBtn", {-350, 790, 320, 100}, tabs, "BTN_CharList"),
                          "キャラクター")
                          ->GetGameObject()
                          .GetComponent<Image>();
    tabs->m_MonsterBtn = HubWindows::Labelled(UIBuilder::AddButton(root, "MonsterBtn", {0, 790, 320, 100},
                                                                   tabs, "BTN_MonsterList"),
                                              "モンスター")
                             ->GetGameObject()
                             .GetComponent<Image>();
    tabs->m_WeponBtn =
        HubWindows::Labelled(
            UIBuilder::AddButton(root, "WeponBtn", {350, 790, 320, 100}, tabs, "BTN_WeponList"), "武器")
            ->GetGameObject()
            .GetComponent<Image>();

    // The component is added to its page before the page is built, because the page function
    // stores widgets in it and binds actions to it.
    built.chars = charPage->AddComponent<AllCharListWindow>();
    BuildCharPage(*charPage, *window, *built.chars, mng);
    built.monsters = monsterPage->AddComponent<AllMonsterListWindow>();
    BuildMonsterPage(*monsterPage, *window, *built.monsters, mng);
    built.wepons = weponPage->AddComponent<AllWeponListWindow>();
    BuildWeponPage(*weponPage, *window, *built.wepons, mng);
    // Every new window starts on the characters' tab.
    tabs->BTN_CharList();

    // Without a menu no opening button is made, and the caller opens the encyclopedia through
    // built.window.
    if (menu != nullptr) {
        UIBuilder::AddButton(*menu, "AllListBtn", {-130.0f, -220.0f, 200.0f, 100.0f}, "図鑑")
            ->OnClick()
            .AddListener([wind = Ref<UIWindow>(window)] {
                // This button belongs to the menu, not to the window, so it holds a Ref and checks
                // it at each press instead of keeping a bare pointer.
                if (UIWindow* w = wind.Get()) {
                    w->TurnOn();
                }
            });
    }
    return built;
}

// Build has to run first, since the lines after it hand out pointers and detail windows that it
// creates. The recipes go to the weapon page alone.
EncyclopediaBuilder::Built EncyclopediaBuilder::BuildInHome(GameObject& parent, GameObject* menu,
                                                            RadyManager& mng, RadyBackkeyManager& backKey,
                                                            std::shared_ptr<const IRenkinRecipes> recipes) {
    const Built built = Build(parent, menu, mng);
    mng.m_AllCharWind = built.chars;
    mng.m_AllMonsterWind = built.monsters;
    mng.m_AllWeponWind = built.wepons;
    built.wepons->m_RenkinMng = std::move(recipes);
    // The back key gets each detail separately from the encyclopedia window, so it can close a
    // detail without closing the whole.
    backKey.m_AllListCharDetailWind = built.chars->m_DetailWind;
    backKey.m_AllListMonsterDetailWind = built.monsters->m_DetailWind;
    backKey.m_AllListWeponDetailWind = built.wepons->m_DetailWind;
    backKey.m_AllListWind = built.window;
    return built;
}

}  // namespace dg
