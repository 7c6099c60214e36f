/*
 * Builds the encyclopedia's character list from the master tables and fills the detail window for
 * a tapped entry. The constructor joins the box, the two choice panels and the reload, but there
 * is nothing to list until PUB_Init collects the released rows and hands them to m_box. From then
 * on the list view draws from the box's filtered and sorted view, FillRow passes the managers on
 * to the cells, and a tapped cell comes back through BTN_DetailOpen. Entries hold only job, rarity
 * and row index, so names, icons and skills are looked up in the tables each time they are shown.
 */
#include "collections/encyclopedia/AllCharListWindow.h"

#include <cstddef>
#include <memory>
#include <string>

#include "collections/MasterRows.h"
#include "collections/list/BoxChoices.h"
#include "collections/list/Widgets.h"
#include "collections/stats/CharcterStats.h"
#include "collections/stats/StatText.h"
#include "collections/weapons/WeponDetailView.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "core/ui/ImageFilled.h"
#include "core/ui/MultiOutline.h"
#include "hub/home/RadyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

using CommonLib::Common;
using Sort = BoxRules<AllCharcterData>::Sort;

// Filter ids: 1 to 4 keep one job, 5 to 8 one rarity; the others keep everything.
constexpr int FIRST_JOB_FILTER = 1;
constexpr int LAST_JOB_FILTER = 4;
constexpr int FIRST_RARE_FILTER = 5;
constexpr int LAST_RARE_FILTER = 8;

// A gauge that is not set is skipped, so the rest of the detail still fills.
void SetFill(const Ref<ImageFilled>& gauge, float fill) {
    if (ImageFilled* g = gauge.Get()) {
        g->SetFillAmount(fill);
    }
}

}  // namespace

AllCharListWindow::AllCharListWindow() : m_EventCahr(2023, 12, 29), m_EventCahr2(2024, 1, 1) {
    numberOfCellsPerRow = CELLS_PER_ROW;
    m_box.SetRules(Rules());
    m_sort.SetLabels(Common::STR_SORT_NAMES);
    m_select.SetLabels(Common::STR_SLCT_NAMES);
    m_sort.SetStore(ChoiceStore::Nowhere());
    m_select.SetStore(ChoiceStore::Nowhere());
    // The callback holds `this`, so the window has to stay at its address for as long as the
    // panels can call it.
    BoxChoices::Bind(m_box, m_sort, m_select, [this] { Reload(); });
}

BoxRules<AllCharcterData> AllCharListWindow::Rules() {
    BoxRules<AllCharcterData> rules;
    rules.keep = [](int id, const AllCharcterData& c) {
        if (id >= FIRST_JOB_FILTER && id <= LAST_JOB_FILTER) {
            // The job number is the filter id itself, without an offset: id 2 keeps the entries
            // whose m_Job is 2.
            return c.m_Job == id;
        }
        if (id >= FIRST_RARE_FILTER && id <= LAST_RARE_FILTER) {
            // Rarities count from 0, so id 5 keeps rarity 0 and id 8 keeps rarity 3, the one
            // EVENT_RARE names.
            return c.m_Rare == id - FIRST_RARE_FILTER;
        }
        return true;
    };
    // The rarity orders look at the rarity alone.
    rules.sorts = {Sort::Acquisition(),
                   Sort::Newest(),
                   Sort::By([](const AllCharcterData& c) {
                       return Sort::Key{Sort::Desc(c.m_Rare), 0, 0, 0};
                   }),
                   Sort::By([](const AllCharcterData& c) {
                       return Sort::Key{c.m_Rare, 0, 0, 0};
                   }),
                   Sort::Unchanged(),
                   Sort::Unchanged()};
    return rules;
}

// Looked up again at each call and null while either reference is empty. PUB_Init then builds an
// empty list, BTN_DetailOpen returns early, and FillRow hands the null on to the cells.
ParameterManager* AllCharListWindow::Prm() const {
    const RadyManager* mng = m_RadyMng.Get();
    return mng != nullptr ? mng->m_PrmMng.Get() : nullptr;
}

// Only three rows of rarity 3 wait for a date; the rest pass at once. The start dates count as
// released: on 2023-12-30 rows 76 and 77 are listed and row 78 is not, which joins from
// 2024-01-01. The rows are positions in the master table, so inserting a row before them would
// move the dates to other characters.
bool AllCharListWindow::Released(int rare, int idx, DateTime time) const {
    if (rare != EVENT_RARE) {
        return true;
    }
    if (idx == EVENT_ROW_A || idx == EVENT_ROW_B) {
        return time >= m_EventCahr;
    }
    if (idx == EVENT_ROW_C) {
        return time >= m_EventCahr2;
    }
    return true;
}

// Can run more than once: each call builds the whole list anew for the given time, so a character
// whose date has come since the last call joins then.
void AllCharListWindow::PUB_Init(DateTime time) {
    m_sort.SetWidgets(m_SortWind.Get(), m_SortText.Get());
    m_select.SetWidgets(m_SelectWind.Get(), m_SelectText.Get());
    if (ListView* scroller = m_scroller.Get()) {
        scroller->SetDataSource(this);
    }
    List master;
    if (const ParameterManager* prm = Prm()) {
        // The outer index is the rarity and the inner one the row within it. Together they are the
        // entry's key, with which BTN_DetailOpen and the cells find the master row again.
        for (std::size_t i = 0; i < prm->m_CharInfo.size(); ++i) {
            const auto& rows = prm->m_CharInfo[i].get;
            for (std::size_t k = 0; k < rows.size(); ++k) {
                const int rare = static_cast<int>(i);
                const int idx = static_cast<int>(k);
                if (Released(rare, idx, time)) {
                    master.push_back(
                        std::make_shared<AllCharcterData>(AllCharcterData{rows[k].Job, rare, idx}));
                }
            }
        }
    }
    m_box.SetMaster(std::move(master));
    // The choices stay as they were at an earlier day check of the same scene.
    Widgets::SetText(m_SortText, std::string(m_sort.LabelOf(m_sort.Value())));
    Widgets::SetText(m_SelectText, std::string(m_select.LabelOf(m_select.Value())));
    // The new master is filtered and sorted with the standing choices before the reload, because
    // the list view reads its rows from m_box.View().
    m_box.Refresh(m_select.Value(), m_sort.Value());
    Reload();
}

void AllCharListWindow::PUB_SetDelayData(DateTime /*time*/) {}

void AllCharListWindow::Reload() {
    if (ListView* scroller = m_scroller.Get()) {
        // A new filter or sort can leave fewer or other rows at the old position, so the list goes
        // back to its start.
        scroller->ReloadData(ListView::ScrollPolicy::ToStart);
    }
}

void AllCharListWindow::FillRow(AllCharcterCell& row, const List& data, int start) {
    row.SetData(data, start, Prm(), this, m_RadyMng.Get());
}

// Fills every field first and opens the window last. If the entry has no master row, nothing is
// changed and the window is not opened.
void AllCharListWindow::BTN_DetailOpen(const AllCharcterData& data) {
    const ParameterManager* prm = Prm();
    const ST_CHAR_DETAIL* row =
        prm != nullptr ? MasterRows::Row(prm->m_CharInfo, data.m_Rare, data.m_Idx) : nullptr;
    if (row == nullptr) {
        return;
    }
    // Indexing m_CharInfo directly relies on the row having been found under this rarity. CLR_RARE
    // is a separate table with its own length, hence the check of its own below.
    const auto rare = static_cast<std::size_t>(data.m_Rare);
    Widgets::SetText(m_DetailRare, prm->m_CharInfo[rare].Rare);
    if (MultiOutline* outline = m_DetailRareOutline.Get();
        outline != nullptr && rare < Common::CLR_RARE.size()) {
        const Common::Rgba c = Common::CLR_RARE[rare];
        outline->_color = {c.r, c.g, c.b, c.a};
    }
    if (Image* img = m_DetailImg.Get()) {
        img->SetSpriteKey(row->Icon);
    }
    Widgets::SetText(m_DetailName, row->Name);
    const bool knownJob = row->Job >= 0 && static_cast<std::size_t>(row->Job) < Common::STR_JOB_NAMES.size();
    // A job without a name writes an empty text instead of skipping the field, which would leave
    // the job of the character shown before.
    Widgets::SetText(m_DetailJob,
                     knownJob ? std::string(Common::STR_JOB_NAMES[static_cast<std::size_t>(row->Job)]) : "");
    Widgets::SetText(m_DetailPushibName, row->PushibName);
    Widgets::SetText(m_DetailPushibMes, WeponDetailView::WithLineBreaks(row->PushibMes));
    Widgets::SetText(m_DetailWazaName1, row->Skill1Name);
    Widgets::SetText(m_DetailWazaMes1, WeponDetailView::WithLineBreaks(row->Skill1Mes));
    Widgets::SetText(m_DetailWazaSec1, StatText::Whole(row->Skill1Sec));
    Widgets::SetText(m_DetailWazaName2, row->Skill2Name);
    Widgets::SetText(m_DetailWazaMes2, WeponDetailView::WithLineBreaks(row->Skill2Mes));
    Widgets::SetText(m_DetailWazaSec2, StatText::Whole(row->Skill2Sec));

    // One stat sheet feeds both the numbers and the gauges, so the two agree. The lines come in
    // the order HP, ATK, VIT, SPD.
    const StatSheet stats = CharcterStats::AtMaxLevel(*row);
    const StatText::Lines lines = StatText::Plain(stats);
    Widgets::SetText(m_DetailHP, lines[0]);
    Widgets::SetText(m_DetailATK, lines[1]);
    Widgets::SetText(m_DetailVIT, lines[2]);
    Widgets::SetText(m_DetailSPD, lines[3]);
    SetFill(m_DetailHPGage, stats.hpFill);
    SetFill(m_DetailATKGage, stats.atkFill);
    SetFill(m_DetailVITGage, stats.vitFill);
    SetFill(m_DetailSPDGage, stats.spdFill);

    // The detail's close button takes the place of the list's while the detail is up;
    // PUB_CloseDetail swaps them back.
    Widgets::Show(m_DetailCloseBtn, true);
    Widgets::Show(m_CloseBtn, false);
    Widgets::Open(m_DetailWind);
}

void AllCharListWindow::PUB_CloseDetail() {
    Widgets::Show(m_CloseBtn, true);
    Widgets::Show(m_DetailCloseBtn, false);
}

}  // namespace dg
