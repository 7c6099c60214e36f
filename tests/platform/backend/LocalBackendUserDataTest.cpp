/*
 * Checks what a client may read, write and remove in the per-player key-value data, and how title
 * data is served. Setup leaves two accounts in one database: another player, written through a
 * backend of its own, and ME, logged in on m_backend. Client requests go through a frame before
 * their answer is read, while operator keys are planted straight in the store, since the client
 * call refuses them. After refused writes the tests look in the store, which also shows keys that
 * the client view hides.
 */
#include "platform/backend/LocalBackend.h"

#include "platform/backend/BackendTestFixture.h"

namespace dg::testing {
namespace {

class UserDataTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // Another player with a public, a private and operator-set keys.
        auto other = MakeBackend();
        m_other = Login(*other, "OTHER").playerId;
        DoneAnswer pub;
        // An update has one permission for all its keys, so a public and a private key need two
        // requests; a single frame answers both.
        other->UpdateUserData(m_owner, {{"ProfRank", "12"}}, UserDataPermission::Public, pub.Ok(), pub.Err());
        DoneAnswer priv;
        other->UpdateUserData(m_owner, {{"Secret", "x"}}, UserDataPermission::Private, priv.Ok(), priv.Err());
        Frame(*other);
        ASSERT_TRUE(pub.done && priv.done);
        auto& store = m_backend->Store();
        // These operator keys are stored as public, so when another player still cannot see them,
        // the key is the reason and not the permission.
        ASSERT_TRUE(store.WriteUserData(m_other, {{"Pena", "true"}, {"KeyHardId", "ab12"}},
                                        UserDataPermission::Public, START_MS));
        m_me = Login("ME").playerId;
    }

    // No player means the caller's own data, and an empty key list means every key the caller may
    // read.
    UserDataResult Read(const std::optional<std::string>& player, std::vector<std::string> keys = {}) {
        Answer<UserDataResult> a;
        m_backend->GetUserData(m_owner, player, keys, a.Ok(), a.Err());
        Frame();
        EXPECT_EQ(a.calls, 1);
        EXPECT_TRUE(a.value) << (a.error ? a.error->message : "");
        return a.value.value_or(UserDataResult{});
    }

    DoneAnswer Update(std::map<std::string, std::string> data,
                      UserDataPermission permission = UserDataPermission::Private) {
        DoneAnswer a;
        m_backend->UpdateUserData(m_owner, data, permission, a.Ok(), a.Err());
        Frame();
        EXPECT_EQ(a.calls, 1);
        return a;
    }

    std::string m_other;
    std::string m_me;
};

// Four keys are stored for the other player: one is private and two belong to the operator, which
// leaves ProfRank.
TEST_F(UserDataTest, AnotherPlayersDataShowsOnlyPublicNonOperatorKeys) {
    const auto seen = Read(m_other);
    ASSERT_EQ(seen.data.size(), 1u);
    EXPECT_EQ(seen.data.at("ProfRank").value, "12");
    EXPECT_EQ(seen.data.at("ProfRank").permission, UserDataPermission::Public);

    // Asking by name does not get round it.
    EXPECT_TRUE(Read(m_other, {"Secret", "Pena", "KeyHardId"}).data.empty());
}

TEST_F(UserDataTest, OwnDataShowsPrivateKeysAndOperatorKeysButNotTransferRecords) {
    ASSERT_TRUE(m_backend->Store().WriteUserData(
        m_me, {{"Hoten", "30"}, {"Pena", "false"}, {"KeyPassword", "12345678"}, {"KeyCustumID", "ME"}},
        UserDataPermission::Private, START_MS));
    ASSERT_TRUE(Update({{"MugenKanri", "[]"}}).done);
    const auto own = Read(std::nullopt);
    EXPECT_EQ(own.data.count("Hoten"), 1u);
    EXPECT_EQ(own.data.count("Pena"), 1u);
    EXPECT_EQ(own.data.count("MugenKanri"), 1u);
    EXPECT_EQ(own.data.count("KeyPassword"), 0u);
    EXPECT_EQ(own.data.count("KeyCustumID"), 0u);
    // Everything stored for ME here is private, so treating the own ID as a stranger's would give
    // 0 keys in place of 3.
    EXPECT_EQ(Read(m_me).data.size(), own.data.size()) << "the own id reads as own data";
}

TEST_F(UserDataTest, UnknownAndMalformedPlayerIds) {
    struct Case {
        std::string id;
        BackendErrorCode code;
    };
    for (const auto& c : {Case{"0123456789ABCDEF", BackendErrorCode::PlayerNotInGame},
                          Case{"not-an-id", BackendErrorCode::InvalidParams}}) {
        Answer<UserDataResult> a;
        m_backend->GetUserData(m_owner, c.id, {}, a.Ok(), a.Err());
        Frame();
        EXPECT_EQ(a.Code(), c.code) << c.id;
    }
}

TEST_F(UserDataTest, ClientsCannotWriteOperatorKeys) {
    // The keys come from the settings, so an operator key added there is covered without a change
    // here.
    for (const auto& [key, rule] : m_backend->Settings().operatorKeys) {
        SCOPED_TRACE(key);
        for (auto permission : {UserDataPermission::Private, UserDataPermission::Public}) {
            // Mixed with an ordinary key: the whole update is refused.
            auto a = Update({{key, "1"}, {"ProfRank", "99"}}, permission);
            EXPECT_EQ(a.Code(), BackendErrorCode::PermissionDenied);
        }
    }
    // Read from the store, because the client view leaves out some operator keys and could hide
    // one that was written.
    auto own = m_backend->Store().UserData(m_me);
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->empty()) << "nothing of a refused update was written";
}

// A key that a case-folding reader, a trimming one or a C string would take for an operator key is not
// written either; keys are plain ASCII names.
TEST_F(UserDataTest, LookAlikeKeysAreRefused) {
    // The two codes separate two checks: a key that differs from an operator key only in case
    // counts as that key and is denied, while one with characters outside the allowed set is
    // malformed. The explicit length of 5 keeps the zero byte in the string.
    const struct {
        std::string key;
        BackendErrorCode code;
    } cases[] = {
        {"pena", BackendErrorCode::PermissionDenied},
        {"PENA", BackendErrorCode::PermissionDenied},
        {"keyhardid", BackendErrorCode::PermissionDenied},
        {std::string("Pena\0", 5), BackendErrorCode::InvalidParams},
        {"Pena ", BackendErrorCode::InvalidParams},
        {"\xEF\xBC\xB0\xEF\xBD\x85\xEF\xBD\x8E\xEF\xBD\x81", BackendErrorCode::InvalidParams},  // fullwidth
        {"Pe\xE2\x80\x8Bna", BackendErrorCode::InvalidParams},  // a zero-width space inside
        {"Prof\nRank", BackendErrorCode::InvalidParams},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Update({{c.key, "false"}}).Code(), c.code);
    }
    // Hyphen, underscore, dot and digits are allowed in a key besides letters.
    EXPECT_TRUE(Update({{"Prof-Rank_2.v", "1"}}).done);
    auto own = m_backend->Store().UserData(m_me);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->size(), 1u) << "only the plain key was written";
}

// One update carries at most so many keys and so many bytes, both settings; a refused one writes
// nothing at all.
TEST_F(UserDataTest, AnUpdateIsLimitedInKeysAndTotalSize) {
    std::map<std::string, std::string> eleven;
    for (int i = 0; i < 11; ++i) {
        eleven["K" + std::to_string(i)] = "v";
    }
    // Three keys are within the key limit, and the values are acceptable one by one, as the run
    // with raised limits shows. Only their total of about 30000 bytes can cause the refusal.
    const std::map<std::string, std::string> heavy = {
        {"A", std::string(10000, 'x')}, {"B", std::string(10000, 'x')}, {"C", std::string(10000, 'x')}};
    EXPECT_EQ(Update(eleven).Code(), BackendErrorCode::InvalidParams);
    EXPECT_EQ(Update(heavy).Code(), BackendErrorCode::ValueTooLong);
    EXPECT_TRUE(m_backend->Store().UserData(m_me)->empty());
    eleven.erase("K10");
    EXPECT_TRUE(Update(eleven).done) << "ten keys";

    LocalBackendSettings settings;
    settings.maxUpdateKeys = 20;
    settings.maxUpdateBytes = 40000;
    // The replacement backend has no player logged in yet, so ME logs in again. With room for 20
    // keys and 40000 bytes, both updates refused above must now pass.
    m_backend = MakeBackend(settings);
    Login("ME");
    eleven["K10"] = "v";
    EXPECT_TRUE(Update(eleven).done);
    EXPECT_TRUE(Update(heavy).done);
}

TEST_F(UserDataTest, RemovingKeys) {
    ASSERT_TRUE(m_backend->Store().WriteUserData(m_me, {{"Hoten", "30"}, {"Pena", "false"}},
                                                 UserDataPermission::Private, START_MS));
    ASSERT_TRUE(Update({{"ProfMes", "hi"}}).done);

    DoneAnswer pena;
    m_backend->RemoveUserData(m_owner, {"Pena"}, pena.Ok(), pena.Err());
    DoneAnswer grant;  // a grant is collected only by the redemption function
    m_backend->RemoveUserData(m_owner, {"Hoten", "ProfMes"}, grant.Ok(), grant.Err());
    DoneAnswer own;
    // NeverSet does not exist, and asking to remove it must not make the request fail.
    m_backend->RemoveUserData(m_owner, {"ProfMes", "NeverSet"}, own.Ok(), own.Err());
    Frame();
    EXPECT_EQ(pena.Code(), BackendErrorCode::PermissionDenied);
    EXPECT_EQ(grant.Code(), BackendErrorCode::PermissionDenied);
    EXPECT_TRUE(own.done);
    auto data = m_backend->Store().UserData(m_me);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->size(), 2u);
    EXPECT_EQ(data->count("Pena"), 1u) << "a client cannot lift its own penalty";
    EXPECT_EQ(data->count("Hoten"), 1u);
}

TEST_F(UserDataTest, ValueLimits) {
    const std::string fifty(50, 'a');
    std::string fiftyJapanese;
    for (int i = 0; i < 50; ++i) {
        fiftyJapanese += "あ";
    }
    struct Case {
        std::string key;
        std::string value;
        bool ok;
        BackendErrorCode code;
    };
    // The limit depends on the key: 50 UTF-16 units for ProfMes, 10000 for MugenKanri. Fifty kana
    // are 150 bytes and fit, while 49 letters and an emoji make 49 + 2 = 51 units and do not,
    // although they are 50 code points.
    const Case cases[] = {
        {"ProfMes", fifty, true, {}},
        {"ProfMes", fiftyJapanese, true, {}},  // counted in UTF-16 units, not bytes
        {"ProfMes", fifty + "a", false, BackendErrorCode::ValueTooLong},
        {"ProfMes", std::string(49, 'a') + "\xF0\x9F\x98\x80", false,
         BackendErrorCode::ValueTooLong},                                     // pair = 2
        {"ProfMes", "\xED\xA0\xBD", false, BackendErrorCode::InvalidParams},  // a lone surrogate
        {"MugenKanri", std::string(10000, 'x'), true, {}},
        {"MugenKanri", std::string(10001, 'x'), false, BackendErrorCode::ValueTooLong},
        {"", "x", false, BackendErrorCode::InvalidParams},
    };
    for (const auto& c : cases) {
        // The trace shows the size in place of the value, which can be 10001 characters long.
        SCOPED_TRACE(c.key + " " + std::to_string(c.value.size()));
        auto a = Update({{c.key, c.value}}, UserDataPermission::Public);
        EXPECT_EQ(a.done, c.ok);
        if (!c.ok) {
            EXPECT_EQ(a.Code(), c.code);
        }
    }
}

TEST_F(UserDataTest, TitleDataIsSeededFromTheDefaultsFile) {
    Answer<TitleDataResult> all;
    // An empty key list asks for all title data.
    m_backend->GetTitleData(m_owner, {}, all.Ok(), all.Err());
    Answer<TitleDataResult> some;
    m_backend->GetTitleData(m_owner, {"RankVer", "NoSuchKey"}, some.Ok(), some.Err());
    Frame();
    ASSERT_TRUE(all.value && some.value);
    for (const char* key :
         {"HikitugiMente", "AndroidVersion", "RankMente", "RankVer", "GatyaMaster", "SPGatya"}) {
        EXPECT_EQ(all.value->data.count(key), 1u) << key;
    }
    EXPECT_EQ(all.value->data.at("GatyaMaster").front(), '[');
    // A key that does not exist is left out of the answer and raises no error, so of the two asked
    // for only RankVer comes back.
    EXPECT_EQ(some.value->data.size(), 1u);
}

}  // namespace
}  // namespace dg::testing
