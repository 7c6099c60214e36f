// The day's events: which event panels show on the game clock, their remaining time, the seasonal
// objects and music, and the tabs the panels are grouped in.

#include <algorithm>
#include <string>

#include "activities/dungeon/DungeonWidgets.h"
#include "activities/dungeon/DungeonWindow.h"

#include "hub/ui/StackLayout.h"
#include "platform/Platform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/storage/SaveFile.h"

namespace dg {
namespace {

using W = DungeonWidgets;

// Turns a game time into a visible event list. PUB_SetEventData switches panels, seasonal objects
// and saved tab states, LayOutTabs then places the panels inside their tabs, and StackTabs gives
// the tabs their heights and places. The passes hand results on through the objects themselves:
// the later ones read the active flags and row heights the earlier ones left, so the order of the
// calls matters.
constexpr float PANEL_HEIGHT = 300.0f;

// "期間限定：残り {0} 日" and its hours and minutes forms; the minutes form shows only the minutes
// part of the hour (an hour and a half left shows 30).
std::string LimitText(TimeSpan left) {
    if (left.Days() >= 1) {
        return "期間限定：残り " + std::to_string(left.Days()) + " 日";
    }
    if (left.Hours() >= 2) {
        return "期間限定：残り " + std::to_string(left.Hours()) + " 時間";
    }
    return "期間限定：残り " + std::to_string(left.Minutes()) + " 分";
}

}  // namespace

void DungeonWindow::PUB_SetEventData(DateTime time) {
    W::Show(m_TabRootObj, true);
    W::Show(m_LoadFailText, false);

    // Panel 2 belongs to Sunday, panel 1 to Tuesday, Thursday and Saturday, and panel 0 to the
    // remaining days.
    switch (time.Weekday()) {
        case DayOfWeek::Sunday:
            W::Show(W::At(m_EventPanel, 2), true);
            break;
        case DayOfWeek::Tuesday:
        case DayOfWeek::Thursday:
        case DayOfWeek::Saturday:
            W::Show(W::At(m_EventPanel, 1), true);
            break;
        default:
            W::Show(W::At(m_EventPanel, 0), true);
            break;
    }

    for (int i = 0; i < EVENT_NUM; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const DateTime limit = m_Tables.m_EventLimit[at];
        const DateTime start = m_Tables.m_EventStart[at];
        // A row with this mark has no dates to test. Skipping it keeps the loop from undoing what
        // the weekday switch chose for its panel.
        if (limit == DungeonTables::m_DayliTime) {
            continue;
        }
        // A limit other than m_TemplateTime is a real end date. Rows with m_TemplateTime have no
        // end: they show from their start on, with an empty limit text.
        if (limit != DungeonTables::m_TemplateTime) {
            // Both ends count as open. At the very moment of the limit the time left is zero, and
            // LimitText gives 0 分.
            const bool open = start <= time && time <= limit;
            if (open) {
                W::SetText(W::At(m_LimitText, i), LimitText(limit - time));
                W::Show(W::At(m_EventPanel, i), true);
            }
            // The state set on m_XmasObj here is read again below, when the music is chosen.
            if (i == XMAS_EVENT) {
                W::Show(m_XmasObj, open);
                W::Show(m_XmasBtn, open);
            }
            if (i == KAITEI_EVENT) {
                if (open) {
                    if (ISuikaShopWindow* shop = m_SuikaShopWind.Get()) {
                        shop->PUB_Init();
                    }
                    // Fills the undersea level window from the kill data and the saved depth,
                    // which is only needed while the event is open.
                    LimitEventInit();
                }
                W::Show(SuikaShopBtn, open);
            }
        } else if (start <= time) {
            W::SetText(W::At(m_LimitText, i), "");
            W::Show(W::At(m_EventPanel, i), true);
        } else {
            W::Show(W::At(m_EventPanel, i), false);
        }
    }

    const bool newYear = DateTime(2024, 1, 20) <= time && time <= DateTime(2024, 1, 21);
    W::Show(m_NYearBtn, newYear);
    W::Show(m_NYearObj, newYear);
    // The two tiles are opposites, so one call to this method swaps them in either direction.
    W::Show(m_NYearTileNormal, !newYear);
    W::Show(m_NYearTileExa, newYear);
    if (AudioSource* music = m_BGMAudio.Get()) {
        // New year takes clip 2 even if the Christmas objects are showing, then Christmas takes
        // clip 1, and otherwise clip 0 is set. This must come after the loop, which decides
        // whether m_XmasObj is shown.
        music->SetClip(m_BGMs[newYear ? 2 : W::Shown(m_XmasObj) ? 1 : 0]);
    }

    SaveFile& save = Platform::Save();
    for (int i = 0; i < static_cast<int>(m_TabBtnIcon.size()); ++i) {
        // A tab the player has never folded has no saved value and counts as open.
        const bool open = save.GetBool("KeyDgnTab" + std::to_string(i), true);
        if (Image* icon = W::At(m_TabBtnIcon, i)) {
            icon->SetEnabled(open);
        }
        W::Show(W::At(m_TabBodys, i), open);
    }
    // Comes last because it counts the active panels and may hide bodies that the saved state has
    // just opened.
    LayOutTabs();
}

void DungeonWindow::LayOutTabs() {
    for (int i = 0; i < static_cast<int>(m_TabCate.size()); ++i) {
        const ST_CATEGORY_DUN& cate = m_TabCate[static_cast<std::size_t>(i)];
        int shown = 0;
        bool allCleared = true;
        for (std::size_t p = 0; p < cate.Panel.size(); ++p) {
            GameObject* panel = cate.Panel[p].Get();
            // A hidden panel takes no slot, so the ones after it move up and leave no hole.
            if (panel == nullptr || !panel->ActiveSelf()) {
                continue;
            }
            Transform& t = panel->GetTransform();
            // Slots are counted from the top edge to each panel's middle: the first visible panel
            // stands at -150, the second at -450, the third at -750.
            t.SetAnchoredPosition(
                {t.AnchoredPosition().x, -PANEL_HEIGHT / 2 - PANEL_HEIGHT * static_cast<float>(shown)});
            ++shown;
            // Panel and SubClear are parallel lists. A visible panel without a SubClear entry
            // counts as not cleared; hidden panels have no say.
            allCleared = allCleared && p < cate.SubClear.size() && W::Shown(cate.SubClear[p]);
        }
        if (shown == 0) {
            // Even a tab saved open goes when none of its dungeons is on today.
            W::Show(W::At(m_TabBtns, i), false);
            W::Show(W::At(m_TabBodys, i), false);
            continue;
        }
        W::Show(W::At(m_TabBtns, i), true);
        if (GameObject* container = cate.Tra.Get()) {
            Transform& t = container->GetTransform();
            // Two visible panels make this 600. StackTabs reads the height back to size an open
            // tab.
            t.SetSizeDelta({t.SizeDelta().x, PANEL_HEIGHT * static_cast<float>(shown)});
        }
        // At least one panel is visible here, so allCleared never rests on its starting value
        // alone.
        W::Show(cate.Clear, allCleared);
    }
    StackTabs();
}

void DungeonWindow::StackTabs() {
    GameObject* root = m_TabRootObj.Get();
    if (root == nullptr) {
        return;
    }
    // The tabs stand in a column under the list's title, in their sorted order, each as tall as its
    // header and, when open, its dungeons; the list scrolls when the column is taller than its view.
    constexpr float TITLE_ROW = 110.0f;  // from the top to the middle of the title and the shop button
    constexpr float COLUMN_TOP = 170.0f;
    constexpr float END_ROOM = 20.0f;
    constexpr float HEADER = 100.0f;
    constexpr float GAP = 10.0f;
    std::vector<StackLayout::Row> column;
    float columnHeight = 0.0f;
    for (std::size_t c = 0; c < root->ChildCount(); ++c) {
        GameObject* handle = root->Child(c);
        int tab = -1;
        // The position in m_EventSortUp is the tab's index in m_TabBtns, m_TabBodys and m_TabCate
        // too, so these lists must keep the same order. The children's order under the root
        // decides only where a tab stands.
        for (std::size_t i = 0; i < m_EventSortUp.size(); ++i) {
            if (m_EventSortUp[i].Get() == handle) {
                tab = static_cast<int>(i);
            }
        }
        GameObject* header = W::At(m_TabBtns, tab);
        if (tab < 0 || header == nullptr || !header->ActiveSelf()) {
            continue;
        }
        GameObject* body = W::At(m_TabBodys, tab);
        const GameObject* rows = m_TabCate[static_cast<std::size_t>(tab)].Tra.Get();
        // A folded tab adds nothing below its header, though its rows keep their size.
        const float bodyHeight = body != nullptr && body->ActiveSelf() && rows != nullptr
                                     ? rows->GetTransform().SizeDelta().y
                                     : 0.0f;
        const float height = HEADER + bodyHeight;
        Transform& t = handle->GetTransform();
        t.SetSizeDelta({t.SizeDelta().x, height});
        // Offsets count from the handle's centre. With two dungeons open the height is 700, which
        // puts the header's middle at 300 and the body at 250.
        header->GetTransform().SetAnchoredPosition({0.0f, height / 2 - HEADER / 2});
        if (body != nullptr) {
            // The body's centre is the top of its dungeons, which hang down from it.
            body->GetTransform().SetAnchoredPosition({0.0f, height / 2 - HEADER});
        }
        // The gap is added only between tabs: heights of 700 and 100 give 810.
        columnHeight += (column.empty() ? 0.0f : GAP) + height;
        column.push_back({&t, height});
    }
    // Never smaller than the view. A column of 810 needs 170 + 810 + 20 = 1000.
    const float content = std::max(EVENT_VIEW.height, COLUMN_TOP + columnHeight + END_ROOM);
    Transform& list = root->GetTransform();
    list.SetSizeDelta({list.SizeDelta().x, content});
    for (const char* name : {"Title", "SuikaShopBtn"}) {
        if (GameObject* row = root->FindChild(name)) {
            Transform& t = row->GetTransform();
            t.SetAnchoredPosition({t.AnchoredPosition().x, content / 2 - TITLE_ROW});
        }
    }
    // With a content of 1000 the column starts at 330 and has 810 to fill, exactly its own height.
    // When the view is taller than needed, the room is larger than the column.
    StackLayout::Stack(column, content / 2 - COLUMN_TOP, content - COLUMN_TOP - END_ROOM, GAP);
    if (GameObject* view = root->Parent()) {
        if (auto* scroll = view->GetComponent<ScrollRect>()) {
            // Called last, once the content has its new size.
            scroll->UpdateContentPosition();
        }
    }
}

}  // namespace dg
