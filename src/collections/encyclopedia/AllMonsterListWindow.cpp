/*
 * Lists the monsters of the master table with their seen state, answers kill counts and fills the
 * detail window. PUB_Init reads the saved counts into m_MonsterKill, pads them to the table's size
 * and derives each entry's seen flag from them; the box then filters and sorts the entries for the
 * list view. A tapped cell reaches BTN_DetailOpen, which goes on to ShowSeen or ShowUnseen by that
 * flag. Both write the same fields, so nothing of the monster shown before remains.
 */
#include "collections/encyclopedia/AllMonsterListWindow.h"

#include <cstddef>
#include <memory>
#include <string>

#include "collections/MasterRows.h"
#include "collections/list/BoxChoices.h"
#include "collections/list/Widgets.h"
#include "collections/stats/StatText.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "core/master/DROP_INFO.h"
#include "core/ui/ImageFilled.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"

namespace dg {
namespace {

using CommonLib::Common;
using Sort = BoxRules<AllMonsterData>::Sort;

// Lies below a chance of 0, so a drop row whose chance is 0 still counts as a row and is shown.
constexpr float NO_ROW = -1.0f;
constexpr float PERCENT = 100.0f;

void SetFill(const Ref<ImageFilled>& gauge, float fill) {
    if (ImageFilled* g = gauge.Get()) {
        g->SetFillAmount(fill);
    }
}

// The scene's text lists may be shorter than DROP_ROWS; rows without a text are dropped.
void SetRow(const std::vector<Ref<Text>>& texts, std::size_t k, const std::string& value) {
    if (k < texts.size()) {
        Widgets::SetText(texts[k], value);
    }
}

}  // namespace

AllMonsterListWindow::AllMonsterListWindow() {
    numberOfCellsPerRow = CELLS_PER_ROW;
    m_box.SetRules(Rules());
    m_sort.SetLabels(Common::STR_SORT_NAMES);
    std::vector<ChoicePanel::Option> filters;
    // The option's id is its place in FILTER_LABELS, while the label comes from the entry named
    // there. Option 1 shows entry 9 of STR_SLCT_NAMES and, by Rules(), keeps element 0, so the
    // order of FILTER_LABELS has to follow the element numbers.
    for (std::size_t id = 0; id < FILTER_LABELS.size(); ++id) {
        filters.push_back({static_cast<int>(id), Common::STR_SLCT_NAMES[FILTER_LABELS[id]]});
    }
    m_select.SetOptions(std::move(filters));
    m_sort.SetStore(ChoiceStore::Nowhere());
    m_select.SetStore(ChoiceStore::Nowhere());
    BoxChoices::Bind(m_box, m_sort, m_select, [this] { Reload(); });
}

BoxRules<AllMonsterData> AllMonsterListWindow::Rules() {
    BoxRules<AllMonsterData> rules;
    // Filter id k keeps element k - 1; non-elemental monsters show only unfiltered.
    rules.keep = [](int id, const AllMonsterData& m) { return id <= 0 || id >= 6 || m.m_Zokusei == id - 1; };
    // Orders past the first two keep the view as it stands.
    rules.sorts = {Sort::Acquisition(), Sort::Newest()};
    return rules;
}

Color AllMonsterListWindow::Tint(bool seen) {
    return seen ? Color{1.0f, 1.0f, 1.0f, 1.0f} : Color{0.0f, 0.0f, 0.0f, 1.0f};
}

// Starts with every row marked as missing and overwrites those the monster has, so a monster with
// two items gets two chances followed by two times -1.
AllMonsterListWindow::DropChances AllMonsterListWindow::ChancesOf(const DROP_INFO& drop) {
    DropChances chances;
    chances.item.fill(NO_ROW);
    chances.wepon.fill(NO_ROW);
    // The detail has four rows of each kind; content with more is refused at load, and a fifth row
    // would have nowhere to go anyway.
    for (std::size_t k = 0; k < drop.drop_item.size() && k < chances.item.size(); ++k) {
        // With an ItemDropPer of 0.5 and a Per of 0.2 the row shows 0.5 x 0.2 x 100 = 10 percent.
        chances.item[k] = (drop.ItemDropPer * drop.drop_item[k].Per) * PERCENT;
    }
    for (std::size_t k = 0; k < drop.drop_wepn.size() && k < chances.wepon.size(); ++k) {
        chances.wepon[k] = (drop.WeponDropPer * drop.drop_wepn[k].Per) * PERCENT;
    }
    return chances;
}

// Null while the home controller or its parameter manager is not set; PUB_Init then builds an
// empty list and the detail does not open.
ParameterManager* AllMonsterListWindow::Prm() const {
    const RadyManager* mng = m_RadyMng.Get();
    return mng != nullptr ? mng->m_PrmMng.Get() : nullptr;
}

// The counts have to be loaded and padded before the entries are made, since each entry's seen
// flag is taken from them once and not updated afterwards.
void AllMonsterListWindow::PUB_Init() {
    m_sort.SetWidgets(m_SortWind.Get(), m_SortText.Get());
    m_select.SetWidgets(m_SelectWind.Get(), m_SelectText.Get());
    if (ListView* scroller = m_scroller.Get()) {
        scroller->SetDataSource(this);
    }
    const ParameterManager* prm = Prm();
    const std::size_t monsters = prm != nullptr ? prm->m_MonsterInfo.size() : 0;
    m_MonsterKill = Platform::Save().GetIntList(Common::KEY_KILL_MONSTER);
    // Monsters added to the tables after the last run have no count yet; a longer list stays as saved.
    if (m_MonsterKill.size() < monsters) {
        // The loop below indexes the counts by monster, so there must be at least one per table
        // row. With 50 saved counts and 60 monsters, the last ten get 0 and show as unseen.
        m_MonsterKill.resize(monsters, 0);
    }
    List master;
    master.reserve(monsters);
    for (std::size_t i = 0; i < monsters; ++i) {
        // prm is not null here: without it `monsters` is 0 and the loop does not run.
        master.push_back(std::make_shared<AllMonsterData>(
            AllMonsterData{m_MonsterKill[i] > 0, static_cast<int>(i), prm->m_MonsterInfo[i].zokusei}));
    }
    m_box.SetMaster(std::move(master));
    Widgets::SetText(m_SortText, std::string(m_sort.LabelOf(m_sort.Value())));
    Widgets::SetText(m_SelectText, std::string(m_select.LabelOf(m_select.Value())));
    // The view has to be rebuilt from the new master before the list view reads it through
    // GridData.
    m_box.Refresh(m_select.Value(), m_sort.Value());
    Reload();
}

// Before PUB_Init the list is empty, so every id gives 0. A saved list longer than the master
// table still answers for its extra ids.
int AllMonsterListWindow::PUB_KillData(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= m_MonsterKill.size()) {
        return 0;
    }
    return m_MonsterKill[static_cast<std::size_t>(id)];
}

void AllMonsterListWindow::Reload() {
    if (ListView* scroller = m_scroller.Get()) {
        scroller->ReloadData();
    }
}

void AllMonsterListWindow::FillRow(AllMonsterCell& row, const List& data, int start) {
    row.SetData(data, start, Prm(), this, m_RadyMng.Get());
}

// Checks the index against the master table for ShowSeen too, which uses it unchecked. An entry
// outside the table leaves the window as it is.
void AllMonsterListWindow::BTN_DetailOpen(const AllMonsterData& data) {
    const ParameterManager* prm = Prm();
    if (prm == nullptr || data.m_Idx < 0 ||
        static_cast<std::size_t>(data.m_Idx) >= prm->m_MonsterInfo.size()) {
        return;
    }
    if (Image* img = m_DetailImg.Get()) {
        // The same tint as in the list, so an unseen monster stays a silhouette in the detail as
        // well.
        img->SetColor(Tint(data.m_Set));
        img->SetSpriteKey(prm->m_MonsterInfo[static_cast<std::size_t>(data.m_Idx)].Icon);
    }
    if (data.m_Set) {
        ShowSeen(*prm, data.m_Idx);
    } else {
        ShowUnseen();
    }
    Widgets::Show(m_DetailCloseBtn, true);
    Widgets::Show(m_CloseBtn, false);
    Widgets::Open(m_DetailWind);
}

// `id` must be a valid index into m_MonsterInfo; BTN_DetailOpen has checked it.
void AllMonsterListWindow::ShowSeen(const ParameterManager& prm, int id) {
    const ST_MONSTER_DETAIL& m = prm.m_MonsterInfo[static_cast<std::size_t>(id)];
    const bool knownElement =
        m.zokusei >= 0 && static_cast<std::size_t>(m.zokusei) < Common::STR_ZOKUSEI_NAMES.size();
    Widgets::SetText(m_DetailZokusei,
                     knownElement
                         ? std::string(Common::STR_ZOKUSEI_NAMES[static_cast<std::size_t>(m.zokusei)])
                         : std::string());
    Widgets::SetText(m_DetailName, m.Name);
    Widgets::SetText(m_DetailHP, StatText::Whole(m.Hp));
    Widgets::SetText(m_DetailATK, StatText::Whole(m.Atk));
    Widgets::SetText(m_DetailVIT, StatText::Whole(m.Vit));
    // Each gauge is the stat's share of a fixed maximum, so half of PRM_MAX_MONSTER_HP fills 0.5.
    // HP is measured against a maximum for monsters, and the share is not limited here.
    SetFill(m_DetailHPGage, static_cast<float>(m.Hp) / static_cast<float>(Common::PRM_MAX_MONSTER_HP));
    SetFill(m_DetailATKGage, static_cast<float>(m.Atk) / static_cast<float>(Common::PRM_MAX_ATK));
    SetFill(m_DetailVITGage, static_cast<float>(m.Vit) / static_cast<float>(Common::PRM_MAX_VIT));

    const DropChances chances = ChancesOf(m.drop);
    // Goes through all the rows, not just the monster's own: the texts start empty, so rows it
    // lacks clear what an earlier monster left there.
    for (std::size_t k = 0; k < DROP_ROWS; ++k) {
        std::string itemName;
        std::string itemPer;
        // A chance above NO_ROW also means that drop_item has an element k, because ChancesOf sets
        // only those.
        if (chances.item[k] > NO_ROW) {
            const int item = m.drop.drop_item[k].item;
            // An item number outside the table leaves the name empty, but the chance is still
            // shown.
            if (item >= 0 && static_cast<std::size_t>(item) < prm.m_ItemInfo.size()) {
                itemName = prm.m_ItemInfo[static_cast<std::size_t>(item)].Name;
            }
            itemPer = StatText::OneDecimal(chances.item[k]);
        }
        SetRow(m_NormalDropName, k, itemName);
        SetRow(m_NormalDropPer, k, itemPer);

        std::string weponName;
        std::string weponPer;
        if (chances.wepon[k] > NO_ROW) {
            const DROP_WEPN& row = m.drop.drop_wepn[k];
            // A weapon is found by rarity and row together, unlike an item, which has a single
            // index. If none is found, the name stays empty beside its chance.
            if (const ST_WEPON_DETAIL* w = MasterRows::Row(prm.m_WeponInfo, row.rare, row.wepn)) {
                weponName = w->Name;
            }
            weponPer = StatText::OneDecimal(chances.wepon[k]);
        }
        SetRow(m_RareDropName, k, weponName);
        SetRow(m_RareDropPer, k, weponPer);
    }
}

// Covers each text and gauge that ShowSeen sets, so the two have to be extended together; a field
// added only there would keep the last seen monster's value here.
void AllMonsterListWindow::ShowUnseen() {
    for (const Ref<Text>* text : {&m_DetailName, &m_DetailZokusei, &m_DetailHP, &m_DetailATK, &m_DetailVIT}) {
        Widgets::SetText(*text, UNKNOWN);
    }
    SetFill(m_DetailHPGage, 0.0f);
    SetFill(m_DetailATKGage, 0.0f);
    SetFill(m_DetailVITGage, 0.0f);
    // All four rows get the placeholder, whatever the monster drops, so the number of its drops
    // does not show either.
    for (std::size_t k = 0; k < DROP_ROWS; ++k) {
        for (const std::vector<Ref<Text>>* texts :
             {&m_NormalDropName, &m_NormalDropPer, &m_RareDropName, &m_RareDropPer}) {
            SetRow(*texts, k, UNKNOWN);
        }
    }
}

// Undoes the button swap of BTN_DetailOpen; the fields keep their contents until the next detail
// overwrites them.
void AllMonsterListWindow::PUB_CloseDetail() {
    Widgets::Show(m_CloseBtn, true);
    Widgets::Show(m_DetailCloseBtn, false);
}

}  // namespace dg
