/*
 * Checks the ten-day login card: how it is drawn, how the next open day is stamped and paid, and
 * how the reward popup follows. The card is kept in the save as a list of records, which tests
 * write before PUB_Init and read back to see what was stored. PUB_Init has to come before a stamp,
 * as it loads that list and finds the next day. The popup then opens through the back key or a
 * direct call.
 */
#include <gtest/gtest.h>

#include <set>

#include "hub/daily/DailyFixture.h"
#include "hub/daily/LoginBounusWindow.h"

namespace dg::test {
namespace {

using Day = ST_LOGIN_BOUNUS_DATA;

class LoginBounusTest : public DailyFixture {
protected:
    void Build() {
        bonus = LoginBounusWindow::Build(Holder(), Mng(), nullptr);
        // The hub manager and the back key each get their own reference; Back() can close the
        // window because of the latter.
        Mng().m_LoginBounusWind = bonus;
        backKey->m_LoginBounusWindow = bonus;
        backKey->m_LoginBonusWind = bonus->m_ThisWind;
    }
    // Reads the save and not the window's copy in m_LoginDB; the two differ after the tenth stamp.
    std::vector<Day> Card() { return Save().GetRecords<Day>("KeyLoginBounus"); }
    // Fills days before `stamped` as received and puts `last` on the next one, so `stamped` must
    // be 0 to 9. SaveCard(2, 9999 gold) gives two stamped days of 1000 gold, an open day of 9999,
    // and seven more open days of 1000.
    void SaveCard(int stamped, Day last) {
        std::vector<Day> card(10, Day{EN02_GOLD, 1000, false});
        for (int i = 0; i < stamped; ++i) {
            card[static_cast<std::size_t>(i)].get = true;
        }
        card[static_cast<std::size_t>(stamped)] = last;
        Save().SetRecords("KeyLoginBounus", card);
    }

    LoginBounusWindow* bonus = nullptr;
};

TEST_F(LoginBounusTest, EveryCardPaysFiveGemsOnItsFifthAndTenthDay) {
    StartReturning();
    Build();
    const std::set<int> gems{1, 2, 3};
    const std::set<int> gold{1000, 3000, 5000, 9999};
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // A fixed seed per round makes a failing card reproducible from the trace.
        Random::Game().Seed(seed);
        bonus->MakeLoginBounusCard();
        const std::vector<Day> card = Card();
        ASSERT_EQ(card.size(), 10u);
        for (int d = 0; d < 10; ++d) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " day " + std::to_string(d));
            const Day& day = card[static_cast<std::size_t>(d)];
            EXPECT_FALSE(day.get);
            if (d == 4 || d == 9) {
                EXPECT_EQ(day, (Day{EN01_JEMCOIN, 5, false}));
            } else if (day.type == EN01_JEMCOIN) {
                EXPECT_TRUE(gems.count(day.num));
            } else {
                EXPECT_EQ(day.type, EN02_GOLD);
                EXPECT_TRUE(gold.count(day.num));
            }
        }
    }
}

TEST_F(LoginBounusTest, TheFirstStartUpMakesACardAndTheResetStampsDayZero) {
    StartReturning();
    // With no saved list, PUB_Init has to draw a card and store it at once.
    Save().DeleteKey("KeyLoginBounus");
    Build();
    bonus->PUB_Init();
    ASSERT_EQ(Card().size(), 10u);
    EXPECT_EQ(bonus->m_NextBounusNumber, 0);
    const Day first = Card()[0];
    const int gems = Mng().PUB_GetJemCoin();
    const int gold = Mng().PUB_GetGold();
    bonus->PUB_GetLoginBounus();
    EXPECT_TRUE(Card()[0].get);
    // The drawn day may pay gems or gold. Adding both differences gives its amount without asking
    // which.
    EXPECT_EQ(Mng().PUB_GetJemCoin() - gems + Mng().PUB_GetGold() - gold, first.num);
}

TEST_F(LoginBounusTest, TheTenthStampSavesAFreshCardWhileTheWindowShowsTheOld) {
    StartReturning();
    SaveCard(9, Day{EN01_JEMCOIN, 5, false});
    Build();
    bonus->PUB_Init();
    EXPECT_EQ(bonus->m_NextBounusNumber, 9);
    const int gems = Mng().PUB_GetJemCoin();
    bonus->PUB_GetLoginBounus();
    EXPECT_EQ(Mng().PUB_GetJemCoin(), gems + 5);
    const std::vector<Day> fresh = Card();
    ASSERT_EQ(fresh.size(), 10u);
    for (const Day& day : fresh) {
        EXPECT_FALSE(day.get);
    }
    // The window keeps the finished card, with its last day stamped, although the save already
    // holds ten open days.
    EXPECT_TRUE(bonus->m_LoginDB[9].get);
    Run(1.0);
    EXPECT_FLOAT_EQ(bonus->m_CheckIconTra[9]->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(bonus->m_NextBounusNumber, 9);  // the stamp leaves the counter
    Back();
    EXPECT_TRUE(Logged("GetItemWindow.PUB_GetItemOpen ui/jem ジェムコイン 5枚"));
    EXPECT_FALSE(bonus->m_ThisWind->IsOn());
}

TEST_F(LoginBounusTest, LabelsAndPopupOfAGoldDay) {
    StartReturning();
    SaveCard(2, Day{EN02_GOLD, 9999, false});
    Build();
    bonus->PUB_Init();
    EXPECT_EQ(bonus->m_NumsText[2]->GetText(), "9999G");
    EXPECT_EQ(bonus->m_NumsText[0]->GetText(), "1000G");
    // Days stamped earlier show their mark at full size straight after PUB_Init; the next day's
    // mark waits at scale 0 for its animation.
    EXPECT_FLOAT_EQ(bonus->m_CheckIconTra[0]->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(bonus->m_CheckIconTra[2]->GetTransform().LocalScale().x, 0.0f);
    bonus->PUB_GetLoginBounus();
    bonus->BTN_GetItemView();
    EXPECT_TRUE(Logged("GetItemWindow.PUB_GetItemOpen ui/gold 9999G"));
    SaveCard(0, Day{EN01_JEMCOIN, 2, false});
    // A second PUB_Init reads the save again, so the labels follow the rewritten card. Gems are
    // labelled with a leading x, gold with a trailing G.
    bonus->PUB_Init();
    EXPECT_EQ(bonus->m_NumsText[0]->GetText(), "x2");
}

TEST_F(LoginBounusTest, NoStampNoPopup) {
    StartReturning();
    Build();
    bonus->PUB_Init();
    bonus->BTN_GetItemView();
    EXPECT_FALSE(Logged("GetItemWindow.PUB_GetItemOpen ui/jem ジェムコイン 1枚"));
    // The line above rules out one reward text; an empty call list rules out a popup for any
    // reward.
    EXPECT_TRUE(CallsTo({"GetItemWindow"}).empty());
}

TEST_F(LoginBounusTest, TheBackKeyDuringTheAnimationStillStamps) {
    StartReturning();
    SaveCard(3, Day{EN02_GOLD, 3000, false});
    Build();
    bonus->PUB_Init();
    const int gold = Mng().PUB_GetGold();
    bonus->PUB_GetLoginBounus();
    // No frame runs between the stamp and this press, so the window closes with its animation
    // unfinished.
    Back();
    EXPECT_FALSE(bonus->m_ThisWind->IsOn());
    EXPECT_TRUE(Logged("GetItemWindow.PUB_GetItemOpen ui/gold 3000G"));
    // Paid and saved without waiting for the stamp.
    EXPECT_EQ(Mng().PUB_GetGold(), gold + 3000);
    EXPECT_TRUE(Card()[3].get);
    EXPECT_EQ(Save().GetInt("KeyGold", 0), gold + 3000);
}

TEST_F(LoginBounusTest, ADamagedCardIsReplacedNotStampedPastItsEnd) {
    StartReturning();
    // Four entries instead of ten: the length alone makes PUB_Init replace the card.
    Save().SetRecords("KeyLoginBounus", std::vector<Day>(4, Day{EN01_JEMCOIN, 1, true}));
    Build();
    bonus->PUB_Init();
    EXPECT_EQ(Card().size(), 10u);
    EXPECT_EQ(bonus->m_NextBounusNumber, 0);
    // Ten stamped days have the right length but no open day. The next number must come out as 0,
    // since 10 would lie outside the card.
    std::vector<Day> full(10, Day{EN01_JEMCOIN, 1, true});
    Save().SetRecords("KeyLoginBounus", full);
    bonus->PUB_Init();
    EXPECT_EQ(bonus->m_NextBounusNumber, 0);
    bonus->PUB_GetLoginBounus();
    EXPECT_TRUE(Card()[0].get);
}

TEST_F(LoginBounusTest, TheStampGivesTheSeasonalWindowsTheirDay) {
    StartReturning();
    Build();
    // The stamp reaches the seasonal windows through these two fields, so they are set before it.
    bonus->m_XmasWind = Mng().m_XmasWind;
    bonus->m_NYearWind = Mng().m_NYearWind;
    bonus->PUB_Init();
    bonus->PUB_GetLoginBounus();
    EXPECT_TRUE(Logged("XmasCardWindow.PUB_DayChange"));
    EXPECT_TRUE(Logged("NewYearBounusWindow.PUB_DayChange"));
}

}  // namespace
}  // namespace dg::test
