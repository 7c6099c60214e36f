/*
 * Runs a real alchemy window against the in-memory MaterialBox and checks its slots, results,
 * toasts and saved keys. A material goes in through the window's slot button, then the box, which
 * hands the item to the window by way of the home manager; executing is a press of the main button
 * followed by the confirmation. The save outlives the windows, so a second window built on it
 * stands for a new start of the game. Keys that a window should find at its start must therefore
 * be written before it is built.
 */
#include "activities/alchemy/RenkinWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/alchemy/MaterialBox.h"
#include "activities/alchemy/RenkinRecipCell.h"
#include "activities/alchemy/RenkinWindowBuilder.h"
#include "core/ParameterManager.h"
#include "hub/home/HomeFixture.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/util/ScriptedRandom.h"

namespace dg::test {
namespace {

// Item kinds, matched against m_Idx when a recipe asks the box for a material.
constexpr int WOOD = 0;
constexpr int ORE = 3;

class RenkinWindowTest : public HomeFixture {
protected:
    // The home settled with a real alchemy window and an item box holding two woods and two ores.
    void Open(int gold = 10000) {
        // Gold and the dungeon flag go into the save before the home starts. Without KeyMainDgn5
        // the alchemy window refuses to open.
        Save().SetInt("KeyGold", gold);
        Save().SetBool("KeyMainDgn5", true);
        LogIn();
        Returning();
        StartHomeAndSettle();
        Build();
        // The box exists only once Build has run. The order matters to tests that index
        // box->items: 0 and 1 are the woods, 2 and 3 the ores.
        box->Own("w1", WOOD);
        box->Own("w2", WOOD);
        box->Own("o1", ORE);
        box->Own("o2", ORE);
    }
    // Another alchemy window and box in the same scene, set up from the save as a new start would.
    void Build() {
        // The counter gives each holder its own name, as the earlier one is not removed here. box,
        // built and renkin then point to the newest set, and the new box starts with no items.
        GameObject* holder = engine.CreateObject("Alchemy" + std::to_string(++builds));
        box = holder->AddComponent<MaterialBox>();
        box->mng = mng;
        // One box serves both ports, and both are set before PUB_Init runs below.
        Mng().m_ItemListRenkin = box;
        Mng().m_ItemListWind = box;
        built = RenkinWindowBuilder::Build(*holder, holder, Mng(), nullptr);
        renkin = built.renkin;
        Mng().m_RenkinWind = renkin;
        Step();
        renkin->PUB_Init(DateTime(2024, 6, 1, 12));
    }
    // Single-slot picks of items into cauldron c, slot by slot; "" leaves a slot as it is.
    void Put(int c, const std::vector<std::string>& ids) {
        for (int s = 0; s < static_cast<int>(ids.size()); ++s) {
            if (ids[static_cast<std::size_t>(s)].empty()) {
                continue;
            }
            // The button has to come before Pick: it makes the box remember slot s, and Pick uses
            // that number as an index into held. The box starts with slot -1, which is no valid
            // index.
            s == 0   ? renkin->BTN_SelectItem1(c)
            : s == 1 ? renkin->BTN_SelectItem2(c)
                     : renkin->BTN_SelectItem3(c);
            box->Pick(ids[static_cast<std::size_t>(s)]);
        }
    }
    // Both presses are made whatever the first one answers, so a refused check is followed by a
    // confirmation too.
    void Execute(int c) {
        renkin->BTN_RenkinCheck(c);
        renkin->BTN_RenkinExec();
    }
    ST_RENKIN_UI& Kama(int c) { return renkin->m_RU[static_cast<std::size_t>(c)]; }
    // 1.0 when the cauldron can be executed, 0.5 while it lacks materials.
    float MainAlpha(int c) { return Kama(c).m_BtnApl->Alpha(); }
    bool QuestionShown(int c) { return Kama(c).m_Questyon->GetGameObject().ActiveSelf(); }
    // The ids of the slots in order, joined by commas. An empty slot holds an item whose id is
    // "null", not a null pointer, so ore and wood in the first two slots read "o1,w1,null".
    std::string SlotIds(int c) {
        std::string out;
        for (const ItemDataPtr& i : Kama(c).m_ItemDta) {
            out += (out.empty() ? "" : ",") + i->m_ID;
        }
        return out;
    }
    std::string Toast() { return TextAt("Canvas/ShortMes/Text"); }

    int builds = 0;
    // Both pointers are replaced by each Build; after a second one they no longer reach the first
    // window or its box.
    MaterialBox* box = nullptr;
    RenkinWindowBuilder::Built built;
    RenkinWindow* renkin = nullptr;
};

TEST_F(RenkinWindowTest, SlotsMatchOrderedRecipesOrRollARandomHiddenResult) {
    Open();
    const struct {
        std::vector<std::string> ids;
        int rare, idx;  // -1: a random result
    } cases[] = {
        {{"o1", "w1"}, 0, 0},
        {{"w1", "o1"}, 0, 1},        // the same two materials the other way round
        {{"w1", "", "o1"}, -1, -1},  // no recipe leaves the middle slot empty
        {{"w1", "w2"}, 0, 5},
        {{"w1", "w2", "o1"}, 0, 7},  // a third material makes another weapon of the same two
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ids[0] + "," + c.ids[1]);
        // Empties the slots of the case before, so that each case is judged on its own materials
        // only.
        renkin->BTN_MatRelase(0);
        Put(0, c.ids);
        EXPECT_EQ(MainAlpha(0), 1.0f);
        EXPECT_EQ(Kama(0).m_PaternOK, c.rare >= 0);
        EXPECT_EQ(QuestionShown(0), c.rare < 0);
        EXPECT_EQ(Kama(0).m_WeponIcon->GetGameObject().ActiveSelf(), c.rare >= 0);
        if (c.rare >= 0) {
            EXPECT_EQ(Kama(0).m_rst.rare, c.rare);
            EXPECT_EQ(Kama(0).m_rst.idx, c.idx);
            EXPECT_EQ(Kama(0).m_WeponRare->GetText(), "N");
        } else {
            EXPECT_EQ(Kama(0).m_WeponRare->GetText(), "？");
        }
        // Holds for recipe results and random ones alike: the level is rolled in both.
        EXPECT_GE(Kama(0).m_rst.lv, 1);
        EXPECT_LE(Kama(0).m_rst.lv, 100);
    }
    // One material: no preview, and the main button refuses.
    renkin->BTN_MatRelase(0);
    // The wood alone is one short of the two materials an execution needs.
    Put(0, {"w1"});
    EXPECT_EQ(MainAlpha(0), 0.5f);
    renkin->BTN_RenkinCheck(0);
    EXPECT_FALSE(renkin->m_CheckWind->IsOn());
    EXPECT_EQ(Toast(), RenkinWindow::MES_NO_MATERIAL);
}

// A random result: the rarity from the 50 / 30 / 18 / 2 list, then a uniform pick among that rarity's
// weapons that random alchemy may give (never one without the flag), then the level.
TEST_F(RenkinWindowTest, RandomRollPicksAmongFlaggedWeaponsOfTheDrawnRarity) {
    Open();
    const ParameterManager& prm = *Mng().m_PrmMng;
    std::vector<int> flagged;
    const auto& sr = prm.m_WeponInfo[2].get;
    // Indices are gathered in rising order, so the last entry is the highest flagged weapon of
    // rarity 2.
    for (int i = 0; i < static_cast<int>(sr.size()); ++i) {
        if (sr[static_cast<std::size_t>(i)].Renkin) {
            flagged.push_back(i);
        }
    }
    // With a single candidate, the last pick and the first would be the same weapon and the check
    // on the index would prove nothing.
    ASSERT_GE(flagged.size(), 2u);
    ScriptedRandom scripted([](const std::string& m) { ADD_FAILURE() << m; });
    const std::vector<float> weights = {50.0f, 30.0f, 18.0f, 2.0f};
    // The script in the order of the draws: entry 2 of the weights (18 of 100) gives rarity 2, the
    // last position in the flagged list gives the weapon, and 100 is the level.
    scripted.PushPick(weights, 2).PushInt(static_cast<int>(flagged.size()) - 1).PushInt(100);
    // The first material goes in before the script is installed, so only the step that completes
    // the pair runs on it. The second goes to the third slot because no recipe leaves the middle
    // one empty, which forces a random roll.
    Put(0, {"w1"});
    Random::Game().SetSource(&scripted);
    Put(0, {"", "", "o1"});
    // The source is put back before the checks, since the script is a local object and must not
    // stay installed after the test.
    Random::Game().SetSource(nullptr);
    EXPECT_EQ(scripted.Remaining(), 0u);
    EXPECT_EQ(Kama(0).m_rst.rare, 2);
    EXPECT_EQ(Kama(0).m_rst.idx, flagged.back());
    EXPECT_EQ(Kama(0).m_rst.lv, 100);
}

TEST_F(RenkinWindowTest, ExactlyThePriceExecutesTwoMaterialsAndARestartShowsTheCauldronReady) {
    Open(RenkinWindow::PRICE);
    const int quest = Save().GetInt("KeyDayliQuest3", 0);
    Put(1, {"o1", "w1"});
    // A copy taken before the execution, to show that the previewed result is the one saved and
    // later shown.
    const ST_GET_WPN_DATA rolled = Kama(1).m_rst;
    Execute(1);
    EXPECT_EQ(Mng().PUB_GetGold(), 0);
    EXPECT_EQ(Save().GetInt("KeyGold", -1), 0);
    ASSERT_EQ(box->deleted.size(), 1u);
    // The list has one entry per slot, so the empty third slot is passed to the box as "null".
    EXPECT_EQ(box->deleted[0], (std::vector<std::string>{"o1", "w1", "null"}));
    EXPECT_EQ(box->items.size(), 2u);
    EXPECT_EQ(Save().GetInt("KeyDayliQuest3", 0), quest + 1);
    EXPECT_EQ(Save().GetRecord<ST_GET_WPN_DATA>("KeyRenkinRst1", {}), rolled);
    // Start "0" with a length of 0 makes the cauldron ready at once, which the button text below
    // and the rebuilt window both show.
    EXPECT_EQ(Save().GetString("KeyRenkinStartTime1", "null"), "0");
    EXPECT_EQ(Save().GetInt("KeyRenkinTime1", -1), 0);
    // The key ends in the weapon's rarity and index: ore then wood makes rarity 0, index 0.
    EXPECT_TRUE(Save().GetBool("KeyRenkinRecip00", false));
    EXPECT_EQ(Toast(), "新しい固定レシピが解放されました！");
    EXPECT_EQ(Kama(1).m_BtnState->GetText(), "錬金結果を受取");

    // The new box is empty and the used items are deleted, so the materials shown from here on can
    // come only from the save.
    Build();
    EXPECT_EQ(Kama(1).m_RenkinState, EN_RENKIN_STATE::FINISH);
    EXPECT_EQ(Kama(1).m_rst, rolled);
    EXPECT_EQ(SlotIds(1), "o1,w1,null");
    EXPECT_TRUE(Kama(1).m_ItemIcon[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Kama(1).m_ItemIcon[2]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Kama(1).m_WeponIcon->GetGameObject().ActiveSelf());
    EXPECT_TRUE(renkin->m_RenkinAlert->ActiveSelf());
    for (int c : {0, 2}) {
        EXPECT_EQ(Kama(c).m_RenkinState, EN_RENKIN_STATE::NONE);
        EXPECT_EQ(SlotIds(c), "null,null,null");
    }
    EXPECT_TRUE(renkin->m_Recips[0]);
}

TEST_F(RenkinWindowTest, TooLittleGoldKeepsTheConfirmationAndSpendsNothing) {
    // One gold below the price, the other side of the boundary from an execution with exactly the
    // price.
    Open(RenkinWindow::PRICE - 1);
    Put(0, {"o1", "w1"});
    Execute(0);
    EXPECT_EQ(Toast(), "ゴールドが足りません！");
    EXPECT_TRUE(renkin->m_CheckWind->IsOn());
    EXPECT_TRUE(box->deleted.empty());
    EXPECT_FALSE(Save().HasKey("KeyRenkinStartTime0"));
}

TEST_F(RenkinWindowTest, SingleCauldronKeysBecomeCauldronZero) {
    // Keys without a cauldron number, written before Open because the window renames them while it
    // is set up. The default item in the third place stands for an empty slot.
    Save().SetString("KeyRenkinStartTime", "0");
    Save().SetInt("KeyRenkinTime", 0);
    Save().SetRecords<ItemData>(
        "KeyRenkinItem", {ItemData{"ab12", ORE, 0, true}, ItemData{"cd34", WOOD, 1, true}, ItemData{}});
    Save().SetRecord<ST_GET_WPN_DATA>("KeyRenkinRst", {0, 0, 42});
    Open();
    for (const char* key : {"KeyRenkinStartTime", "KeyRenkinTime", "KeyRenkinItem", "KeyRenkinRst"}) {
        EXPECT_FALSE(Save().HasKey(key)) << key;
        EXPECT_TRUE(Save().HasKey(std::string(key) + "0")) << key;
    }
    EXPECT_EQ(Kama(0).m_RenkinState, EN_RENKIN_STATE::FINISH);
    EXPECT_EQ(Kama(0).m_rst, (ST_GET_WPN_DATA{0, 0, 42}));
    EXPECT_EQ(SlotIds(0), "ab12,cd34,null");
}

TEST_F(RenkinWindowTest, ASavedResultNamingNoWeaponIsNoResult) {
    Save().SetString("KeyRenkinStartTime0", "0");
    Save().SetInt("KeyRenkinTime0", 0);
    // The start time and length alone would make the cauldron ready; the weapon index 9999 is what
    // voids the result.
    Save().SetRecord<ST_GET_WPN_DATA>("KeyRenkinRst0", {3, 9999, 5});
    Open();
    EXPECT_EQ(Kama(0).m_RenkinState, EN_RENKIN_STATE::NONE);
    EXPECT_FALSE(renkin->m_RenkinAlert->ActiveSelf());
}

TEST_F(RenkinWindowTest, AFullWeaponBoxKeepsTheResultUntilThereIsRoomThenTheBadgeFollowsTheLastOne) {
    Open();
    Put(0, {"o1", "w1"});
    Execute(0);
    // The other wood and ore, as the first execution has deleted w1 and o1.
    Put(2, {"w2", "o2"});
    Execute(2);
    const ST_GET_WPN_DATA first = Kama(0).m_rst;
    weponList->count = Mng().m_MaxWeponNum;
    // On a finished cauldron the main button hands over the weapon instead of asking to execute.
    renkin->BTN_RenkinCheck(0);
    EXPECT_EQ(Toast(), "装備品BOXが一杯です！");
    EXPECT_EQ(Kama(0).m_RenkinState, EN_RENKIN_STATE::FINISH);
    EXPECT_TRUE(Save().HasKey("KeyRenkinRst0"));

    // Two free places: the first receipt brings the count to one below the maximum, and the last
    // receipt of the test still fits.
    weponList->count = Mng().m_MaxWeponNum - 2;  // a weapon sold
    renkin->BTN_RenkinCheck(0);
    EXPECT_TRUE(renkin->m_WeponDetailWind->IsOn());
    EXPECT_EQ(renkin->m_WpnDetail.m_DetailLV->GetText(), std::to_string(first.lv));
    EXPECT_EQ(weponList->count, Mng().m_MaxWeponNum - 1);
    for (const char* key : {"KeyRenkinStartTime0", "KeyRenkinTime0", "KeyRenkinItem0", "KeyRenkinRst0"}) {
        EXPECT_FALSE(Save().HasKey(key)) << key;
    }
    EXPECT_TRUE(renkin->m_RenkinAlert->ActiveSelf()) << "cauldron 2 still waits";
    renkin->BTN_Recive();
    EXPECT_EQ(SlotIds(0), "null,null,null");
    renkin->BTN_RenkinCheck(2);
    EXPECT_FALSE(renkin->m_RenkinAlert->ActiveSelf());
}

// Materials of one cauldron never end in another's: a recipe applied to cauldron 1 with the only ore
// and wood that cauldron 0 holds takes them from cauldron 0, which then has nothing to execute. A box
// that lets go of items without saying so is caught at the execution, which empties the stale slots
// instead of running on items another cauldron has used up.
TEST_F(RenkinWindowTest, TwoCauldronsNeverExecuteTheSameMaterials) {
    Save().SetBool("KeyRenkinRecip00", true);
    Open();
    // Entries 0 and 2 are w1 and o1. With no spare of either kind, a second cauldron can be filled
    // only from the first.
    box->items = {box->items[0], box->items[2]};  // one wood, one ore
    Put(0, {"o1", "w1"});
    ASSERT_EQ(MainAlpha(0), 1.0f);
    renkin->BTN_RecipOpen(1);
    // The box still remembers cauldron 0 when it is asked for cauldron 1. It turns, sends three
    // empty picks for cauldron 0 and frees o1 and w1, which the recipe then finds unused.
    renkin->BTN_SelectRecip(0);
    EXPECT_EQ(SlotIds(1), "o1,w1,null");
    EXPECT_EQ(SlotIds(0), "null,null,null");
    EXPECT_EQ(MainAlpha(0), 0.5f);
    EXPECT_FALSE(renkin->m_RecipWindow->IsOn());

    box->quiet = true;
    Put(0, {"o1", "w1"});  // the quiet box hands cauldron 1's items to cauldron 0 unannounced
    // Cauldron 1 still lists o1 and w1 although the box has given them to cauldron 0, so its
    // execution has to compare the slots with the box before it spends anything.
    Execute(1);
    EXPECT_EQ(Toast(), RenkinWindow::MES_NO_MATERIAL);
    EXPECT_EQ(Kama(1).m_RenkinState, EN_RENKIN_STATE::NONE);
    EXPECT_EQ(SlotIds(1), "null,null,null");
    Execute(0);
    EXPECT_EQ(Kama(0).m_RenkinState, EN_RENKIN_STATE::FINISH);
    // One price and one deletion: the refused execution cost nothing.
    EXPECT_EQ(Mng().PUB_GetGold(), 10000 - RenkinWindow::PRICE);
    ASSERT_EQ(box->deleted.size(), 1u);
}

TEST_F(RenkinWindowTest, RecipePicksRefuseUnknownRecipesAndMissingMaterials) {
    // The key names the weapon, rarity 0 and index 7, while BTN_SelectRecip takes the row in the
    // list, here 4.
    Save().SetBool("KeyRenkinRecip07", true);  // row 4: wood, wood, ore
    Open();
    renkin->BTN_RecipOpen(0);
    renkin->BTN_SelectRecip(1);
    // Only the beginning is compared, so the toast may carry more text after it.
    EXPECT_EQ(Toast().rfind("この固定レシピは解放されていません!", 0), 0u);
    EXPECT_TRUE(renkin->m_RecipWindow->IsOn());
    // Removes w1. The box skips an item already held for a slot, so a request for a second wood
    // gets null, and the slots must end empty rather than half filled.
    box->items.erase(box->items.begin());  // one wood left
    renkin->BTN_SelectRecip(4);
    EXPECT_EQ(Toast(), "この装備を作るための素材が足りていません！");
    EXPECT_EQ(SlotIds(0), "null,null,null");
    EXPECT_EQ(MainAlpha(0), 0.5f);
    EXPECT_TRUE(renkin->m_RecipWindow->IsOn());
}

TEST_F(RenkinWindowTest, RecipeListShowsKnownRowsByNameAndOthersAsSilhouettes) {
    Save().SetBool("KeyRenkinRecip01", true);  // row 1
    Open();
    EXPECT_EQ(renkin->GetNumberOfCells(*renkin->scroller), 32);
    // Row 31 is the last of the 32.
    EXPECT_EQ(renkin->GetCellViewSize(*renkin->scroller, 31), 100.0f);
    renkin->BTN_RecipOpen(0);
    Step();
    auto* known = static_cast<RenkinRecipCell*>(renkin->GetCellView(*renkin->scroller, 1, 1));
    EXPECT_EQ(known->m_NameText->GetText(), Mng().m_PrmMng->m_WeponInfo[0].get[1].Name);
    // White leaves the icon in its own colours; the opaque black of an unknown row keeps only its
    // outline.
    EXPECT_EQ(known->m_WeponIcon->GetColor(), (Color{1, 1, 1, 1}));
    auto* unknown = static_cast<RenkinRecipCell*>(renkin->GetCellView(*renkin->scroller, 2, 2));
    EXPECT_EQ(unknown->m_NameText->GetText(), "？？？");
    EXPECT_EQ(unknown->m_WeponIcon->GetColor(), (Color{0, 0, 0, 1}));
}

TEST_F(RenkinWindowTest, ClosingEmptiesIdleCauldronsAndLockedAlchemyDoesNotOpen) {
    Open();
    Put(0, {"o1", "w1"});
    Put(1, {"w2", "o2"});
    // Cauldron 1 is finished when the window closes, so closing must keep its result and empty
    // only cauldron 0.
    Execute(1);
    renkin->BTN_Open();
    EXPECT_TRUE(renkin->m_ThisWind->IsOn());
    renkin->BTN_Close();
    EXPECT_FALSE(renkin->m_ThisWind->IsOn());
    EXPECT_EQ(SlotIds(0), "null,null,null");
    EXPECT_EQ(Kama(1).m_RenkinState, EN_RENKIN_STATE::FINISH);

    Save().SetBool("KeyMainDgn5", false);
    // A new window is built so that the changed flag is met at a start.
    Build();
    renkin->BTN_Open();
    EXPECT_FALSE(renkin->m_ThisWind->IsOn());
    EXPECT_EQ(Toast(), RenkinWindow::MES_LOCKED);
    EXPECT_TRUE(renkin->m_RenkinLock->ActiveSelf());
}

// The game ended after each of the execution's writes in turn (the write hook stops the execution
// there, as an end of the process would): the file holds either the whole execution (gold paid, quest
// counted, the cauldron's keys) or none of it.
TEST_F(RenkinWindowTest, AnExecutionStoppedAtAnyWriteIsWholeOrAbsent) {
    struct Stopped {};
    bool finished = false;
    // Round n stops the execution at its n-th write. The loop ends with the first round that has
    // more rounds than writes, where the execution runs through unharmed.
    for (int stopAfter = 1; !finished; ++stopAfter) {
        SCOPED_TRACE(stopAfter);
        ASSERT_LT(stopAfter, 50) << "the execution never ended";
        Restart();
        Open();
        Put(0, {"o1", "w1"});
        renkin->BTN_RenkinCheck(0);
        int writes = 0;
        // Installed only now, so the writes of the setup and of the picks are not counted.
        Save().SetWriteHook([&writes, stopAfter] {
            if (++writes == stopAfter) {
                throw Stopped{};
            }
        });
        try {
            renkin->BTN_RenkinExec();
            finished = true;
        } catch (const Stopped&) {
        }
        // The hook refers to this round's counter and has to go before the counter does.
        Save().SetWriteHook({});
        // A second reader opened on the same path sees what reached the disk, not what the running
        // game holds in memory.
        SaveFile file(Save().Path());
        const int gold = file.GetInt("KeyGold", -1);
        // Gold decides which of the two states the file is in, and each key below must agree with
        // it. Any third amount fails.
        const bool paid = gold == 10000 - RenkinWindow::PRICE;
        EXPECT_TRUE(paid || gold == 10000) << gold;
        EXPECT_EQ(file.HasKey("KeyRenkinRst0"), paid);
        EXPECT_EQ(file.HasKey("KeyRenkinItem0"), paid);
        EXPECT_EQ(file.HasKey("KeyRenkinStartTime0"), paid);
        EXPECT_EQ(file.GetInt("KeyDayliQuest3", 0) > 0, paid);
        EXPECT_EQ(file.GetBool("KeyRenkinRecip00", false), paid);
        if (finished) {
            EXPECT_TRUE(paid);
        }
    }
}

}  // namespace
}  // namespace dg::test
