/*
 * Checks the friend, profile, display-name and inventory calls of the local backend as a client
 * sees them. A request hands over two callbacks, a frame is run, and only then is the collected
 * answer read. The tests share the backend and clock of the base fixture, reach into the store to
 * grant items or read saved names, and move the clock to let items expire. Refusals are compared
 * by error code, often followed by a look at what is still stored.
 */
#include "platform/backend/LocalBackend.h"

#include "platform/backend/BackendTestFixture.h"

namespace dg::testing {
namespace {

class SocialTest : public BackendTest {
protected:
    // Returns the answer without demanding success, so the helper serves accepted and refused
    // requests alike. Either way exactly one callback must have run by the end of the frame.
    DoneAnswer Add(const std::string& id) {
        DoneAnswer a;
        m_backend->AddFriend(m_owner, id, a.Ok(), a.Err());
        Frame();
        EXPECT_EQ(a.calls, 1);
        return a;
    }
    DoneAnswer Remove(const std::string& id) {
        DoneAnswer a;
        m_backend->RemoveFriend(m_owner, id, a.Ok(), a.Err());
        Frame();
        EXPECT_EQ(a.calls, 1);
        return a;
    }
    // Falls back to an empty list when there is no value, so a failed request is reported as a
    // test failure and not read from an empty optional.
    FriendsResult Friends() {
        Answer<FriendsResult> a;
        m_backend->GetFriends(m_owner, a.Ok(), a.Err());
        Frame();
        EXPECT_TRUE(a.value);
        return a.value.value_or(FriendsResult{});
    }
};

TEST_F(SocialTest, FriendsAreListedInTheOrderAddedWithTheirProfiles) {
    const auto b = OtherPlayer("B");
    const auto c = OtherPlayer("C");
    Login("ME");
    EXPECT_TRUE(Friends().friends.empty());
    // C is added before B although B was created first, so a list sorted by creation or by name
    // would fail below.
    ASSERT_TRUE(Add(c).done);
    ASSERT_TRUE(Add(b).done);
    const auto list = Friends().friends;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].friendPlayerId, c);
    EXPECT_EQ(list[0].profile.playerId, c);
    EXPECT_EQ(list[0].profile.createdMs, START_MS);
    EXPECT_EQ(list[1].friendPlayerId, b);

    ASSERT_TRUE(Remove(c).done);
    ASSERT_EQ(Friends().friends.size(), 1u);
    EXPECT_EQ(Friends().friends[0].friendPlayerId, b);
}

TEST_F(SocialTest, FriendRequestsThatAreRefused) {
    const auto b = OtherPlayer("B");
    const auto me = Login("ME").playerId;
    ASSERT_TRUE(Add(b).done);
    struct Case {
        std::string id;
        BackendErrorCode code;
    };
    // The last two cases tell two failures apart: sixteen zeros have the form of a player ID but
    // belong to nobody, while "b0b" lacks the form and is a bad parameter.
    for (const auto& c :
         {Case{b, BackendErrorCode::AlreadyFriends}, Case{me, BackendErrorCode::InvalidParams},
          Case{"0000000000000000", BackendErrorCode::PlayerNotInGame},
          Case{"b0b", BackendErrorCode::InvalidParams}}) {
        EXPECT_EQ(Add(c.id).Code(), c.code) << c.id;
    }
    // The stranger is an existing account, so the refusal is about the missing friendship, not an
    // unknown player.
    EXPECT_EQ(Remove(OtherPlayer("STRANGER")).Code(), BackendErrorCode::NotFriends);
    EXPECT_EQ(Friends().friends.size(), 1u);
}

TEST_F(SocialTest, ProfilesByPlayerId) {
    const auto b = OtherPlayer("B");
    Login("ME");
    struct Case {
        std::string id;
        bool ok;
        BackendErrorCode code;
    };
    // The friend search sends the typed text as it stands; the two "not found" codes matter.
    for (const auto& c :
         {Case{b, true, {}}, Case{"FFFFFFFFFFFFFFFF", false, BackendErrorCode::PlayerNotInGame},
          Case{"abc", false, BackendErrorCode::InvalidParams},
          Case{"", false, BackendErrorCode::InvalidParams}}) {
        Answer<PlayerProfile> a;
        m_backend->GetPlayerProfile(m_owner, c.id, a.Ok(), a.Err());
        Frame();
        ASSERT_EQ(a.value.has_value(), c.ok) << c.id;
        if (c.ok) {
            EXPECT_EQ(a.value->playerId, b);
        } else {
            EXPECT_EQ(a.Code(), c.code);
        }
    }
}

TEST_F(SocialTest, DisplayNameLengthLimits) {
    const auto me = Login("ME").playerId;
    struct Case {
        std::string name;
        bool ok;
        BackendErrorCode code;
    };
    // Length is counted in UTF-16 units, from 3 to 10. Ten kana take 30 bytes and still fit; nine
    // digits and an emoji are 10 code points but 9 + 2 = 11 units, so they do not. A name that is
    // too short shares its code with a badly encoded one.
    const Case cases[] = {
        {"ab^A", true, {}},  // the stored form of a two-character name
        {"abc", true, {}},
        {"あいうえおかきくけこ", true, {}},  // 10 units
        {"あいうえおかきくけこさ", false, BackendErrorCode::ValueTooLong},
        {"123456789\xF0\x9F\x98\x80", false, BackendErrorCode::ValueTooLong},  // 9 + a pair
        {"ab", false, BackendErrorCode::InvalidParams},
        {"ab\xED\xA0\xBD", false, BackendErrorCode::InvalidParams},  // a name cut inside a pair
        {"ab\xFF", false, BackendErrorCode::InvalidParams},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer<DisplayNameResult> a;
        m_backend->UpdateDisplayName(m_owner, c.name, a.Ok(), a.Err());
        Frame();
        ASSERT_EQ(a.value.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(a.value->displayName, c.name);
            EXPECT_EQ(m_backend->Store().FindByPlayerId(me)->displayName, c.name);
        } else {
            EXPECT_EQ(a.Code(), c.code);
        }
    }
    // The third case was the last accepted one, so its name must have outlived the five refusals
    // after it.
    EXPECT_EQ(m_backend->Store().FindByPlayerId(me)->displayName, "あいうえおかきくけこ");
}

// A name is shown to other players: nothing in it may be invisible, steer the text direction, break a
// line or form a rich-text tag, and it may not be blank.
TEST_F(SocialTest, DisplayNamesHoldOnlyVisibleText) {
    const auto me = Login("ME").playerId;
    // Some literals are split because a hex escape swallows every hex digit after it, and c and d
    // are hex digits. The first entry gives its length, since a plain C string would end at the
    // zero byte and leave "ab", refused merely for being short. The last entry has 12 units yet
    // must answer InvalidParams, so the tag rule wins over the length limit.
    const std::string refused[] = {
        std::string("ab\0cd", 5),
        "ab\ncd",
        "ab\tcd",
        "ab\x7F"
        "cd",
        "ab\xC2\x85"
        "cd",               // NEL, a C1 control
        "abc\xE2\x80\x8B",  // zero-width space
        "ab\xE2\x80\x8D"
        "cd",  // zero-width joiner
        "\xEF\xBB\xBF"
        "abc",  // a byte-order mark
        "\xE2\x80\xAE"
        "cba",  // right-to-left override
        "\xE2\x81\xA6"
        "abc\xE2\x81\xA9",  // an isolate
        "ab\xE2\x80\xA8"
        "cd",  // line separator
        "   ",
        "\xE3\x80\x80\xE3\x80\x80\xE3\x80\x80",  // ideographic spaces
        "\xE3\x85\xA4\xE3\x85\xA4\xE3\x85\xA4",  // Hangul fillers
        "<b>ab</b>",
        "a<color=red>",
    };
    for (const auto& name : refused) {
        SCOPED_TRACE(name);
        Answer<DisplayNameResult> a;
        m_backend->UpdateDisplayName(m_owner, name, a.Ok(), a.Err());
        Frame();
        EXPECT_FALSE(a.value);
        EXPECT_EQ(a.Code(), BackendErrorCode::InvalidParams);
    }
    EXPECT_EQ(m_backend->Store().FindByPlayerId(me)->displayName, "");
    // Ordinary spaces pass beside visible text, even at the ends: " x " counts as three units,
    // whereas three spaces alone were refused above.
    for (const std::string name : {"a b", "ギルド^A", "★勇者★", "ab\xF0\x9F\x98\x80", " x "}) {
        Answer<DisplayNameResult> a;
        m_backend->UpdateDisplayName(m_owner, name, a.Ok(), a.Err());
        Frame();
        EXPECT_TRUE(a.value) << name << ": " << (a.error ? a.error->message : "");
    }
}

// Gives the player four items that differ in uses and expiry, so a test can pick the instance
// whose limits it needs.
class InventoryTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        m_me = Login("ME").playerId;
        auto& store = m_backend->Store();
        // The last two values of a grant are the remaining uses and the expiry time; nullopt means
        // that uses are not counted or that the item does not expire. The ID kept is that of the
        // instance, which consuming asks for, not "JemPresent".
        m_gems =
            store.GrantItem(m_me, {"JemPresent", "", "お詫び", "メンテナンスのお詫びです", 25, std::nullopt})
                .value()
                .itemInstanceId;
        m_char = store.GrantItem(m_me, {"CharPresent", "", "キャラ", "", 1, START_MS + 3'600'000})
                     .value()
                     .itemInstanceId;
        store.GrantItem(m_me, {"JemOld", "", "old", "", 5, START_MS - 1}).value();  // already expired
        m_noUses = store.GrantItem(m_me, {"Badge", "", "badge", "", std::nullopt, std::nullopt})
                       .value()
                       .itemInstanceId;
    }

    InventoryResult Items() {
        Answer<InventoryResult> a;
        m_backend->GetInventory(m_owner, a.Ok(), a.Err());
        Frame();
        EXPECT_TRUE(a.value);
        return a.value.value_or(InventoryResult{});
    }
    Answer<ConsumeItemResult> Consume(const std::string& id, int count) {
        Answer<ConsumeItemResult> a;
        m_backend->ConsumeItem(m_owner, id, count, a.Ok(), a.Err());
        Frame();
        EXPECT_EQ(a.calls, 1);
        return a;
    }

    std::string m_me, m_gems, m_char, m_noUses;
};

TEST_F(InventoryTest, ListsUnexpiredItemsWithTheirFields) {
    const auto items = Items().items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].itemId, "JemPresent");
    EXPECT_EQ(items[0].itemInstanceId, m_gems);
    EXPECT_EQ(items[0].displayName, "お詫び");
    EXPECT_EQ(items[0].itemClass, "メンテナンスのお詫びです");
    EXPECT_EQ(items[0].remainingUses, 25);
    EXPECT_FALSE(items[0].expirationMs);
    EXPECT_EQ(items[1].expirationMs, START_MS + 3'600'000);
    EXPECT_FALSE(items[2].remainingUses);

    // The clock lands exactly on the expiry time and the item is already gone, so it lasts up to
    // but not including that millisecond.
    m_nowMs += 3'600'000;  // the character present runs out
    EXPECT_EQ(Items().items.size(), 2u);
}

// Uses come off one instance: 25 - 10 = 15, then 15 - 15 = 0. At zero the item leaves the list, so
// a further attempt finds no item, not one with too few uses.
TEST_F(InventoryTest, ConsumingUses) {
    auto part = Consume(m_gems, 10);
    ASSERT_TRUE(part.value);
    EXPECT_EQ(part.value->remainingUses, 15);
    auto rest = Consume(m_gems, 15);
    ASSERT_TRUE(rest.value);
    EXPECT_EQ(rest.value->remainingUses, 0);
    EXPECT_EQ(Items().items.size(), 2u) << "a used-up item is gone";
    EXPECT_EQ(Consume(m_gems, 1).Code(), BackendErrorCode::ItemNotFound) << "never twice";
}

TEST_F(InventoryTest, RefusedConsumptions) {
    const auto strangersItem =
        m_backend->Store().GrantItem(OtherPlayer("B"), {"JemPresent", "", "x", "", 5, std::nullopt}).value();
    struct Case {
        std::string id;
        int count;
        BackendErrorCode code;
    };
    // The character has one use and two are asked for. The badge has no use count, which means
    // nothing to consume, not unlimited uses. Another player's instance answers just like an ID
    // that does not exist.
    for (const auto& c : {Case{m_char, 2, BackendErrorCode::InsufficientUses},
                          Case{m_noUses, 1, BackendErrorCode::InsufficientUses},
                          Case{m_gems, 0, BackendErrorCode::InvalidParams},
                          Case{strangersItem.itemInstanceId, 1, BackendErrorCode::ItemNotFound},
                          Case{"NOPE", 1, BackendErrorCode::ItemNotFound}}) {
        EXPECT_EQ(Consume(c.id, c.count).Code(), c.code) << c.id;
    }
    m_nowMs += 3'600'000;
    EXPECT_EQ(Consume(m_char, 1).Code(), BackendErrorCode::ItemNotFound) << "expired";
    EXPECT_EQ(Items().items.at(0).remainingUses, 25) << "nothing was taken";
}

}  // namespace
}  // namespace dg::testing
