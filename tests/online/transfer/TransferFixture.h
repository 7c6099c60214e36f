#pragma once

// The title scene with the online services' parts, on a device ("B") with an account and a save of
// its own, and a second device ("A") on the same backend that exports its save.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "hub/title/TitleFixture.h"
#include "online/repair/MasterDataReflashBuilder.h"
#include "online/transfer/SaveFileExternlManager.h"
#include "online/transfer/SaveFileExternlManagerBuilder.h"
#include "platform/backend/SaveTransferFunctions.h"
#include "platform/storage/AppPaths.h"

namespace dg::test {

inline void AddOnlineParts(const TitleSceneParts& title) {
    SaveFileExternlManagerBuilder::Build(title);
    MasterDataReflashBuilder::Build(title);
}

// A slow password hash has no place in a unit test: the least strength libsodium allows.
inline LocalBackendSettings FastHashing() {
    LocalBackendSettings s;
    s.transfer.hashOpsLimit = 1;
    s.transfer.hashMemLimit = 8192;
    return s;
}

class TransferScene : public TitleScene {
public:
    static constexpr const char* OWN_ID = "BBBBBBBBBBBBBBB1";
    static constexpr const char* EXPORTER_ID = "AAAAAAAAAAAAAAA1";
    static constexpr const char* PASSWORD = "12345678";

    explicit TransferScene(const std::string& tag = "transfer") : TitleScene(tag, AddOnlineParts) {
        SaveTransferFunctions::Register(Backend(), FastHashing());
    }

    // This device with its account, a chosen guild name and a few gems, at the title screen.
    void OpenAtTitle() {
        m_own = MakeAccount(OWN_ID);
        NamedBefore();
        Save().SetString("KeyName", "bb^A");
        Save().SetInt("KeyJemCoin", 40);
        Open();
        ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/PlayBtn"); }));
    }

    // The other device's export: its account, its save uploaded (unless `upload` is false) and its
    // password set. `bytes` replaces the save's bytes when given.
    void ExportFromA(bool upload = true, std::optional<std::vector<std::uint8_t>> bytes = std::nullopt) {
        std::vector<std::uint8_t> file;
        if (bytes) {
            file = *bytes;
        } else {
            SaveFile a(Dir() / "device_a_save.sqlite");
            a.SetString("KeyName", "aa^A");
            a.SetInt("KeyJemCoin", 500);
            a.SetInt("KeyGold", 777);
            file = *a.ReadBytes();
        }
        LocalBackend device(GetEngine().Queue(), FastHashing());
        ASSERT_TRUE(device.Open((Dir() / AppPaths::BACKEND_FILE_NAME).string())) << device.LastError();
        bool ok = false;
        device.LoginWithCustomId(RequestOwner::Unbound(), EXPORTER_ID, true,
                                 [&](const LoginResult& r) {
                                     m_exporter = r;
                                     ok = true;
                                 },
                                 {});
        ASSERT_TRUE(RunUntil([&] { return ok; }));
        const EntityKey entity{m_exporter.entityId, std::string(ENTITY_TYPE_PLAYER_ACCOUNT)};
        if (upload) {
            ok = false;
            device.InitiateFileUploads(
                RequestOwner::Unbound(), entity, {"SaveFile.gsv"},
                [&](const InitiateUploadsResult& r) {
                    device.PutFileBytes(RequestOwner::Unbound(), r.uploadDetails.at(0).uploadUrl, file, [] {},
                                        {});
                    device.FinalizeFileUploads(RequestOwner::Unbound(), entity, {"SaveFile.gsv"},
                                               [&] { ok = true; }, {});
                },
                {});
            ASSERT_TRUE(RunUntil([&] { return ok; }));
        }
        ok = false;
        device.ExecuteFunction(
            RequestOwner::Unbound(), std::string(SaveTransferFunctions::SET_IMPORT_PASSWORD),
            nlohmann::json{{"password", PASSWORD}}, [&](const nlohmann::json&) { ok = true; }, {});
        ASSERT_TRUE(RunUntil([&] { return ok; }));
    }

    // The import as the player runs it: the data menu, the two fields, the confirmation.
    void TypeAndImport(const std::string& id, const std::string& password) {
        Tap("Canvas/Menu/Hikitugi/BtnData");
        Tap("Canvas/DataWind/BtnImport");
        Tap("Canvas/ImportWind/IDField");
        Keys().Type(id);
        Keys().Submit();
        Frame();
        Tap("Canvas/ImportWind/PWField");
        Keys().Type(password);
        Keys().Submit();
        Frame();
        Tap("Canvas/ImportWind/BtnOK");
        Tap("Canvas/ImportWind2/BtnYes");
    }
    void ImportFromA() { TypeAndImport(m_exporter.playerId, PASSWORD); }
    // Frames until the waiting window is down.
    bool Settle() {
        return RunUntil([&] { return !WindowOn("LoadLoopWind"); });
    }

    // Frames until the title has covered itself, logged in again and shown its screen once more.
    bool RunUntilTitleAgain() {
        return RunUntil([&] { return !Shown("Canvas/PlayBtn"); }) &&
               RunUntil([&] { return Shown("Canvas/PlayBtn"); });
    }

    SaveFileExternlManager& Transfer() {
        return *Find("SaveFileExternlManager")->GetComponent<SaveFileExternlManager>();
    }
    [[nodiscard]] bool Exists(const std::filesystem::path& name) const {
        return std::filesystem::exists(Dir() / name);
    }
    std::string AccountOf(const std::string& customId) {
        auto a = Backend().Store().FindByCustomId(customId);
        return a ? a->playerId : "(none)";
    }

    std::string m_own;
    LoginResult m_exporter;
};

}  // namespace dg::test
