/*
 * Checks that a present is granted exactly once, whatever happens to the request that consumes it.
 * Give puts an item into the backend's inventory, Build opens a present box on it, and Receive
 * presses through the detail window to the grant. A receipt kept in the save bridges the gap
 * between consuming on the server and granting on the device: it remains only while the outcome is
 * unknown, and the next Build settles it. Scripted faults produce each of those outcomes.
 */
#include <gtest/gtest.h>

#include <string>

#include "hub/home/HomeFixture.h"
#include "online/presents/PrezentWindow.h"
#include "online/presents/PrezentWindowBuilder.h"
#include "platform/backend/BackendOp.h"

namespace dg::test {
namespace {

class PrezentWindowTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        Save().SetInt("KeyJemCoin", 10);
        LogIn();
        Returning();
        StartHomeAndSettle();
    }
    std::string Give(const std::string& catalogId, int uses, std::optional<std::int64_t> expiration = {}) {
        InventoryItem item;
        item.itemId = catalogId;
        item.displayName = catalogId + " title";
        item.itemClass = "line1\\nline2";
        item.remainingUses = uses;
        item.expirationMs = expiration;
        return Backend().Store().GrantItem(Backend().Session()->playerId, item)->itemInstanceId;
    }
    // A present box built and set up as the day check does; a second call is the next home start.
    void Build() {
        // Each call adds another holder under its own number and points prezent at the newest box,
        // while the save and the inventory carry over from the earlier one.
        GameObject* holder = engine.CreateObject("PrezentHolder" + std::to_string(++builds));
        prezent = PrezentWindowBuilder::Build(*holder, Mng()).prezent;
        prezent->PUB_Init(DateTime(2024, 6, 1, 12));
        ASSERT_TRUE(RunUntil([&] { return prezent->m_OpenOk; }, 2.0));
    }
    void Receive(int slot) {
        prezent->BTN_DetailOpen(slot);
        prezent->BTN_Get();
        Run(0.5);
    }
    bool ButtonShown(int slot) {
        // An item without a button has a null obj, and a received one may leave its button
        // inactive; both count as not shown.
        const GameObject* o = prezent->m_PrezentData[slot].obj.Get();
        return o != nullptr && o->ActiveSelf();
    }
    int Inventory() {
        return static_cast<int>(Backend().Store().Items(Backend().Session()->playerId, clockMs)->size());
    }
    int Added() const {
        // Counts the logged add calls by prefix, whatever their arguments. The log grows during a
        // test, so compare with a count taken earlier.
        return static_cast<int>(std::count_if(log->begin(), log->end(), [](const std::string& c) {
            return c.rfind("CharcterListWindow.PUB_AddChar", 0) == 0;
        }));
    }
    std::string Toast() { return TextAt("Canvas/ShortMes/Text"); }

    PrezentWindow* prezent = nullptr;
    int builds = 0;
};

TEST_F(PrezentWindowTest, KindsAndDaysLeft) {
    // An id holding both words counts as Jem, and the match is case-sensitive, so jem is no
    // present at all.
    EXPECT_EQ(PrezentWindow::KindOf("JemChar"), PrezentWindow::Kind::Jem);
    EXPECT_EQ(PrezentWindow::KindOf("FirstX"), PrezentWindow::Kind::Jem);
    EXPECT_EQ(PrezentWindow::KindOf("CharY"), PrezentWindow::Kind::Char);
    EXPECT_EQ(PrezentWindow::KindOf("jem"), PrezentWindow::Kind::None);
    const DateTime now(2024, 6, 1, 12);
    // The game's clock runs nine hours ahead of UTC, so 12:00 becomes 03:00 before the conversion.
    // Ticks are 100 ns, hence 10'000 to the millisecond. Days are rounded down: one hour left
    // gives 0, two days and 5 ms give 2.
    const std::int64_t nowUtcMs = (now.AddHours(-9).Ticks() - DateTime::UNIX_EPOCH_TICKS) / 10'000;
    InventoryItem item;
    EXPECT_EQ(PrezentWindow::DaysLeftText(item, now), "");
    item.expirationMs = nowUtcMs + 3'600'000;
    EXPECT_EQ(PrezentWindow::DaysLeftText(item, now), "残り0日");
    item.expirationMs = nowUtcMs + 2 * 86'400'000LL + 5;
    EXPECT_EQ(PrezentWindow::DaysLeftText(item, now), "残り2日");
}

TEST_F(PrezentWindowTest, AGemPresentIsGrantedOnceAndGone) {
    Give("Jem25", 25);
    Give("Other", 1);
    Build();
    ASSERT_EQ(prezent->m_PrezentData.size(), 2u);
    EXPECT_TRUE(ButtonShown(0));
    // An item of no known kind keeps its entry in the list but gets no button, and it is the one
    // item left in the inventory at the end.
    EXPECT_FALSE(prezent->m_PrezentData[1].obj);
    EXPECT_TRUE(prezent->m_PrezentAct->ActiveSelf());
    prezent->BTN_DetailOpen(0);
    EXPECT_EQ(prezent->m_DetailMes->GetText(), "line1\nline2");
    prezent->BTN_Get();
    Run(0.5);
    EXPECT_EQ(Mng().PUB_GetJemCoin(), 35);
    EXPECT_EQ(Save().GetInt("KeyJemCoin", 0), 35);
    EXPECT_FALSE(ButtonShown(0));
    // The badge follows the buttons left, whatever else the inventory holds.
    EXPECT_FALSE(prezent->m_PrezentAct->ActiveSelf());
    EXPECT_FALSE(Save().HasKey(PrezentWindow::KEY_RECEIPT));
    EXPECT_EQ(Inventory(), 1);
    Build();
    EXPECT_EQ(Mng().PUB_GetJemCoin(), 35);
}

TEST_F(PrezentWindowTest, AFailedConsumptionKeepsThePresent) {
    Give("Jem25", 25);
    Build();
    // Nothing is consumed on the server here, so the present is still in the inventory: no grant
    // is due and the receipt can go.
    Backend().Faults().Push(BackendOp::ConsumeItem, BackendFault::Fail(BackendErrorCode::ConnectionError));
    Receive(0);
    EXPECT_EQ(Toast(), "プレゼントの受け取りに失敗しました。");
    EXPECT_EQ(Mng().PUB_GetJemCoin(), 10);
    EXPECT_TRUE(prezent->m_DetailWind->IsOn());
    EXPECT_TRUE(ButtonShown(0));
    EXPECT_FALSE(Save().HasKey(PrezentWindow::KEY_RECEIPT));
    prezent->BTN_Get();  // received on the second try
    Run(0.5);
    EXPECT_EQ(Mng().PUB_GetJemCoin(), 35);
}

TEST_F(PrezentWindowTest, AnAnswerLostAfterTheConsumptionIsGrantedOnce) {
    Give("Jem25", 25);
    Build();
    // The item is consumed although the call reports an error. A second look at the inventory
    // finds it gone, which proves the consumption and lets the grant go ahead.
    Backend().Faults().Push(BackendOp::ConsumeItem,
                            BackendFault::FailAfterCommit(BackendErrorCode::ConnectionError));
    Receive(0);
    EXPECT_EQ(Mng().PUB_GetJemCoin(), 35);
    EXPECT_FALSE(ButtonShown(0));
    EXPECT_FALSE(Save().HasKey(PrezentWindow::KEY_RECEIPT));
    Build();
    EXPECT_EQ(Mng().PUB_GetJemCoin(), 35);
}

TEST_F(PrezentWindowTest, ALeftoverReceiptIsSettledAtTheNextStart) {
    Give("CharUR", 1);
    Build();
    const int before = Added();
    // Consumed on the server, the answer and the second look both lost: the receipt stays kept.
    Backend().Faults().Push(BackendOp::ConsumeItem,
                            BackendFault::FailAfterCommit(BackendErrorCode::ConnectionError));
    // Both faults are pushed after Build because Build reads the inventory itself and would use
    // this one up.
    Backend().Faults().Push(BackendOp::GetInventory, BackendFault::Fail(BackendErrorCode::ConnectionError));
    Receive(0);
    EXPECT_EQ(Toast(), "プレゼントの受け取りに失敗しました。");
    EXPECT_TRUE(Save().HasKey(PrezentWindow::KEY_RECEIPT));
    EXPECT_EQ(Added(), before);
    Build();
    EXPECT_EQ(Added(), before + 1);
    EXPECT_FALSE(Save().HasKey(PrezentWindow::KEY_RECEIPT));
    Build();  // and only once
    EXPECT_EQ(Added(), before + 1);
}

TEST_F(PrezentWindowTest, AnUnreadableInventoryOpensEmpty) {
    Give("Jem25", 25);
    // Pushed before Build, so its own read fails. The box must still reach m_OpenOk, as Build
    // waits for it, and then looks like one with no presents.
    Backend().Faults().Push(BackendOp::GetInventory, BackendFault::Fail(BackendErrorCode::ConnectionError));
    Build();
    EXPECT_TRUE(prezent->m_NoneText->ActiveSelf());
    EXPECT_FALSE(prezent->m_PrezentAct->ActiveSelf());
    EXPECT_EQ(prezent->m_MenuPrezentText->GetText(), "プレゼント");
}

}  // namespace
}  // namespace dg::test
