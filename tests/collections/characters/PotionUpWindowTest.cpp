// The stat-potion window: pending counts that go round instead of refusing, the spend that pays and
// hands the totals to the detail that opened the window (and to no other), the erase that gives
// nothing back, and the half points the window shows where the details cut them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/characters/CharcterWindowsFixture.h"
#include "collections/stats/CharcterStats.h"
#include "collections/stats/StatText.h"

namespace dg {
namespace {

// Loads characters, sets the potion stocks in the save, opens the window and taps its buttons.
// Stats are numbered 0 to 3 for HP, ATK, VIT and SPD, both in the buttons and in the stock keys.
class PotionUp : public test::CharcterWindows {
protected:
    void Stocks(int hp, int atk, int vit, int spd) {
        const int stocks[] = {hp, atk, vit, spd};
        for (int k = 0; k < 4; ++k) {
            ASSERT_TRUE(Save().SetInt("KeyStatePotion" + std::to_string(k), stocks[k]));
        }
    }
    // The fallback of -1 keeps a missing key apart from a stock that has been used down to 0.
    int Stock(int k) { return Save().GetInt("KeyStatePotion" + std::to_string(k), -1); }
    // Opened from the box's detail of `id`.
    void OpenFromBox(const std::string& id) {
        // The character is selected first because the potion button takes no id and opens the
        // window for the box's selection.
        box->BTN_SelectCell(Get(id));
        box->BTN_StatePotionUse();
        ASSERT_TRUE(potion->m_ThisWind->IsOn());
    }
    Color HpColor() { return potion->m_CharHPText->GetColor(); }
};

TEST_F(PotionUp, PlusGoesRoundToZeroAndMinusFromZeroGivesTheLargestAllowed) {
    struct Case {
        const char* name;
        ST_POTION_DATA held;
        ST_POTION_DATA stock;
        std::vector<std::pair<char, int>> taps;  // '+', '-' or '0' on a stat
        int hpAfter;                             // pending HP count after the taps
        // Whether the HP value should be in the pending colour, which goes with a count above 0;
        // otherwise it is white.
        bool pendingColour;
    };
    // A count may reach the smaller of the stock and the room left under 100 points, where room is
    // 100 less the points held and less those pending on the other stats. With 60 held, minus on
    // ATK goes from 0 to 30, its whole stock; HP then has 100 - 60 - 30 = 10 left, although 50 are
    // in stock. With 99 held the room is 1, so a second plus goes back to 0.
    const Case cases[] = {
        {"no stock: plus stays at 0", {}, {0, 5, 5, 5}, {{'+', 0}}, 0, false},
        {"no stock: minus from 0 gives 0", {}, {0, 5, 5, 5}, {{'-', 0}}, 0, false},
        {"99 held: the first plus counts", {0, 99, 0, 0}, {5, 0, 0, 0}, {{'+', 0}}, 1, true},
        {"99 held: the second plus goes round", {0, 99, 0, 0}, {5, 0, 0, 0}, {{'+', 0}, {'+', 0}}, 0, false},
        {"stock bound: plus past the stock goes round",
         {},
         {2, 0, 0, 0},
         {{'+', 0}, {'+', 0}, {'+', 0}},
         0,
         false},
        {"60 held and 30 ATK pending: minus on HP gives 10",
         {0, 0, 60, 0},
         {50, 30, 0, 0},
         {{'-', 1}, {'-', 0}},
         10,
         true},
        {"100 held: plus gives 0", {25, 25, 25, 25}, {9, 9, 9, 9}, {{'+', 0}}, 0, false},
        {"reset", {}, {9, 9, 9, 9}, {{'+', 0}, {'+', 0}, {'0', 0}}, 0, false},
        {"another id does nothing", {}, {9, 9, 9, 9}, {{'+', 4}, {'-', -1}}, 0, false},
    };
    for (const Case& c : cases) {
        // Names the case in the message of a failure below, since all cases share the same checks.
        SCOPED_TRACE(c.name);
        CharcterData ch = Char("pt01", 0, 4, 10);
        ch.m_HPP = c.held.hp, ch.m_ATKP = c.held.atk, ch.m_VITP = c.held.vit, ch.m_SPDP = c.held.spd;
        // Each case stores the character again, sets its own stocks and reopens the window, so
        // that counts left by the case before do not carry over.
        Load({ch});
        Stocks(c.stock.hp, c.stock.atk, c.stock.vit, c.stock.spd);
        OpenFromBox("pt01");
        for (const auto& [op, stat] : c.taps) {
            op == '+'   ? potion->BTN_Right(stat)
            : op == '-' ? potion->BTN_Left(stat)
                        : potion->BTN_Reset(stat);
        }
        // Only HP is compared. For the ids 4 and -1 this shows that a stat outside 0 to 3 leaves
        // the HP count alone.
        EXPECT_EQ(potion->m_Pcnt.hp, c.hpAfter);
        EXPECT_EQ(TextOf(potion->m_HPUseText), std::to_string(c.hpAfter));
        EXPECT_EQ(HpColor(), c.pendingColour ? PotionUpWindow::PENDING_COLOR : Color::White());
    }
}

TEST_F(PotionUp, UseRefusesAtOneHundredPointsAndWithNothingChosen) {
    CharcterData full = Char("full", 0, 4);
    full.m_HPP = 100;
    Load({full, Char("none", 0, 5)});
    Stocks(5, 5, 5, 5);
    OpenFromBox("full");
    // This character has nothing chosen either, so the message about the limit also shows that the
    // limit is tested before the choice.
    potion->BTN_Use();
    EXPECT_EQ(Toast(), "これ以上ポーションを使えません！");
    OpenFromBox("none");
    potion->BTN_Use();
    EXPECT_EQ(Toast(), "ポーションが選択されていません");
    EXPECT_FALSE(potion->m_CheckWind->IsOn());
    // Two potions of VIT, priced at 500 gold each whatever the stat, make the 1000G below.
    potion->BTN_Right(2);
    potion->BTN_Right(2);
    potion->BTN_Use();
    EXPECT_TRUE(potion->m_CheckWind->IsOn());
    EXPECT_EQ(TextOf(potion->m_GoldNumText), "1000G");
}

TEST_F(PotionUp, TheSpendPaysSavesTheStocksAndGivesTheTotalsToTheOpener) {
    CharcterData c = Char("pt01", 0, 4, 10);
    c.m_SPDP = 4;
    Load({c});
    Stocks(3, 2, 0, 1);
    OpenFromBox("pt01");
    // One HP and two ATK potions, 3 * 500 = 1500 gold in all.
    potion->BTN_Right(0);
    potion->BTN_Right(1);
    potion->BTN_Right(1);
    potion->BTN_Use();
    // One gold short. The refusal must leave stocks and save untouched and keep the question open,
    // so that the second BTN_Exec can spend the same choice without a new BTN_Use.
    mng->m_Gold = 1499;
    potion->BTN_Exec();
    EXPECT_EQ(Toast(), "ゴールドが足りません！");
    EXPECT_TRUE(potion->m_CheckWind->IsOn());
    EXPECT_EQ(Stock(0), 3);
    EXPECT_EQ(Saved()[0].m_HPP, 0);

    mng->m_Gold = 1500;  // exactly the price
    potion->BTN_Exec();
    EXPECT_EQ(mng->PUB_GetGold(), 0);
    EXPECT_EQ(Save().GetInt("KeyGold", -1), 0);
    // HP goes from 3 to 2 and ATK from 2 to 0; the stocks of the two stats not chosen stay as they
    // were.
    EXPECT_EQ((std::vector{Stock(0), Stock(1), Stock(2), Stock(3)}), (std::vector{2, 0, 0, 1}));
    const CharcterData saved = Saved()[0];
    EXPECT_EQ((std::vector{saved.m_HPP, saved.m_ATKP, saved.m_VITP, saved.m_SPDP}),
              (std::vector{1, 2, 0, 4}));
    // The total counts the 4 speed points held before as well as the new ones: 1 + 2 + 0 + 4 = 7.
    EXPECT_EQ(TextOf(potion->m_TotalText), "7");
    EXPECT_EQ(TextOf(potion->m_ATKHaveText), "x0");
    // The pending counts return to 0 after the spend, which also turns the HP value white again.
    EXPECT_EQ(TextOf(potion->m_ATKUseText), "0");
    EXPECT_EQ(HpColor(), Color::White());
    EXPECT_FALSE(potion->m_CheckWind->IsOn());
    EXPECT_EQ(Toast(), "ポーションによって強化されました！");
}

TEST_F(PotionUp, TheTotalsGoToTheDetailThatOpenedTheWindowNotToTheLastPartyMember) {
    CharcterData member = Char("memb", 0, 4);
    member.m_SlotUse1 = true;
    Load({member, Char("boxc", 0, 5)});
    Stocks(5, 0, 0, 0);
    mng->m_Gold = 10000;
    // The party detail was open on the member before; now the box's detail opens the window.
    OpenParty(Get("memb"));
    party->BTN_Close();
    OpenFromBox("boxc");
    potion->BTN_Right(0);
    potion->BTN_Use();
    potion->BTN_Exec();
    EXPECT_EQ(Get("boxc")->m_HPP, 1);
    EXPECT_EQ(Get("memb")->m_HPP, 0);

    // And from the party detail, while the box's selection is someone else: the member gets them.
    OpenParty(Get("memb"));
    // The reverse case: boxc stays selected in the box while the party detail opens the window.
    // The 2 new points must go to memb, and boxc keeps the 1 it got above.
    box->PUB_SetSelectData(Get("boxc"));
    party->BTN_StatePotionUse();
    potion->BTN_Right(0);
    potion->BTN_Right(0);
    potion->BTN_Use();
    potion->BTN_Exec();
    EXPECT_EQ(Get("memb")->m_HPP, 2);
    EXPECT_EQ(Get("boxc")->m_HPP, 1);
    EXPECT_EQ(Saved()[0].m_HPP, 2);
}

TEST_F(PotionUp, EraseGivesNothingBackAndStillReportsFourZeros) {
    CharcterData c = Char("pt01", 0, 4, 10);
    c.m_HPP = 3, c.m_VITP = 2;
    Load({c, Char("none", 0, 5)});
    Stocks(1, 1, 1, 1);
    mng->m_Gold = 700;
    OpenFromBox("pt01");
    // One speed potion is left pending on purpose; the erase must set that count to 0 as well,
    // without taking it from the stock.
    potion->BTN_Right(3);
    potion->BTN_AllDelete();
    const CharcterData saved = Saved()[0];
    EXPECT_EQ((std::vector{saved.m_HPP, saved.m_ATKP, saved.m_VITP, saved.m_SPDP}),
              (std::vector{0, 0, 0, 0}));
    // Neither the five erased points nor the pending one change the stocks, and the gold stays at
    // 700.
    EXPECT_EQ((std::vector{Stock(0), Stock(1), Stock(2), Stock(3)}), (std::vector{1, 1, 1, 1}));
    EXPECT_EQ(mng->PUB_GetGold(), 700);
    EXPECT_EQ(TextOf(potion->m_TotalText), "0");
    EXPECT_EQ(TextOf(potion->m_SPDUseText), "0");
    // Level 10 with no points on any stat, which is the value the window has to fall back to at
    // once.
    const CharcterStats::PotionSheet bare = CharcterStats::InPotionWindow(Row(c), 10, 0, 0, 0, 0);
    EXPECT_EQ(TextOf(potion->m_CharHPText), StatText::Whole(bare.hp));
    EXPECT_EQ(Toast(), "このキャラに使用したポーションを\n全て消去しました");

    OpenFromBox("none");
    potion->BTN_AllDelete();
    EXPECT_EQ(Toast(), "このキャラに使用したポーションを\n全て消去しました");
}

TEST_F(PotionUp, HalfPointsShowHereAndAreCutInTheDetail) {
    CharcterData c = Char("pt01", 0, 4, 10);
    c.m_ATKP = 3;
    Load({c});
    OpenFromBox("pt01");
    const ST_CHAR_DETAIL& row = Row(c);
    // The growth is cut to a whole number before the points are added, so the only fraction in the
    // window's ATK comes from the points.
    const int grown = row.BaseAtk + static_cast<int>(row.BiasAtk * 10.0f);
    // An ATK point is worth half a point of attack: 3 points give 1.5. The window shows the .5,
    // and the detail below cuts it and shows 1 more than the grown value.
    EXPECT_EQ(TextOf(potion->m_CharATKText), StatText::OneDecimal(static_cast<float>(grown) + 1.5f));
    EXPECT_EQ(TextOf(box->m_DetailATK), std::to_string(grown + 1));
    // Speed shows three decimals here.
    const std::string spd = TextOf(potion->m_CharSPDText);
    // The length from the dot to the end is the dot plus three digits, as in "0.625", where 5 - 1
    // = 4.
    EXPECT_EQ(spd.size() - spd.find('.'), 4u) << spd;
}

}  // namespace
}  // namespace dg
