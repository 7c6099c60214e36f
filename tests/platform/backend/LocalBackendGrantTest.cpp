/*
 * Covers two user data entries that are set from the operator's side: Hoten, an amount the player
 * can redeem once, and Pena, which suspends the account. Operator() writes them straight into the
 * store, while the player's side goes through LocalBackend requests, so the rules for clients
 * apply to it. A valid redemption answers with the amount, removes the entry and adds a record.
 * Every other attempt has to leave both the entry and the records as they were.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BackendTestFixture.h"
#include "platform/storage/Sqlite.h"

namespace dg::testing {
namespace {

// Each test begins with GRANTEE logged in on m_backend, and m_me is the account that both the
// operator's writes and the checks refer to.
class GrantTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        m_me = Login("GRANTEE").playerId;
    }

    void Operator(const std::map<std::string, std::string>& data) {
        ASSERT_TRUE(m_backend->Store().WriteUserData(m_me, data, UserDataPermission::Private, START_MS));
    }
    // Sends an empty object: the call names neither a player nor an amount, so both come from the
    // session and the stored entry.
    Answer<nlohmann::json> Redeem() {
        Answer<nlohmann::json> a;
        m_backend->ExecuteFunction(m_owner, std::string(LocalBackend::REDEEM_HOTEN), nlohmann::json::object(),
                                   a.Ok(), a.Err());
        Frame();
        return a;
    }
    // No value means the entry is gone, which is not the same as an entry holding an empty text.
    // The test of invalid grants relies on that difference.
    std::optional<std::string> Hoten() { return m_backend->Store().UserValue(m_me, "Hoten"); }

    std::string m_me;
};

TEST_F(GrantTest, RedeemsAValidGrantOnceRemovesItAndRecordsIt) {
    struct Case {
        const char* stored;
        std::int64_t amount;
    };
    // A leading plus or minus is accepted, and nine nines is the largest amount in either
    // direction. The next number up, 1000000000, is among the refused ones in the test below.
    for (const Case c : {Case{"30", 30}, Case{"-1000", -1000}, Case{"+5", 5}, Case{"999999999", 999999999},
                         Case{"-999999999", -999999999}}) {
        Operator({{"Hoten", c.stored}});
        // Each grant gets its own second, so the first record must carry START_MS + 1000.
        m_nowMs += 1000;
        auto first = Redeem();
        ASSERT_TRUE(first.value) << c.stored << ": " << (first.error ? first.error->message : "");
        EXPECT_EQ(first.value->at("amount").get<std::int64_t>(), c.amount) << c.stored;
        EXPECT_FALSE(Hoten()) << c.stored;
        EXPECT_EQ(Redeem().Code(), BackendErrorCode::NothingToRedeem) << "a second press finds nothing";
    }
    auto records = m_backend->Store().Redemptions(m_me);
    ASSERT_TRUE(records);
    // Five grants were redeemed and each was followed by a second press, so five records also
    // prove that the presses which found nothing left no trace. The oldest comes first.
    ASSERT_EQ(records->size(), 5u);
    EXPECT_EQ((*records)[0].amount, 30);
    EXPECT_EQ((*records)[0].key, "Hoten");
    EXPECT_EQ((*records)[0].redeemedMs, START_MS + 1000);
    EXPECT_EQ((*records)[1].amount, -1000);
}

TEST_F(GrantTest, WhatIsNoValidGrantStaysWhereItIs) {
    EXPECT_EQ(Redeem().Code(), BackendErrorCode::NothingToRedeem) << "no key at all";
    // Zero with either sign, one past the limit both ways, a number too large for 64 bits,
    // fractions and exponents, blanks on either side, and texts that are no decimal number. None
    // is trimmed, rounded or cut to fit.
    for (const char* stored : {"0", "-0", "1000000000", "-1000000000", "99999999999999999999", "1.5", "1e3",
                               " 30", "30 ", "abc", "", "0x10", "--5"}) {
        Operator({{"Hoten", stored}});
        EXPECT_EQ(Redeem().Code(), BackendErrorCode::NothingToRedeem) << stored;
        EXPECT_EQ(Hoten(), std::optional<std::string>(stored)) << stored;
    }
    EXPECT_TRUE(m_backend->Store().Redemptions(m_me)->empty());
}

TEST_F(GrantTest, TheOwnerCanNoLongerDeleteTheGrant) {
    Operator({{"Hoten", "30"}});
    DoneAnswer removed;
    // The entry is a valid grant and belongs to the player who asks, so it is the key itself that
    // is closed to removal by its owner.
    m_backend->RemoveUserData(m_owner, {"Hoten"}, removed.Ok(), removed.Err());
    Frame();
    EXPECT_EQ(removed.Code(), BackendErrorCode::PermissionDenied);
    EXPECT_EQ(Hoten(), std::optional<std::string>("30"));
}

TEST_F(GrantTest, ASuspendedAccountIsRefusedEveryWriteAndGrantButStillReads) {
    // A valid grant is set along with the suspension. Without it the redemption would fail with
    // NothingToRedeem and say nothing about Pena.
    Operator({{"Pena", "true"}, {"Hoten", "30"}, {"ProfMes", "before"}});
    EXPECT_EQ(Redeem().Code(), BackendErrorCode::AccountSuspended);
    EXPECT_EQ(Hoten(), std::optional<std::string>("30"));

    // Sized once and never grown: the callbacks point at the elements, and a vector that
    // reallocates would move them away.
    std::vector<DoneAnswer> done(5);
    m_backend->UpdateUserData(m_owner, {{"ProfMes", "after"}}, UserDataPermission::Public, done[0].Ok(),
                              done[0].Err());
    m_backend->RemoveUserData(m_owner, {"ProfMes"}, done[1].Ok(), done[1].Err());
    m_backend->UpdateStatistics(m_owner, {{"MugenRanking11", 100}}, done[2].Ok(), done[2].Err());
    m_backend->AddFriend(m_owner, OtherPlayer("FRIEND"), done[3].Ok(), done[3].Err());
    // Logging in again supplies the entity id. It also shows that a suspended account can still
    // log in, since the helper reports a failed login.
    m_backend->FinalizeFileUploads(m_owner,
                                   {Login("GRANTEE").entityId, std::string(ENTITY_TYPE_PLAYER_ACCOUNT)},
                                   {"save"}, done[4].Ok(), done[4].Err());
    Answer<DisplayNameResult> name;
    m_backend->UpdateDisplayName(m_owner, "abc", name.Ok(), name.Err());
    Answer<UserDataResult> read;
    m_backend->GetUserData(m_owner, std::nullopt, {}, read.Ok(), read.Err());
    Answer<TitleDataResult> title;
    m_backend->GetTitleData(m_owner, {}, title.Ok(), title.Err());
    Frame();
    for (std::size_t i = 0; i < done.size(); ++i) {
        EXPECT_EQ(done[i].Code(), BackendErrorCode::AccountSuspended) << "write " << i;
    }
    EXPECT_EQ(name.Code(), BackendErrorCode::AccountSuspended);
    ASSERT_TRUE(read.value) << "reads still answer";
    // The old text proves that the refused update changed nothing.
    EXPECT_EQ(read.value->data.at("ProfMes").value, "before");
    EXPECT_TRUE(title.value);

    // Exactly "true" suspends; anything else is no suspension.
    for (const char* pena : {"True", "false", "TRUE", "true "}) {
        // The first round replaces the "true" from above, so the write that follows is the first
        // one this account is allowed again.
        Operator({{"Pena", pena}});
        DoneAnswer write;
        m_backend->UpdateUserData(m_owner, {{"ProfMes", pena}}, UserDataPermission::Public, write.Ok(),
                                  write.Err());
        Frame();
        EXPECT_TRUE(write.done) << pena;
    }
}

TEST_F(GrantTest, ADatabaseFromBeforeRedemptionsGetsTheirTable) {
    m_backend.reset();
    {
        sqlite::Database db;
        ASSERT_TRUE(db.Open(DbPath(), false));
        // Leaves a database with all its accounts but no place to record a redemption, as one made
        // before that table existed.
        ASSERT_TRUE(db.Exec("DROP TABLE redemptions"));
    }
    // Opening the file has to bring the table back. The account is still there, so the redemption
    // below can be both answered and recorded.
    m_backend = MakeBackend();
    m_me = Login("GRANTEE").playerId;
    Operator({{"Hoten", "7"}});
    ASSERT_TRUE(Redeem().value);
    EXPECT_EQ(m_backend->Store().Redemptions(m_me)->size(), 1u);
}

}  // namespace
}  // namespace dg::testing
