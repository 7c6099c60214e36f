/*
 * Builds the whole object tree of the friend feature under one parent and wires it to a single
 * FriendWindow component. Build adds the main window and that component first, then the profile,
 * detail, question, picker and loading windows, storing each widget in a field of the component
 * and binding buttons to its methods by name. List rows are not built here: two row builders are
 * handed over as functions. The order of calls matters, because later siblings draw over earlier
 * ones and some buttons are moved back beneath the text or image they cover.
 */
#include "online/friends/FriendWindowBuilder.h"

#include <string>
#include <utility>

#include "core/settings/GameSettings.h"
#include "hub/home/RadyManager.h"
#include "hub/ui/HubWindows.h"
#include "online/friends/FriendCell.h"
#include "online/friends/FriendIconCellView.h"
#include "online/friends/FriendIconWindow.h"
#include "online/friends/FriendWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

// CELL is the side of a portrait and CELL_STEP the distance between centres, so neighbours keep a
// gap of 200 - 176 = 24.
constexpr float CELL = 176.0f;
constexpr float CELL_STEP = 200.0f;

// A text that may hold another player's words: shown as typed, never as markup.
Text* PlainText(GameObject& parent, const std::string& name, UIRect rect, int size = 32) {
    // Created empty; the rich text switch is turned off here, so a tag inside a name or message
    // appears as its characters whatever text is set later.
    Text* t = UIBuilder::AddText(parent, name, rect, "", size);
    t->SetRichText(false);
    return t;
}

// The handler is a method name held in a string, so the compiler cannot check it: renaming a bound
// FriendWindow method means changing the matching string in this file too.
Button* Labelled(GameObject& parent, const std::string& name, UIRect rect, Component* target,
                 const std::string& handler, const std::string& label) {
    return HubWindows::Labelled(UIBuilder::AddButton(parent, name, rect, target, handler), label, 32);
}

// The button spans the full 1000 by 150 row, so a press anywhere on it counts. The 150 matches
// FriendWindow::ROW_HEIGHT, which the list uses for spacing; change both together.
void BuildFriendRow(GameObject& root) {
    auto* cell = root.AddComponent<FriendCell>();
    cell->m_CharIcon = UIBuilder::AddImage(root, "Icon", {-400.0f, 0.0f, 120.0f, 120.0f});
    cell->m_NameText = PlainText(root, "Name", {-50.0f, 30.0f, 500.0f, 50.0f});
    cell->m_RankText = PlainText(root, "Rank", {350.0f, 30.0f, 200.0f, 50.0f});
    cell->m_TimeText = PlainText(root, "Time", {-50.0f, -30.0f, 500.0f, 50.0f}, 28);
    cell->m_Btn = UIBuilder::AddButton(root, "Btn", {0.0f, 0.0f, 1000.0f, 150.0f});
}

void BuildPickerRow(GameObject& root) {
    auto* row = root.AddComponent<FriendIconCellView>();
    for (int i = 0; i < FriendIconWindow::CELLS_PER_ROW; ++i) {
        // The offset i - 2 puts slot 2 in the middle: slot 0 lands at x = -400, slot 2 at 0, slot
        // 4 at 400. This centres a row of five, so another CELLS_PER_ROW needs another offset.
        GameObject* slot = UIBuilder::Panel(root, "Slot" + std::to_string(i),
                                            {CELL_STEP * static_cast<float>(i - 2), 0.0f, CELL, CELL});
        auto* cell = slot->AddComponent<FriendRowCell>();
        // The image and the button hang under this box while the component sits on the slot, so
        // the box can be switched off without touching the object that holds the component.
        GameObject* box = UIBuilder::Panel(*slot, "container", {0.0f, 0.0f, CELL, CELL});
        cell->container = box;
        cell->m_Img = UIBuilder::AddImage(*box, "Img", {0.0f, 0.0f, CELL, CELL});
        cell->m_Btn = UIBuilder::AddButton(*box, "Btn", {0.0f, 0.0f, CELL, CELL});
        // Pushed from left to right, so the index in m_RowCells equals the slot number.
        row->m_RowCells.push_back(cell);
    }
}

// The five texts and the portrait of a profile, in a window.
struct ProfileTexts {
    // Each pointer addresses a Ref field of FriendWindow that Profile fills in. Callers initialise
    // by position, and five members share one type, so a swapped pair still compiles and shows
    // texts in the wrong places.
    Ref<Text>* name;
    Ref<Text>* make;
    Ref<Text>* last;
    Ref<Text>* rank;
    Ref<Text>* mes;
    Ref<Image>* icon;
};

// Gives the player's own profile and a friend's the same layout. The names "Icon" and "Mes" are
// looked up again in Build, and their rectangles are repeated there for the edit buttons, so they
// must change together.
void Profile(GameObject& window, const ProfileTexts& p) {
    *p.icon = UIBuilder::AddImage(window, "Icon", {-300.0f, 200.0f, 200.0f, 200.0f});
    *p.name = PlainText(window, "GuildName", {100.0f, 260.0f, 500.0f, 60.0f}, 36);
    *p.rank = PlainText(window, "GuildRank", {100.0f, 190.0f, 500.0f, 50.0f});
    *p.make = PlainText(window, "MakeTime", {100.0f, 130.0f, 500.0f, 50.0f});
    *p.last = PlainText(window, "LastTime", {100.0f, 70.0f, 500.0f, 50.0f});
    *p.mes = PlainText(window, "Mes", {0.0f, -60.0f, 800.0f, 160.0f});
}

}  // namespace

FriendWindowBuilder::Built FriendWindowBuilder::Build(GameObject& parent, RadyManager& mng) {
    Built built;
    built.window = UIBuilder::AddWindow(parent, "FriendWind", {0.0f, 0.0f, 1000.0f, 1600.0f});
    GameObject& win = built.window->GetGameObject();
    // Added before any widget, because the buttons and Ref fields below all refer to this
    // component.
    FriendWindow& f = *win.AddComponent<FriendWindow>();
    built.friends = &f;
    f.m_RadyMng = &mng;
    f.m_ThsWind = built.window;
    const GameSettings& settings = GameSettings::Shipped().settings;
    // The three addresses are copied into strings of the component, so a later change to the
    // settings does not reach a window already built.
    f.m_ComposerPage = settings.m_PostComposerPage;
    f.m_AppStoreLink = settings.m_AppStoreListing;
    f.m_GooglePlayLink = settings.m_GooglePlayListing;

    f.m_MyID = PlainText(win, "MyID", {-150.0f, 700.0f, 500.0f, 60.0f}, 36);
    Labelled(win, "CopyBtn", {300.0f, 700.0f, 200.0f, 80.0f}, &f, "BTN_CopyID", "コピー");
    f.m_FriendID = PlainText(win, "FriendID", {-150.0f, 600.0f, 500.0f, 60.0f}, 36);
    // Has the same centre and width as the ID text, and is looked up by this name just below, so
    // both spellings must agree.
    Labelled(win, "InputBtn", {-150.0f, 600.0f, 500.0f, 80.0f}, &f, "BTN_InputID", "");
    // The typed ID shows over the field's button, which takes the press through it.
    win.FindChild("InputBtn")->SetSiblingIndex(f.m_FriendID->GetGameObject().SiblingIndex());
    Labelled(win, "SearchBtn", {300.0f, 600.0f, 200.0f, 80.0f}, &f, "BTN_FriendSearch", "検索");
    // Shows "？" until a count is set. The two boxes are 120 wide around -60 and 60, so they meet
    // exactly at x = 0.
    f.m_FriendNum = UIBuilder::AddText(win, "FriendNum", {-60.0f, 500.0f, 120.0f, 50.0f}, "？", 32);
    f.m_FriendLimitNum = UIBuilder::AddText(win, "FriendLimitNum", {60.0f, 500.0f, 120.0f, 50.0f}, "", 32);
    f.m_ListView = UIBuilder::AddListView(win, "List", {0.0f, -50.0f, 1000.0f, 1000.0f});
    // Stores the function itself; no row exists after this line.
    f.m_CellTemplate = BuildFriendRow;
    Labelled(win, "ProfileBtn", {-300.0f, -650.0f, 300.0f, 100.0f}, &f, "BTN_ProfileEdit", "プロフィール");
    Labelled(win, "ShareBtn", {0.0f, -650.0f, 250.0f, 100.0f}, &f, "BTN_Tweet", "シェア");
    HubWindows::CloseButton(*built.window, nullptr, "閉じる", 300.0f);
    // Whatever closes the window publishes what was edited.
    built.window->OnClosed().AddBinding(&f, "PUB_Close");

    UIWindow* mine = UIBuilder::AddWindow(parent, "FriendMyDetailWind", {0.0f, 0.0f, 900.0f, 800.0f});
    f.m_MyDetaillWind = mine;
    Profile(mine->GetGameObject(), {&f.m_MyDetaillGuildName, &f.m_MyDetaillMakeTime, &f.m_MyDetaillLastTime,
                                    &f.m_MyDetaillGuildRank, &f.m_MyDetaillMes, &f.m_MyDetaillIcon});
    Labelled(mine->GetGameObject(), "IconBtn", {-300.0f, 200.0f, 200.0f, 200.0f}, &f, "BTN_ProfileEditIcon",
             "");
    Labelled(mine->GetGameObject(), "MesBtn", {0.0f, -60.0f, 800.0f, 160.0f}, &f, "BTN_ProfileEditMes", "");
    // The edit buttons lie under the icon and the message they edit, which show over them.
    GameObject& own = mine->GetGameObject();
    // std::pair deduces const char* for both members, so literals of different lengths still give
    // one list type.
    for (const auto& [button, shown] : {std::pair{"IconBtn", "Icon"}, std::pair{"MesBtn", "Mes"}}) {
        if (GameObject* b = own.FindChild(button); b != nullptr && own.FindChild(shown) != nullptr) {
            // The index is read anew in each pass because the first move shifts the others.
            // Counting from the icon, Icon is 0, Mes 5 and IconBtn 6; once IconBtn takes 0, Icon
            // is 1 and Mes 6, which is where MesBtn must go.
            b->SetSiblingIndex(own.FindChild(shown)->SiblingIndex());
        }
    }
    HubWindows::CloseButton(*mine, nullptr);

    UIWindow* detail = UIBuilder::AddWindow(parent, "FriendDetailWind", {0.0f, 0.0f, 900.0f, 800.0f});
    f.m_DetaillWind = detail;
    Profile(detail->GetGameObject(), {&f.m_DetaillGuildName, &f.m_DetaillMakeTime, &f.m_DetaillLastTime,
                                      &f.m_DetaillGuildRank, &f.m_DetaillMes, &f.m_DetaillIcon});
    // Built before the delete button, which needs the window it opens. That button only asks; the
    // removal starts from "YesBtn" here.
    UIWindow* remove = HubWindows::MessageWindow(parent, "FriendRemoveCheckWind", "フレンドを削除しますか？");
    f.m_CheckRemoveWind = remove;
    Labelled(remove->GetGameObject(), "YesBtn", {-200.0f, -250.0f, 300.0f, 100.0f}, &f, "BTN_RemoveFriend",
             "はい");
    HubWindows::CloseButton(*remove, nullptr, "いいえ", 200.0f);
    HubWindows::OpenButton(detail->GetGameObject(), "RemoveBtn", {-200.0f, -300.0f, 300.0f, 100.0f}, "削除",
                           *remove);
    HubWindows::CloseButton(*detail, nullptr, "閉じる", 200.0f);

    UIWindow* add = HubWindows::MessageWindow(parent, "FriendAddCheckWind", "フレンドに追加しますか？");
    f.m_CheckAddWind = add;
    GameObject& a = add->GetGameObject();
    // These four widgets describe the player found by the search, so the question shows who would
    // be added before BTN_AddFriend runs.
    f.m_FriendIcon = UIBuilder::AddImage(a, "Icon", {-250.0f, 120.0f, 160.0f, 160.0f});
    f.m_FriendGuildName = PlainText(a, "GuildName", {100.0f, 170.0f, 500.0f, 60.0f}, 36);
    f.m_FriendRank = PlainText(a, "Rank", {100.0f, 100.0f, 500.0f, 50.0f});
    f.m_FriendLastLogin = PlainText(a, "LastLogin", {100.0f, 40.0f, 500.0f, 50.0f});
    Labelled(a, "YesBtn", {-200.0f, -250.0f, 300.0f, 100.0f}, &f, "BTN_AddFriend", "追加");
    HubWindows::CloseButton(*add, nullptr, "やめる", 200.0f);

    UIWindow* picker = UIBuilder::AddWindow(parent, "FriendIconWind", {0.0f, 0.0f, 1080.0f, 1500.0f});
    f.m_FIconWind = picker;
    // The picker and the friend window hold references to each other, so both components must
    // exist before they are linked.
    auto* icons = picker->GetGameObject().AddComponent<FriendIconWindow>();
    f.m_FIconMng = icons;
    icons->m_FreWind = &f;
    icons->m_RadyMng = &mng;
    icons->cellViewPrefab = BuildPickerRow;
    icons->m_ListView =
        UIBuilder::AddListView(picker->GetGameObject(), "List", {0.0f, 0.0f, 1080.0f, 1200.0f});
    HubWindows::CloseButton(*picker, nullptr, "閉じる", 0.0f);

    // Added after the other windows, so it comes last among them in sibling order.
    f.m_LoopLoadingWind = HubWindows::MessageWindow(parent, "FriendLoadingWind", "通信中");

    // A hub button: drawn under every window, in the row below the header.
    UIBuilder::AddButton(parent, "FriendBtn", {-100.0f, 725.0f, 200.0f, 100.0f}, &f, "BTN_Open")
        ->GetGameObject()
        .SetSiblingIndex(0);
    // Both pointers refer to objects living under parent and are usable only as long as those
    // exist.
    return built;
}

}  // namespace dg
