/*
 * Takes LocalBackend through file transfers and server functions, with the fixture's backend as
 * one device and further backends on the same database as others. An upload is three requests in a
 * fixed order: initiating gives an address, putting sends the bytes to it, and finalizing
 * completes the upload. A download first lists the files of an entity and then fetches the bytes
 * from the address in that listing. The function test registers a handler and calls it as a
 * logged-in player, to show what server code may do with another player's data.
 */
#include "platform/backend/LocalBackend.h"

#include <nlohmann/json.hpp>

#include "platform/backend/BackendTestFixture.h"

namespace dg::testing {
namespace {

const std::vector<std::string> SAVE = {"SaveFile.gsv"};

// Every test starts logged in as EXPORTER, with m_entity naming that account's own files. The
// helpers run a whole frame each, so their answers are complete when they return.
class FilesTest : public BackendTest {
protected:
    void SetUp() override {
        // The base makes m_backend, so it has to run before the login.
        BackendTest::SetUp();
        m_me = Login("EXPORTER");
        m_entity = {m_me.entityId, std::string(ENTITY_TYPE_PLAYER_ACCOUNT)};
    }

    // The backend is a parameter so that a second device can try the same upload. SAVE holds one
    // name, which is why callers read only the first entry of uploadDetails.
    Answer<InitiateUploadsResult> Initiate(LocalBackend& b, const EntityKey& entity) {
        Answer<InitiateUploadsResult> a;
        b.InitiateFileUploads(m_owner, entity, SAVE, a.Ok(), a.Err());
        Frame(b);
        EXPECT_EQ(a.calls, 1);
        return a;
    }
    DoneAnswer Put(const std::string& url, const std::vector<std::uint8_t>& bytes) {
        DoneAnswer a;
        m_backend->PutFileBytes(m_owner, url, bytes, a.Ok(), a.Err());
        Frame();
        return a;
    }
    DoneAnswer Finalize() {
        DoneAnswer a;
        m_backend->FinalizeFileUploads(m_owner, m_entity, SAVE, a.Ok(), a.Err());
        Frame();
        return a;
    }
    // ASSERT_* needs a function returning void, and a failure leaves only this helper. The calling
    // test carries on with the failure noted.
    void Upload(const std::vector<std::uint8_t>& bytes) {
        auto init = Initiate(*m_backend, m_entity);
        ASSERT_TRUE(init.value);
        ASSERT_TRUE(Put(init.value->uploadDetails.at(0).uploadUrl, bytes).done);
        ASSERT_TRUE(Finalize().done);
    }

    LoginResult m_me;
    EntityKey m_entity;
};

TEST_F(FilesTest, UploadOnOneDeviceDownloadOnAnother) {
    // The zero byte would end the data early if it were handled as a C string, and 0xFF is not
    // valid UTF-8, so the bytes come back equal only if they are kept as binary.
    const std::vector<std::uint8_t> save = {0x53, 0x51, 0x4C, 0x00, 0xFF, 0x10};
    Upload(save);

    // The importing device logs in to the same account and fetches the file.
    auto importer = MakeBackend();
    Login(*importer, "EXPORTER");
    Answer<FilesResult> files;
    importer->GetFiles(m_owner, m_entity, files.Ok(), files.Err());
    Frame(*importer);
    ASSERT_TRUE(files.value);
    ASSERT_EQ(files.value->files.count("SaveFile.gsv"), 1u);
    const auto& meta = files.value->files.at("SaveFile.gsv");
    EXPECT_EQ(meta.size, 6);
    Answer<FileBytesResult> bytes;
    importer->GetFileBytes(m_owner, meta.downloadUrl, bytes.Ok(), bytes.Err());
    Frame(*importer);
    ASSERT_TRUE(bytes.value);
    EXPECT_EQ(bytes.value->bytes, save);
}

TEST_F(FilesTest, ASecondUploadWhileOneIsOpenIsPendingUntilAborted) {
    // Kept for its address, which is tried again once the upload has been aborted.
    auto first = Initiate(*m_backend, m_entity);
    ASSERT_TRUE(first.value);
    EXPECT_EQ(Initiate(*m_backend, m_entity).Code(), BackendErrorCode::FileOperationPending);
    // Still pending for a later run of the game: the open upload is in the database.
    auto restarted = MakeBackend();
    Login(*restarted, "EXPORTER");
    EXPECT_EQ(Initiate(*restarted, m_entity).Code(), BackendErrorCode::FileOperationPending);

    DoneAnswer abort;
    // The abort names the entity and the file, not the address, so it needs nothing from the
    // answer that opened the upload.
    m_backend->AbortFileUploads(m_owner, m_entity, SAVE, abort.Ok(), abort.Err());
    Frame();
    ASSERT_TRUE(abort.done);
    // The address dies with the aborted upload. The next line then shows that the way is free for
    // a new one.
    EXPECT_EQ(Put(first.value->uploadDetails[0].uploadUrl, {1}).Code(), BackendErrorCode::UploadNotFound);
    EXPECT_TRUE(Initiate(*m_backend, m_entity).value);
}

TEST_F(FilesTest, RefusedTransfers) {
    auto init = Initiate(*m_backend, m_entity);
    ASSERT_TRUE(init.value);
    const std::string url = init.value->uploadDetails[0].uploadUrl;
    // This refusal does not end the upload: the same address still takes bytes further down.
    EXPECT_EQ(Finalize().Code(), BackendErrorCode::UploadNotFound) << "nothing put yet";
    EXPECT_EQ(Put("https://elsewhere.example/upload", {1}).Code(), BackendErrorCode::InvalidParams);
    // The limit itself is allowed. One byte more is refused and leaves the upload open, so the
    // next line can put exactly maxFileBytes to the same address.
    EXPECT_EQ(Put(url, std::vector<std::uint8_t>(m_backend->Settings().maxFileBytes + 1)).Code(),
              BackendErrorCode::FileTooLarge);
    EXPECT_TRUE(Put(url, std::vector<std::uint8_t>(m_backend->Settings().maxFileBytes)).done);

    // Another account's files, or a made-up type, are out of reach.
    const std::string strangerEntity = [&] {
        // The stranger logs in on a separate backend, so m_backend keeps the EXPORTER session that
        // the following checks depend on.
        auto other = MakeBackend();
        return Login(*other, "STRANGER").entityId;
    }();
    EXPECT_EQ(Initiate(*m_backend, {strangerEntity, std::string(ENTITY_TYPE_PLAYER_ACCOUNT)}).Code(),
              BackendErrorCode::PermissionDenied);
    Answer<FilesResult> files;
    m_backend->GetFiles(m_owner, {strangerEntity, std::string(ENTITY_TYPE_PLAYER_ACCOUNT)}, files.Ok(),
                        files.Err());
    Answer<FilesResult> typed;
    // The entity is the player's own here and only the type is wrong, so the answer is
    // InvalidParams. With the right type and a foreign entity it is PermissionDenied.
    m_backend->GetFiles(m_owner, {m_me.entityId, "group"}, typed.Ok(), typed.Err());
    Answer<FileBytesResult> forged;
    // The address has the form of a local one, but its token comes from no listing, so there is no
    // file behind it.
    m_backend->GetFileBytes(m_owner, "local-backend://download/0000", forged.Ok(), forged.Err());
    Frame();
    EXPECT_EQ(files.Code(), BackendErrorCode::PermissionDenied);
    EXPECT_EQ(typed.Code(), BackendErrorCode::InvalidParams);
    EXPECT_EQ(forged.Code(), BackendErrorCode::FileNotFound);
}

TEST_F(FilesTest, ANewUploadReplacesTheFile) {
    // The first file is longer than the second, so bytes left over from it would show in the
    // comparison below.
    Upload({1, 2, 3});
    Answer<FilesResult> earlier;
    // This listing is kept for its address. The one made after the second upload takes its place,
    // so the order of the two GetFiles calls matters.
    m_backend->GetFiles(m_owner, m_entity, earlier.Ok(), earlier.Err());
    Frame();
    ASSERT_TRUE(earlier.value);
    Upload({9});
    Answer<FilesResult> files;
    m_backend->GetFiles(m_owner, m_entity, files.Ok(), files.Err());
    Frame();
    ASSERT_TRUE(files.value);
    ASSERT_EQ(files.value->files.size(), 1u);
    Answer<FileBytesResult> bytes;
    m_backend->GetFileBytes(m_owner, files.value->files.begin()->second.downloadUrl, bytes.Ok(), bytes.Err());
    Frame();
    ASSERT_TRUE(bytes.value);
    EXPECT_EQ(bytes.value->bytes, std::vector<std::uint8_t>{9});

    Answer<FileBytesResult> stale;  // a later listing retires the addresses handed out before
    m_backend->GetFileBytes(m_owner, earlier.value->files.begin()->second.downloadUrl, stale.Ok(),
                            stale.Err());
    Frame();
    EXPECT_EQ(stale.Code(), BackendErrorCode::FileNotFound);
}

using FunctionTest = BackendTest;

TEST_F(FunctionTest, ServerFunctionsRunWithPrivilegesClientsLack) {
    // The target is made on another device and never logs in on m_backend, so the handler below
    // works on an account that is not the caller's.
    const auto target = OtherPlayer("TARGET");
    ASSERT_TRUE(m_backend->Store().WriteUserData(target, {{"KeyPassword", "12345678"}},
                                                 UserDataPermission::Private, START_MS));
    // With the target's id and "12345678" the handler finds the stored KeyPassword equal, writes
    // KeyImportNum to the target and answers match = true with the caller's id. Both reading and
    // writing touch data marked Private that belongs to someone else.
    m_backend->RegisterFunction("Probe", [](ServerFunctionContext& ctx, const nlohmann::json& arg) {
        const std::string id = arg.at("PlayerId").get<std::string>();
        auto data = ctx.ReadUserData(id);
        if (!data) {
            return BackendOutcome<nlohmann::json>::Failure(BackendErrorCode::PlayerNotInGame,
                                                           "no such player");
        }
        ctx.WriteUserData(id, {{"KeyImportNum", "1"}}, UserDataPermission::Private);
        // A list of pairs that each begin with a string becomes a JSON object, so the answer can
        // be read by the keys match and caller.
        return BackendOutcome<nlohmann::json>::Success(
            {{"match", data->at("KeyPassword").value == arg.at("Password").get<std::string>()},
             {"caller", ctx.CallerPlayerId()}});
    });
    const auto me = Login("CALLER").playerId;

    Answer<nlohmann::json> ok;
    m_backend->ExecuteFunction(m_owner, "Probe", {{"PlayerId", target}, {"Password", "12345678"}}, ok.Ok(),
                               ok.Err());
    Answer<nlohmann::json> malformed;  // a handler that trips over its argument fails that call only
    // An array has no keys, so arg.at("PlayerId") throws inside the handler. The backend turns
    // that into FunctionFailed, and the calls before and after it are answered as usual.
    m_backend->ExecuteFunction(m_owner, "Probe", nlohmann::json::array(), malformed.Ok(), malformed.Err());
    Answer<nlohmann::json> unknown;
    m_backend->ExecuteFunction(m_owner, "NoSuchFunction", {}, unknown.Ok(), unknown.Err());
    Frame();
    ASSERT_TRUE(ok.value);
    EXPECT_TRUE(ok.value->at("match").get<bool>());
    EXPECT_EQ(ok.value->at("caller").get<std::string>(), me);
    // Looked up in the store, so the check rests on what was written and not on what a client may
    // read.
    EXPECT_EQ(m_backend->Store().UserData(target)->at("KeyImportNum").value, "1");
    EXPECT_EQ(malformed.Code(), BackendErrorCode::FunctionFailed);
    EXPECT_EQ(unknown.Code(), BackendErrorCode::FunctionNotFound);
}

}  // namespace
}  // namespace dg::testing
