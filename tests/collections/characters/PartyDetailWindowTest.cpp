// The party member detail, opened from a party card: its stat and weapon lines, level-ups through the
// character box, and the member it keeps acting on after "change member" has moved the box's
// selection.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/characters/CharcterWindowsFixture.h"
#include "collections/stats/CharcterStats.h"
#include "collections/stats/LevelUpCost.h"
#include "collections/stats/StatText.h"
#include "core/records/WeponData.h"
#include "core/ui/ImageFilled.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace dg {
namespace {

// A test loads a roster, seats one character with Member and works the buttons of the detail.
// Where it matters whom an operation hits, the box's selection is set to someone else first, so
// that a mix-up of the two shows in the wrong record.
class PartyDetail : public test::CharcterWindows {
protected:
    // The base SetUp has to come first because it creates mng. Each place is then set to "null",
    // the id that marks an empty place, so a test has just the members it seats.
    void SetUp() override {
        CharcterWindows::SetUp();
        for (auto& slot : mng->m_PartyIds) {
            slot.fill("null");
        }
        // A bare text stands in the first card's level field, which lets the tests see that a
        // level-up rewrites the card as well as the detail.
        card = UIBuilder::AddText(*engine.CreateObject("Card"), "LV", {0, 0, 100, 40}, "");
        mng->m_PartyUI[0].LV = card;
    }
    // `c` at place 0 of party 1, with its card, opened as a tap on that card opens it.
    void Member(const std::string& id) {
        // The id, the record and the in-party mark are set together, as a seated member has all
        // three. The roster must be loaded before this, since Get looks the character up in the
        // box.
        mng->m_PartyIds[0][0] = id;
        mng->m_PartyDatas[0][0] = Get(id);
        Get(id)->m_SlotUse1 = true;
        mng->BTN_PartyEdit(0);
        ASSERT_TRUE(party->m_DetailWind->IsOn());
    }
    // The price of one step, from the level `c` has now to the next, so it must be read before the
    // level-up.
    int Price(const CharcterData& c) { return LevelUpCost::StepPrice(Row(c), c.m_LV); }
    Text* card = nullptr;
};

TEST_F(PartyDetail, AtLevelOneHundredNothingRaisesTheLevel) {
    Load({Char("maxx", 0, 4, 100)});
    Member("maxx");
    EXPECT_EQ(TextOf(party->m_DetailLevelUpGold), "レベルMAX");
    EXPECT_FLOAT_EQ(party->m_MaxLVBtnAlp->Alpha(), 0.3f);
    // Plenty of gold, so a level that stays at 100 is due to the cap and not to a lack of money.
    mng->m_Gold = 1000000;
    party->BTN_LevelUp();
    party->BTN_MaxLevelUpCheck();
    EXPECT_FALSE(party->m_MaxLVCheckWind->IsOn());
    EXPECT_EQ(Get("maxx")->m_LV, 100);
    EXPECT_EQ(mng->PUB_GetGold(), 1000000);
}

TEST_F(PartyDetail, LevelUpsPayThroughTheBoxAndRewriteTheCard) {
    Load({Char("lv99", 0, 4, 99), Char("lv97", 0, 5, 97)});
    Member("lv99");
    // Exactly the price of the step from 99 to 100: gold equal to the price has to be enough, and
    // what is left has to be 0.
    mng->m_Gold = Price(*Get("lv99"));
    party->BTN_LevelUp();
    EXPECT_EQ(mng->PUB_GetGold(), 0);
    EXPECT_EQ(party->m_LV, 100);
    EXPECT_EQ(Saved()[0].m_LV, 100);
    EXPECT_EQ(TextOf(party->m_DetailLV), "100");
    EXPECT_EQ(TextOf(party->m_DetailLevelUpGold), "レベルMAX");
    EXPECT_EQ(card->GetText(), "LV100");

    party->BTN_Close();
    // The second character takes the same place 0, so the card checked below is now the one for
    // lv97.
    Member("lv97");
    const ST_CHAR_DETAIL& row = Row(*Get("lv97"));
    const int total = LevelUpCost::StepPrice(row, 97) + LevelUpCost::StepPrice(row, 98);
    // Enough for 97 to 98 and 98 to 99, and one gold short of the step to 100. The offer must
    // therefore stop at LV99 and ask for the first two prices only.
    mng->m_Gold = total + LevelUpCost::StepPrice(row, 99) - 1;  // two steps, not three
    party->BTN_MaxLevelUpCheck();
    ASSERT_TRUE(party->m_MaxLVCheckWind->IsOn());
    EXPECT_EQ(TextOf(party->m_MaxLVText), "LV99");
    EXPECT_EQ(TextOf(party->m_MaxLVGoldText), std::to_string(total) + "G");
    party->BTN_MaxLevelUpExec(true);
    EXPECT_EQ(Saved()[1].m_LV, 99);
    EXPECT_EQ(party->m_LV, 99);
    EXPECT_EQ(card->GetText(), "LV99");
    // What remains is the part that could not buy the third step, which shows that the sum offered
    // is the sum taken.
    EXPECT_EQ(mng->PUB_GetGold(), LevelUpCost::StepPrice(row, 99) - 1);
    EXPECT_FALSE(party->m_MaxLVCheckWind->IsOn());
    // The offer is used up by the yes: a count of 0 is what makes the second yes below do nothing.
    EXPECT_EQ(party->m_MaxLvUp, 0);
    // A stray yes with no offer priced changes nothing.
    party->BTN_MaxLevelUpExec(true);
    EXPECT_EQ(Get("lv97")->m_LV, 99);
}

TEST_F(PartyDetail, AfterChangeMemberItsOperationsStillActOnTheMemberItShows) {
    Load({Char("aaaa", 0, 4, 10), Char("bbbb", 0, 5, 10), Char("cccc", 0, 6, 10)});
    // The list holds one weapon, made by a lambda that is called on the spot. Load has already
    // filled the weapon box, so the box must be initialised again to pick this record up.
    ASSERT_TRUE(Save().SetRecords<WeponData>("KeyWepn", {[] {
                                                 WeponData w;
                                                 w.m_ID = "wpn1";
                                                 w.m_Rare = 0;
                                                 w.m_Idx = 0;
                                                 w.m_LV = 1;
                                                 return w;
                                             }()}));
    wepons->PUB_Init();
    Member("aaaa");
    mng->m_Gold = 1000000;
    // Opens the box in its pick mode with the shown member preselected. From here on the box's
    // selection can move away from the member in the detail.
    party->BTN_ChangeMember();
    ASSERT_TRUE(box->m_SelecetMemberMode);
    EXPECT_EQ(box->m_SelecetUniiqId, "aaaa");
    // The player backs out of the pick: the box empties its selection.
    boxWindow->TurnOff();
    ASSERT_TRUE(box->Selection().empty());
    // The box has no selection at this point, so the step from 10 to 11 can only come from the
    // member the detail itself remembers.
    party->BTN_LevelUp();
    EXPECT_EQ(Get("aaaa")->m_LV, 11);

    // This time a pick: cccc takes the place, the box's selection is cccc.
    party->BTN_ChangeMember();
    // The cell is selected before BTN_PartyIn because that button takes no id and seats the
    // selected character.
    box->BTN_SelectCell(Get("cccc"));
    box->BTN_PartyIn();
    EXPECT_EQ(mng->m_PartyIds[0][0], "cccc");
    EXPECT_TRUE(Get("cccc")->m_SlotUse1);
    EXPECT_FALSE(Get("aaaa")->m_SlotUse1);
    // The place now belongs to cccc, but the detail still shows aaaa. Both operations must reach
    // aaaa, whose level goes from 11 to 12, while cccc stays unlocked at 10.
    party->BTN_Lock();
    party->BTN_LevelUp();
    EXPECT_TRUE(Get("aaaa")->m_Lock);
    EXPECT_FALSE(Get("cccc")->m_Lock);
    EXPECT_EQ(Get("aaaa")->m_LV, 12);
    EXPECT_EQ(Get("cccc")->m_LV, 10);

    // The weapon box's pick equips whoever the box has selected; the equipment window makes that the
    // member again.
    box->PUB_SetSelectData(Get("bbbb"));
    // The order matters: opening this window moves the selection from bbbb back to aaaa, and
    // PUB_WeponSet equips the selection. Without it the weapon would go to bbbb.
    party->PUB_EpicChangeWindOpen();
    mng->PUB_WeponSet("wpn1");
    EXPECT_EQ(Get("aaaa")->m_WeponId, "wpn1");
    EXPECT_EQ(Get("bbbb")->m_WeponId, "null");
    EXPECT_TRUE(party->m_WeponSet);
    // The save is checked too, so both the weapon and the earlier lock must have been written and
    // not just changed in memory.
    const std::vector<CharcterData> saved = Saved();
    EXPECT_EQ(saved[0].m_WeponId, "wpn1");
    EXPECT_TRUE(saved[0].m_Lock);

    // Again someone else is selected, and removing the weapon must still act on aaaa. Both sides
    // of the link have to be cleared: the character's weapon id and the weapon's in-use mark.
    box->PUB_SetSelectData(Get("cccc"));
    party->BTN_UnEpic();
    EXPECT_EQ(Get("aaaa")->m_WeponId, "null");
    EXPECT_EQ(TextOf(party->m_DetailWepon), "なし");
    EXPECT_FALSE(wepons->PUB_GetData("wpn1")->m_Use);
}

TEST_F(PartyDetail, TheWeaponPartShowsTheBonusInCyanAndPointsInYellow) {
    CharcterData armed = Char("arm1", 0, 4, 20);
    // The link is made by hand from both ends, the id here and m_Use on the weapon below, because
    // no equip step runs in this test.
    armed.m_WeponId = "wpn1";
    CharcterData points = Char("pts1", 0, 5, 20);
    points.m_ATKP = 4;
    Load({armed, points});
    WeponData w;
    w.m_ID = "wpn1", w.m_Rare = 0, w.m_Idx = 0, w.m_LV = 7, w.m_Use = true;
    ASSERT_TRUE(Save().SetRecords<WeponData>("KeyWepn", {w}));
    wepons->PUB_Init();

    Member("arm1");
    const ST_WEPON_DETAIL& wrow = mng->m_PrmMng->m_WeponInfo[0].get[0];
    // The expected numbers come from the shared stat helpers, so what is tested is how the lines
    // are put together, not the growth formulas.
    const StatSheet stats = CharcterStats::Detail(Row(*Get("arm1")), 20, *Get("arm1"));
    const StatSheet bonus = CharcterStats::WeponBonus(wrow, 7);
    EXPECT_EQ(TextOf(party->m_DetailWepon), wrow.Name);
    EXPECT_EQ(TextOf(party->m_DetailHP),
              std::to_string(stats.hp) + "<color=cyan>    +" + std::to_string(bonus.hp) + "</color>");
    EXPECT_EQ(TextOf(party->m_DetailSPD), StatText::OneDecimal(stats.spd) + "<color=cyan>    +" +
                                              StatText::OneDecimal(bonus.spd) + "</color>");
    // The ATK gauge is full at 1000 and counts the weapon's bonus; a larger sum stays at 1.
    EXPECT_FLOAT_EQ(party->m_DetailATKGage->FillAmount(),
                    std::min(1.0f, static_cast<float>(stats.atk + bonus.atk) / 1000.0f));
    party->PUB_EpicChangeWindOpen();
    // The remove button is fully opaque with a weapon equipped and at 0.5 without one, as the
    // second half of the test shows.
    EXPECT_FLOAT_EQ(party->m_UnEpicBtnAlp->Alpha(), 1.0f);
    party->BTN_Close();

    Member("pts1");
    const StatSheet own = CharcterStats::Detail(Row(*Get("pts1")), 20, *Get("pts1"));
    EXPECT_EQ(TextOf(party->m_DetailWepon), "なし");
    // Only ATK has points, 4 of them, so ATK is yellow while HP stays plain.
    EXPECT_EQ(TextOf(party->m_DetailATK), "<color=yellow>" + std::to_string(own.atk) + "</color>");
    EXPECT_EQ(TextOf(party->m_DetailHP), std::to_string(own.hp));
    party->PUB_EpicChangeWindOpen();
    EXPECT_FLOAT_EQ(party->m_UnEpicBtnAlp->Alpha(), 0.5f);
    // With nothing equipped the button has no effect, and the window stays open.
    party->BTN_UnEpic();
    EXPECT_TRUE(party->m_EpicChangeWind->IsOn());

    // Points given from here show at once, in yellow.
    ASSERT_TRUE(Save().SetInt("KeyStatePotion0", 2));
    // Two potions at 500 gold each, so stock and gold both cover exactly the two taps below.
    mng->m_Gold = 1000;
    party->BTN_StatePotionUse();
    potion->BTN_Right(0);
    potion->BTN_Right(0);
    potion->BTN_Use();
    potion->BTN_Exec();
    const StatSheet after = CharcterStats::Detail(Row(*Get("pts1")), 20, *Get("pts1"));
    // Each HP point adds 10, so two points give 20 on top of the former value.
    EXPECT_EQ(after.hp, own.hp + 20);
    EXPECT_EQ(TextOf(party->m_DetailHP), "<color=yellow>" + std::to_string(after.hp) + "</color>");
    EXPECT_EQ(Saved()[1].m_HPP, 2);
}

TEST_F(PartyDetail, AnEmptyPlaceOpensTheMemberPickAndTheBackKeyClosesThePotionWindowFirst) {
    Load({Char("aaaa", 0, 4), Char("bbbb", 0, 5)});
    // Place 1 still holds "null", so the same button that opens a member's detail opens the pick
    // instead, with "null" as the preselected id.
    mng->BTN_PartyEdit(1);
    EXPECT_TRUE(boxWindow->IsOn());
    EXPECT_TRUE(box->m_SelecetMemberMode);
    EXPECT_EQ(box->m_SelecetUniiqId, "null");
    EXPECT_FALSE(party->m_DetailWind->IsOn());
    boxWindow->TurnOff();

    Member("aaaa");
    party->BTN_StatePotionUse();
    potion->BTN_Right(0);
    // Turned on directly to stack three layers: the erase question over the potion window over the
    // party detail.
    potion->m_DeleteCheckWind->TurnOn();
    // The key is only queued by the input, and the frame that follows handles it. One call is
    // therefore one press, and each press must close one layer, the topmost first.
    const auto back = [&] {
        engine.GetInput().QueueBackKey();
        engine.Step(1.0 / 60.0);
    };
    back();
    EXPECT_FALSE(potion->m_DeleteCheckWind->IsOn());
    EXPECT_TRUE(potion->m_ThisWind->IsOn());
    back();
    EXPECT_FALSE(potion->m_ThisWind->IsOn());
    EXPECT_TRUE(party->m_DetailWind->IsOn());
    back();
    EXPECT_FALSE(party->m_DetailWind->IsOn());
}

}  // namespace
}  // namespace dg
