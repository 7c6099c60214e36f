// The monster encyclopedia: kill counts read once from the save and padded to the master table, seen
// and unseen monsters, the element filter and the two orders, and the detail's stats and drop chances.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/encyclopedia/AllMonsterCell.h"
#include "collections/encyclopedia/AllMonsterListWindow.h"
#include "collections/encyclopedia/EncycFixture.h"
#include "core/Common.h"
#include "core/ui/ImageFilled.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"

namespace dg {
namespace {

using CommonLib::Common;

// Drives the monster encyclopedia through its public handlers and reads the results back from its
// widgets. PUB_Init loads the kill counts and builds one Master() entry per monster row. The
// filter and sort handlers then reshape View(), and BTN_DetailOpen fills the detail from a single
// entry. Tests that change the tables or the save do so before PUB_Init, because later writes to
// the save do not reach a window that has already loaded. ViewIds and Texts turn the view and the
// text rows into plain vectors, so a whole state is compared at once.
class AllMonsterList : public test::EncycFixture {
protected:
    AllMonsterListWindow& Wind() { return *built.monsters; }
    std::vector<int> ViewIds() {
        std::vector<int> ids;
        for (const auto& m : Wind().Box().View()) {
            ids.push_back(m->m_Idx);
        }
        return ids;
    }
    // Three monsters: leaf, fire and non-elemental; the first with two item rows and one weapon row,
    // the second without drops, the third a giant.
    static std::shared_ptr<MasterTables> SmallTables() {
        // Works on a copy, so the tables held by MasterStore stay intact for other tests. Only the
        // monsters change: the item and weapon rows that the drops below refer to are still the
        // game's own.
        auto tables = std::make_shared<MasterTables>(*MasterStore::Tables());
        tables->m_MonsterInfo.resize(3);
        ST_MONSTER_DETAIL& slime = tables->m_MonsterInfo[0];
        slime.Name = "スライム";
        // An element number is one less than the id of its filter: 1 is the leaf element, chosen
        // with filter 2.
        slime.zokusei = 1;
        slime.Hp = 500;
        slime.Atk = 250;
        slime.Vit = 50;
        slime.drop.ItemDropPer = 0.5f;
        slime.drop.WeponDropPer = 0.1f;
        // Each row holds a share and then an item kind, so kind 3 drops with 0.5 * 0.3 = 15
        // percent and kind 19 with 0.5 * 1.0 = 50 percent.
        slime.drop.drop_item = {{0.3f, 3}, {1.0f, 19}};
        // A weapon row holds a share, a rarity and the weapon's row within that rarity. This one
        // names m_WeponInfo[0].get[2].
        slime.drop.drop_wepn = {{0.25f, 0, 2}};
        // Assigning a fresh record removes the drops and stats the game's own row had, which
        // resize(3) leaves in place.
        tables->m_MonsterInfo[1] = ST_MONSTER_DETAIL{};
        tables->m_MonsterInfo[1].zokusei = 0;
        tables->m_MonsterInfo[2] = ST_MONSTER_DETAIL{};
        tables->m_MonsterInfo[2].zokusei = 5;
        // Above the gauge's full value of 99999, so the detail has to cut the fill to 1.
        tables->m_MonsterInfo[2].Hp = 120000;
        return tables;
    }
    std::vector<std::string> Texts(const std::vector<Ref<Text>>& texts) {
        std::vector<std::string> out;
        for (const Ref<Text>& t : texts) {
            out.push_back(t->GetText());
        }
        return out;
    }
};

TEST_F(AllMonsterList, SavedKillsArePaddedToTheTableAndAnsweredAsLoaded) {
    const std::size_t monsters = mng->m_PrmMng->m_MonsterInfo.size();
    struct Case {
        const char* name;
        std::vector<int> saved;  // empty: no key at all
        std::size_t kept;        // length of the loaded list
    };
    // Monster 1 gets the same 4 kills as in the shorter list, so one expectation serves both. The
    // 9 sits past the table's end, to show that the surplus is kept.
    std::vector<int> longer(monsters + 3, 0);
    longer[monsters + 1] = 9;
    longer[1] = 4;
    const Case cases[] = {
        {"absent", {}, monsters},
        {"shorter", {0, 4, 2}, monsters},
        {"longer", longer, monsters + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one save file, so the previous list has to go or the "absent" case would
        // find it.
        platform->Save().DeleteKey(Common::KEY_KILL_MONSTER);
        if (!c.saved.empty()) {
            ASSERT_TRUE(platform->Save().SetIntList(Common::KEY_KILL_MONSTER, c.saved));
        }
        Wind().PUB_Init();
        // The loaded list is padded up to the table's length but never cut down to it, while
        // Master() always has exactly one entry per table row.
        EXPECT_EQ(Wind().Kills().size(), c.kept);
        ASSERT_EQ(Wind().Box().Master().size(), monsters);
        const int killed = c.saved.empty() ? 0 : 4;
        EXPECT_EQ(Wind().PUB_KillData(1), killed);
        // m_Set marks a monster as seen and follows from the kills: 4 sets it, while 0 leaves it
        // off even when the save holds an explicit entry, as it does for monster 0.
        EXPECT_EQ(Wind().Box().Master()[1]->m_Set, killed > 0);
        EXPECT_FALSE(Wind().Box().Master()[0]->m_Set);
        EXPECT_FALSE(Wind().Box().Master()[monsters - 1]->m_Set);  // past a short list: unseen, no kills
        EXPECT_EQ(Wind().PUB_KillData(static_cast<int>(monsters) - 1), 0);
        // Only the longer list reaches this index. For the others it lies just past the padded
        // list and reads as 0.
        EXPECT_EQ(Wind().PUB_KillData(static_cast<int>(monsters) + 1), c.saved.size() > monsters ? 9 : 0);
        // Outside the list: 0, never a read past it.
        EXPECT_EQ(Wind().PUB_KillData(-1), 0);
        EXPECT_EQ(Wind().PUB_KillData(static_cast<int>(monsters) + 50), 0);
    }
    // Runs end in the battle scene: a later write is seen only by the next start-up.
    ASSERT_TRUE(platform->Save().SetIntList(Common::KEY_KILL_MONSTER, {0, 7}));
    // The last case left 4 kills loaded for monster 1. Getting 4 and not 7 shows that the answer
    // comes from the loaded list and not from the save.
    EXPECT_EQ(Wind().PUB_KillData(1), 4);
    EXPECT_EQ(mng->PUB_KillData(1), 0);  // not wired to this controller: its port reaches nothing
    mng->m_AllMonsterWind = &Wind();
    EXPECT_EQ(mng->PUB_KillData(1), 4);
}

TEST_F(AllMonsterList, TheElementFilterAndTheTwoOrdersOverTheGameTable) {
    Wind().PUB_Init();
    const auto& monsters = mng->m_PrmMng->m_MonsterInfo;
    std::vector<int> leaf;
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        if (monsters[i].zokusei == 1) {
            leaf.push_back(static_cast<int>(i));
        }
    }
    // With a single leaf monster both orders would look the same and the reversed comparison would
    // prove nothing.
    ASSERT_GT(leaf.size(), 1u);
    EXPECT_EQ(TextOf(Wind().m_SelectText), "絞込み：なし");
    EXPECT_EQ(TextOf(Wind().m_SortText), "並替え：入手順↑");
    Wind().BTN_SelectChoose(2);
    EXPECT_EQ(TextOf(Wind().m_SelectText), "絞込み：草属性");
    EXPECT_EQ(ViewIds(), leaf);
    // The order applies on top of the filter in force: the view holds the same leaf monsters,
    // reversed.
    Wind().BTN_SortChoose(1);  // highest id first
    EXPECT_EQ(ViewIds(), std::vector<int>(leaf.rbegin(), leaf.rend()));
    EXPECT_EQ(TextOf(Wind().m_SortText), "並替え：入手順↓");

    // Each filter keeps its element; the non-elemental monsters only show unfiltered.
    const std::vector<std::string> labels = {"絞込み：なし",   "絞込み：火属性", "絞込み：草属性",
                                             "絞込み：水属性", "絞込み：闇属性", "絞込み：光属性"};
    Wind().BTN_SortChoose(0);
    std::size_t filtered = 0;
    for (int id = 1; id <= 5; ++id) {
        Wind().BTN_SelectChoose(id);
        EXPECT_EQ(TextOf(Wind().m_SelectText), labels[static_cast<std::size_t>(id)]);
        for (const auto& m : Wind().Box().View()) {
            // Filter ids 1 to 5 stand for elements 0 to 4, since id 0 means no filter.
            EXPECT_EQ(m->m_Zokusei, id - 1);
        }
        filtered += Wind().Box().View().size();
    }
    // The five filters together miss the monsters without an element, so their sizes add up to
    // less than the table.
    EXPECT_LT(filtered, monsters.size());
    Wind().BTN_SelectChoose(0);
    EXPECT_EQ(Wind().Box().View().size(), monsters.size());

    // An order past the two keeps the view as it stands, under its own label.
    Wind().BTN_SortChoose(1);
    // Taken in descending order, so a silent fall back to ascending order under the unknown sort
    // would show up.
    const std::vector<int> newest = ViewIds();
    Wind().BTN_SortChoose(3);
    EXPECT_EQ(ViewIds(), newest);
    EXPECT_EQ(TextOf(Wind().m_SortText), "並替え：レア順↓");
    Wind().BTN_SelectChoose(2);  // a filter under it: monster-id order, left as filtered
    // Filtering rebuilds the view from the master list, and order 3 sorts nothing afterwards, so
    // the earlier descending order is gone.
    EXPECT_EQ(ViewIds(), leaf);
}

TEST_F(AllMonsterList, ChancesAreTheDropShareOfTheRowInPercent) {
    DROP_INFO drop;
    drop.ItemDropPer = 0.5f;
    drop.WeponDropPer = 0.1f;
    drop.drop_item = {{0.3f, 0}, {1.0f, 1}};
    drop.drop_wepn = {{0.25f, 0, 0}};
    // Percent = the kind's overall chance * the row's share * 100: 0.5 * 0.3 gives 15, 0.5 * 1.0
    // gives 50, and 0.1 * 0.25 gives 2.5 for the weapon.
    const AllMonsterListWindow::DropChances c = AllMonsterListWindow::ChancesOf(drop);
    EXPECT_FLOAT_EQ(c.item[0], 15.0f);
    EXPECT_FLOAT_EQ(c.item[1], 50.0f);
    EXPECT_FLOAT_EQ(c.wepon[0], 2.5f);
    for (int k : {2, 3}) {
        // A slot without a row holds -1, which keeps it apart from a real chance of 0.
        EXPECT_EQ(c.item[static_cast<std::size_t>(k)], -1.0f);
    }
    EXPECT_EQ(c.wepon[1], -1.0f);
    drop.drop_item.resize(6, {1.0f, 2});  // more rows than the detail has: the first four
    EXPECT_FLOAT_EQ(AllMonsterListWindow::ChancesOf(drop).item[3], 50.0f);
}

TEST_F(AllMonsterList, ASeenMonsterShowsItsStatsAndDropsAndAnUnseenOneQuestionMarks) {
    UseTables(SmallTables());
    // Monsters 0 and 2 count as seen and monster 1 does not, which gives the three kinds of detail
    // opened below.
    ASSERT_TRUE(platform->Save().SetIntList(Common::KEY_KILL_MONSTER, {1, 0, 3}));
    Wind().PUB_Init();
    const ParameterManager& prm = *mng->m_PrmMng;

    Wind().BTN_DetailOpen(*Wind().Box().Master()[0]);
    EXPECT_TRUE(Wind().m_DetailWind->IsOn());
    EXPECT_EQ(TextOf(Wind().m_DetailName), "スライム");
    EXPECT_EQ(TextOf(Wind().m_DetailZokusei), "草属性");
    EXPECT_EQ(TextOf(Wind().m_DetailHP), "500");
    EXPECT_EQ(TextOf(Wind().m_DetailATK), "250");
    EXPECT_FLOAT_EQ(Wind().m_DetailHPGage->FillAmount(), 500.0f / 99999.0f);
    // Each gauge has its own full value: 250 of 1000 attack gives 0.25, while 50 of 500 defence
    // gives 0.1.
    EXPECT_FLOAT_EQ(Wind().m_DetailATKGage->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(Wind().m_DetailVITGage->FillAmount(), 0.1f);
    EXPECT_EQ(Wind().m_DetailImg->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(Texts(Wind().m_NormalDropName),
              (std::vector<std::string>{prm.m_ItemInfo[3].Name, prm.m_ItemInfo[19].Name, "", ""}));
    // Chances show one decimal and no percent sign. Rows without a drop stay blank, unlike the
    // question marks of an unseen monster.
    EXPECT_EQ(Texts(Wind().m_NormalDropPer), (std::vector<std::string>{"15.0", "50.0", "", ""}));
    EXPECT_EQ(Texts(Wind().m_RareDropName),
              (std::vector<std::string>{prm.m_WeponInfo[0].get[2].Name, "", "", ""}));
    EXPECT_EQ(Texts(Wind().m_RareDropPer), (std::vector<std::string>{"2.5", "", "", ""}));
    // While the detail is open its own close button stands in for the window's, so only one of the
    // two is on at a time.
    EXPECT_TRUE(Wind().m_DetailCloseBtn->ActiveSelf());
    EXPECT_FALSE(Wind().m_CloseBtn->ActiveSelf());

    // Seen without drops: empty lines. A giant fills its gauge.
    Wind().BTN_DetailOpen(*Wind().Box().Master()[2]);
    EXPECT_EQ(Texts(Wind().m_NormalDropName), std::vector<std::string>(4, ""));
    EXPECT_FLOAT_EQ(Wind().m_DetailHPGage->FillAmount(), 1.0f);

    // Unseen: a silhouette and question marks everywhere, gauges empty.
    Wind().BTN_DetailOpen(*Wind().Box().Master()[1]);
    EXPECT_EQ(Wind().m_DetailImg->GetColor(), (Color{0, 0, 0, 1}));
    // The silhouette is the monster's own icon tinted black, not a separate picture. The detail
    // was last drawn for a seen monster, so the colour has to be set on each opening.
    EXPECT_EQ(Wind().m_DetailImg->SpriteKey(), prm.m_MonsterInfo[1].Icon);
    for (const Ref<Text>* t : {&Wind().m_DetailName, &Wind().m_DetailZokusei, &Wind().m_DetailHP,
                               &Wind().m_DetailATK, &Wind().m_DetailVIT}) {
        EXPECT_EQ(TextOf(*t), "？？？");
    }
    for (const auto* rows :
         {&Wind().m_NormalDropName, &Wind().m_NormalDropPer, &Wind().m_RareDropName, &Wind().m_RareDropPer}) {
        EXPECT_EQ(Texts(*rows), std::vector<std::string>(4, "？？？"));
    }
    EXPECT_EQ(Wind().m_DetailHPGage->FillAmount(), 0.0f);

    // Turning the detail window off directly is enough to bring the window's close button back.
    Wind().m_DetailWind->TurnOff();
    EXPECT_TRUE(Wind().m_CloseBtn->ActiveSelf());
    EXPECT_FALSE(Wind().m_DetailCloseBtn->ActiveSelf());
}

TEST_F(AllMonsterList, CellsShowSeenMonstersInColourAndUnseenAsSilhouettes) {
    UseTables(SmallTables());
    // One saved count for three monsters: the other two are padded with 0 and show as unseen.
    ASSERT_TRUE(platform->Save().SetIntList(Common::KEY_KILL_MONSTER, {1}));
    Wind().PUB_Init();
    ListView& list = *Wind().m_scroller;
    ASSERT_EQ(list.NumberOfCells(), 1);
    // A row view has five cells. Three monsters fill the first three, and the containers of the
    // other two are switched off.
    EXPECT_EQ(Shown<AllMonsterCell>(list, 0), (std::vector<bool>{true, true, true, false, false}));
    auto* row = dynamic_cast<AllMonsterCell*>(list.CellViewAt(0));
    ASSERT_NE(row, nullptr);
    AllMonsterRowCell& seen = *row->m_RowCells[0];
    AllMonsterRowCell& unseen = *row->m_RowCells[1];
    EXPECT_EQ(seen.m_Img->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(seen.m_Zokusei->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(seen.m_Zokusei->SpriteKey(), mng->m_PrmMng->m_ZokuseiSprite[1]);
    EXPECT_EQ(unseen.m_Img->GetColor(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(unseen.m_Zokusei->GetColor(), (Color{0, 0, 0, 1}));
    // An unseen monster's cell can still be pressed. It opens the detail, which hides the data
    // itself.
    unseen.m_Btn->OnClick().Invoke();
    EXPECT_TRUE(Wind().m_DetailWind->IsOn());
    EXPECT_EQ(TextOf(Wind().m_DetailName), "？？？");
}

}  // namespace
}  // namespace dg
