/*
 * Checks how an account moves from one device to another by means of a password. The exporter sets
 * the password on m_backend; the importer sends the exporter's player ID and that password on
 * m_importer, and an accepted check returns a ticket, plus a download when a save is stored.
 * Confirming with the ticket binds the exporter's account to a new login identifier and retires
 * the old one, so the steps depend on that order. Both sides follow m_nowMs, which the tests move
 * to reach the time limits of lock, password and ticket.
 */
#include "platform/backend/SaveTransferFunctions.h"

#include <nlohmann/json.hpp>
#include <set>

#include "platform/backend/BackendTestFixture.h"

namespace dg::testing {
namespace {

using Json = nlohmann::json;

constexpr std::int64_t HOUR_MS = 3600LL * 1000;
// Has the form an export demands, exactly eight digits; seven, nine or a letter among them are
// refused.
constexpr const char* PASSWORD = "12345678";
// Has the form a confirmation demands: 32 characters, with no capitals.
const std::string TOKEN(32, 'a');

// The exporting device on m_backend, the importing one on m_importer, one database.
class SaveTransferFunctionsTest : public BackendTest {
protected:
    static LocalBackendSettings Fast() {
        LocalBackendSettings s;
        s.transfer.hashOpsLimit = 1;  // the least libsodium allows: tests need no slow hash
        s.transfer.hashMemLimit = 8192;
        return s;
    }

    void SetUp() override {
        BackendTest::SetUp();
        // Replaces the backend made by the base fixture, so that the exporter hashes at the low
        // cost too. The login has to follow, because it belongs to the backend object it is made
        // on.
        m_backend = MakeBackend(Fast());
        m_exporter = Login("EXPORTER");
        m_importer = MakeBackend(Fast());
        m_me = Login(*m_importer, "IMPORTER");
    }

    Answer<Json> Call(LocalBackend& b, std::string_view function, const Json& argument) {
        Answer<Json> a;
        b.ExecuteFunction(m_owner, std::string(function), argument, a.Ok(), a.Err());
        Frame(b);
        EXPECT_EQ(a.calls, 1);
        return a;
    }
    // An upload takes three steps: the first answer supplies the URL, so a frame must run before
    // the bytes can be sent; the bytes and the finalizing request then share one frame. The
    // function returns void because fatal checks need that, and such a check leaves only this
    // helper, not the calling test.
    void Upload(const std::vector<std::uint8_t>& bytes) {
        const EntityKey entity{m_exporter.entityId, std::string(ENTITY_TYPE_PLAYER_ACCOUNT)};
        Answer<InitiateUploadsResult> init;
        m_backend->InitiateFileUploads(m_owner, entity, {"SaveFile.gsv"}, init.Ok(), init.Err());
        Frame();
        ASSERT_TRUE(init.value);
        DoneAnswer put, done;
        m_backend->PutFileBytes(m_owner, init.value->uploadDetails.at(0).uploadUrl, bytes, put.Ok(),
                                put.Err());
        m_backend->FinalizeFileUploads(m_owner, entity, {"SaveFile.gsv"}, done.Ok(), done.Err());
        Frame();
        ASSERT_TRUE(put.done && done.done);
    }
    Answer<Json> Export(const std::string& password = PASSWORD) {
        return Call(*m_backend, SaveTransferFunctions::SET_IMPORT_PASSWORD, Json{{"password", password}});
    }
    // An empty player ID stands for the exporter here, so a test that wants to send a truly empty
    // ID has to use Call directly.
    Answer<Json> Check(const std::string& password, const std::string& playerId = {}) {
        return Call(
            *m_importer, SaveTransferFunctions::CHECK_IMPORT_PASSWORD,
            Json{{"playerId", playerId.empty() ? m_exporter.playerId : playerId}, {"password", password}});
    }
    // A wrong password is a normal answer with an outcome, not an error. The result "error"
    // therefore means that the call itself failed, and "?" that the answer had no outcome.
    std::string Outcome(const std::string& password, const std::string& playerId = {}) {
        auto a = Check(password, playerId);
        return a.value ? a.value->value("outcome", "?") : "error";
    }
    Answer<Json> Confirm(const std::string& ticket, const std::string& loginId,
                         const std::string& token = TOKEN) {
        return Call(*m_importer, SaveTransferFunctions::CONFIRM_IMPORT,
                    Json{{"playerId", m_exporter.playerId},
                         {"ticket", ticket},
                         {"loginId", loginId},
                         {"deviceToken", token}});
    }
    // Runs a new password check on every call, so the password must still be valid and not locked
    // when it is used.
    std::string Ticket() {
        auto a = Check(PASSWORD);
        EXPECT_TRUE(a.value && a.value->value("outcome", "") == "accepted");
        return a.value ? a.value->value("ticket", "") : "";
    }
    // Writes past the client interface, which would refuse these keys.
    void Operator(const std::map<std::string, std::string>& data,
                  UserDataPermission permission = UserDataPermission::Private) {
        ASSERT_TRUE(m_backend->Store().WriteUserData(m_exporter.playerId, data, permission, START_MS));
    }
    std::optional<std::string> Kept(const std::string& key) {
        return m_backend->Store().UserValue(m_exporter.playerId, key);
    }
    // Why a login on a fresh device fails; nothing when it logs in.
    std::optional<BackendErrorCode> LoginCode(const std::string& customId, bool create = false) {
        // A new backend for every attempt stands for a device that has no session, while the
        // accounts come from the same database.
        auto device = MakeBackend(Fast());
        Answer<LoginResult> a;
        device->LoginWithCustomId(m_owner, customId, create, a.Ok(), a.Err());
        Frame(*device);
        if (a.value) {
            return std::nullopt;
        }
        return a.Code();
    }

    std::unique_ptr<LocalBackend> m_importer;
    LoginResult m_exporter;
    LoginResult m_me;
};

TEST_F(SaveTransferFunctionsTest, ThePasswordIsKeptOnlyAsAHashNoClientReadsOrWrites) {
    ASSERT_TRUE(Export().value);
    const auto kept = Kept("KeyPassword");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->find(PASSWORD), std::string::npos) << *kept;
    // The stored text must carry the argon2id marker, so a password that was merely encoded or
    // hashed another way would fail here.
    EXPECT_NE(kept->find("$argon2id$"), std::string::npos) << *kept;
    for (const char* legacy : {"KeyID", "KeyCustumID"}) {
        EXPECT_FALSE(Kept(legacy)) << legacy << " is never written";
    }

    // Not the owner, not anyone else, and no one may write it.
    Answer<UserDataResult> own, other;
    m_backend->GetUserData(m_owner, std::nullopt, {}, own.Ok(), own.Err());
    m_importer->GetUserData(m_owner, m_exporter.playerId, {}, other.Ok(), other.Err());
    Frame();
    ASSERT_TRUE(own.value && other.value);
    EXPECT_EQ(own.value->data.count("KeyPassword"), 0u);
    EXPECT_EQ(other.value->data.count("KeyPassword"), 0u);
    for (const char* key : {"KeyPassword", "KeyImportNum", "KeyHardId"}) {
        DoneAnswer write;
        m_backend->UpdateUserData(m_owner, {{key, "0"}}, UserDataPermission::Private, write.Ok(),
                                  write.Err());
        Frame();
        EXPECT_EQ(write.Code(), BackendErrorCode::PermissionDenied) << key;
    }

    for (const char* bad : {"1234567", "123456789", "1234567a", ""}) {
        EXPECT_EQ(Export(bad).Code(), BackendErrorCode::InvalidParams) << bad;
    }
}

TEST_F(SaveTransferFunctionsTest, TheCheckDecidesInItsOrderAndNeverAnswersALoginIdentifier) {
    Upload({1, 2, 3});
    EXPECT_EQ(Outcome(PASSWORD), "wrong") << "an account that never exported";
    ASSERT_TRUE(Export().value);

    struct Case {
        const char* what;
        const char* playerId;   // empty: the exporter
        const char* importNum;  // nullptr: none stored
        const char* password;
        const char* outcome;
    };
    // The import count is looked at before the password: with 11 imports even a wrong password
    // answers "limit". Ten is still accepted, so the limit starts above ten. A password that is
    // too short counts as wrong here, whereas an export refuses it as a bad parameter.
    for (const Case c : {
             Case{"unknown id", "0123456789ABCDEF", nullptr, PASSWORD, "notFound"},
             Case{"wrong password", "", nullptr, "87654321", "wrong"},
             Case{"a password cut short", "", nullptr, "1234567", "wrong"},
             Case{"10 imports", "", "10", PASSWORD, "accepted"},
             Case{"11 imports", "", "11", PASSWORD, "limit"},
             Case{"11 imports, wrong password", "", "11", "87654321", "limit"},
         }) {
        if (c.importNum) {
            Operator({{"KeyImportNum", c.importNum}});
        }
        EXPECT_EQ(Outcome(c.password, c.playerId), c.outcome) << c.what;
        // Clears the count so that the next case starts without one. The last removal is also why
        // the accepted answer further down reports 0 imports.
        ASSERT_TRUE(m_backend->Store().RemoveUserData(m_exporter.playerId, {"KeyImportNum"}));
    }
    // A typed empty ID is sent as it is: no account has it.
    auto empty = Call(*m_importer, SaveTransferFunctions::CHECK_IMPORT_PASSWORD,
                      Json{{"playerId", ""}, {"password", PASSWORD}});
    ASSERT_TRUE(empty.value);
    EXPECT_EQ(empty.value->value("outcome", ""), "notFound");

    auto accepted = Check(PASSWORD);
    ASSERT_TRUE(accepted.value);
    std::set<std::string> keys;
    // Gathers the field names for an exact comparison, so any additional field in the answer, such
    // as a login identifier, fails the test.
    for (const auto& [key, value] : accepted.value->items()) {
        keys.insert(key);
    }
    EXPECT_EQ(keys, (std::set<std::string>{"outcome", "ticket", "importNum", "download"}));
    EXPECT_EQ(accepted.value->at("importNum"), 0);

    // The grant lets the importer, logged in as itself, fetch the exporter's file.
    Answer<FileBytesResult> file;
    m_importer->GetFileBytes(m_owner, accepted.value->at("download").get<std::string>(), file.Ok(),
                             file.Err());
    Frame(*m_importer);
    ASSERT_TRUE(file.value);
    EXPECT_EQ(file.value->bytes, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(SaveTransferFunctionsTest, AnAccountWithoutAStoredSaveIsAcceptedWithoutADownload) {
    ASSERT_TRUE(Export().value);
    auto accepted = Check(PASSWORD);
    ASSERT_TRUE(accepted.value);
    EXPECT_EQ(accepted.value->value("outcome", ""), "accepted");
    // Without a save the field is missing altogether, so a reader must test for it before use.
    EXPECT_FALSE(accepted.value->contains("download"));
}

TEST_F(SaveTransferFunctionsTest, FiveWrongGuessesInAnHourLockThePasswordUntilTheHourIsOver) {
    ASSERT_TRUE(Export().value);
    // The guesses fall at minutes 1 to 5, so the hour begins at START_MS + 60000 and the fifth
    // guess closes the lock.
    for (int i = 0; i < 5; ++i) {
        m_nowMs += 60'000;
        EXPECT_EQ(Outcome("00000000"), "wrong") << i;
    }
    EXPECT_EQ(Outcome(PASSWORD), "wrong") << "the right password, answered unchecked";
    m_nowMs = START_MS + HOUR_MS - 1;
    EXPECT_EQ(Outcome(PASSWORD), "wrong") << "the hour counts from the first wrong guess";
    // Exactly one hour after the first guess. Had the hour counted from the fifth guess, the lock
    // would hold for four more minutes. The wrong guess that follows is the first of a new hour,
    // so the right password is accepted after it.
    m_nowMs = START_MS + HOUR_MS + 60'000;
    EXPECT_EQ(Outcome("00000000"), "wrong") << "a new hour begins";
    EXPECT_EQ(Outcome(PASSWORD), "accepted");
}

TEST_F(SaveTransferFunctionsTest, APasswordExpiresAfterSevenDaysAndANewExportReplacesIt) {
    ASSERT_TRUE(Export().value);
    // One millisecond short of seven days the password still works, and at exactly seven days it
    // does not. The accepted check in between does not prolong it.
    m_nowMs += 7 * 24 * HOUR_MS - 1;
    EXPECT_EQ(Outcome(PASSWORD), "accepted");
    m_nowMs += 1;
    EXPECT_EQ(Outcome(PASSWORD), "wrong");

    ASSERT_TRUE(Export("11112222").value);
    EXPECT_EQ(Outcome(PASSWORD), "wrong") << "the first password no longer imports";
    EXPECT_EQ(Outcome("11112222"), "accepted");
}

TEST_F(SaveTransferFunctionsTest, OnlyWhatTheServerWroteIsAPassword) {
    // Copies in the clear, as old clients kept them: with private or public permission alike.
    for (auto permission : {UserDataPermission::Public, UserDataPermission::Private}) {
        // A plain password in the place of the record must not match, even when the text is
        // identical to the one typed.
        Operator({{"KeyPassword", PASSWORD}, {"KeyID", m_exporter.entityId}, {"KeyCustumID", "EXPORTER"}},
                 permission);
        EXPECT_EQ(Outcome(PASSWORD), "wrong");
    }
    ASSERT_TRUE(Export().value);
    const std::string record = *Kept("KeyPassword");
    // Puts back the very record the server wrote and changes nothing but its permission, so the
    // refusal can only come from that.
    Operator({{"KeyPassword", record}}, UserDataPermission::Public);
    EXPECT_EQ(Outcome(PASSWORD), "wrong") << "a record readable by others is no record";
}

TEST_F(SaveTransferFunctionsTest, AConfirmationMovesTheAccountToTheNewIdentifierOnce) {
    Upload({9});
    ASSERT_TRUE(Export().value);
    Operator({{"KeyImportNum", "3"}});
    const std::string ticket = Ticket();

    auto done = Confirm(ticket, "NEWLOGINID000001");
    // The error is read only when the check fails, since the streamed message is not evaluated on
    // success.
    ASSERT_TRUE(done.value) << done.error->message;
    // The stored count was 3, and the confirmation raises it by one.
    EXPECT_EQ(done.value->at("importNum"), 4);
    EXPECT_EQ(m_backend->Store().FindByCustomId("NEWLOGINID000001")->playerId, m_exporter.playerId);
    EXPECT_EQ(LoginCode("EXPORTER"), BackendErrorCode::LoginRetired);
    EXPECT_EQ(LoginCode("EXPORTER", /*create=*/true), BackendErrorCode::LoginRetired)
        << "a retired identifier makes no new account either";
    EXPECT_EQ(LoginCode("NEWLOGINID000001"), std::nullopt) << "logs in";
    EXPECT_EQ(Kept("KeyHardId"), TOKEN);
    EXPECT_EQ(Kept("KeyImportNum"), "4");
    EXPECT_EQ(Outcome(PASSWORD), "wrong") << "the password is used up";

    // The lost answer asked again: the same answer, nothing raised twice.
    auto again = Confirm(ticket, "NEWLOGINID000001");
    ASSERT_TRUE(again.value);
    EXPECT_EQ(again.value->at("importNum"), 4);
    EXPECT_EQ(Kept("KeyImportNum"), "4");
    // Repeating works only with the same login identifier and device token. A used ticket with
    // either one changed is answered as if there were nothing to redeem, and the second identifier
    // gets no account.
    EXPECT_EQ(Confirm(ticket, "NEWLOGINID000002").Code(), BackendErrorCode::NothingToRedeem);
    EXPECT_EQ(Confirm(ticket, "NEWLOGINID000001", std::string(32, 'b')).Code(),
              BackendErrorCode::NothingToRedeem);
    EXPECT_FALSE(m_backend->Store().FindByCustomId("NEWLOGINID000002"));
}

TEST_F(SaveTransferFunctionsTest, AConfirmationWithoutItsTicketChangesNothing) {
    ASSERT_TRUE(Export().value);
    const std::string ticket = Ticket();
    struct Case {
        const char* what;
        std::string ticket;
        std::string loginId;
        std::string token;
        BackendErrorCode code;
    };
    // Apart from the unknown ticket, the cases use a genuine one and spoil a single other value.
    // After each refusal the old identifier must still log in, and neither the device token nor
    // the import count may have been stored.
    for (const Case& c : {
             Case{"unknown ticket", std::string(64, 'F'), "NEWLOGINID000001", TOKEN,
                  BackendErrorCode::NothingToRedeem},
             Case{"short device token", ticket, "NEWLOGINID000001", "abc", BackendErrorCode::InvalidParams},
             Case{"device token with capitals", ticket, "NEWLOGINID000001", std::string(32, 'A'),
                  BackendErrorCode::InvalidParams},
             Case{"empty login identifier", ticket, "", TOKEN, BackendErrorCode::InvalidParams},
             Case{"another account's identifier", ticket, "IMPORTER", TOKEN, BackendErrorCode::InvalidParams},
         }) {
        EXPECT_EQ(Confirm(c.ticket, c.loginId, c.token).Code(), c.code) << c.what;
        EXPECT_EQ(LoginCode("EXPORTER"), std::nullopt) << c.what << ": still logs in";
        EXPECT_FALSE(Kept("KeyHardId")) << c.what;
        EXPECT_FALSE(Kept("KeyImportNum")) << c.what;
    }
    // The identifier that was already taken must still lead to the importer's own account.
    EXPECT_EQ(m_backend->Store().FindByCustomId("IMPORTER")->playerId, m_me.playerId);

    // A ticket is dead exactly one hour after it was issued, while the password lasts for days and
    // can still obtain another.
    m_nowMs += HOUR_MS;
    EXPECT_EQ(Confirm(ticket, "NEWLOGINID000001").Code(), BackendErrorCode::NothingToRedeem) << "expired";
    const std::string fresh = Ticket();
    EXPECT_EQ(Confirm(ticket, "NEWLOGINID000001").Code(), BackendErrorCode::NothingToRedeem)
        << "a later check replaces the ticket";
    // The refused confirmations did not use up the password, so a ticket obtained with it
    // afterwards completes the move.
    EXPECT_TRUE(Confirm(fresh, "NEWLOGINID000001").value);
}

}  // namespace
}  // namespace dg::testing
