#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class GameObject;
class IKeyboard;
class Image;
class SaveImportJournal;
class ShortMessage;
class Text;
class TitleManager;
class UIWindow;
struct BackendError;

// The save transfer of the title scene. Export: the save goes up as a file of the player's account
// and the player is shown the account's ID and a new 8-digit password to type on the other device.
// Import: that ID and password let this device download the save; once the backend has moved the
// account to this device, the save and the preferences are taken over and the title logs in again
// as that account. Either way once per visit of the title.
//
// The password is shown and copied, never kept here or logged; the backend keeps only its hash.
// The device never logs in to the other account before the backend has given it an identifier of its
// own: a refused or broken import leaves the device on its own account and its save untouched.
class SaveFileExternlManager : public Component {
public:
    static constexpr std::string_view FILE_NAME = "SaveFile.gsv";
    static constexpr float TOAST_DELAY = 1.0f;
    // An open upload of an earlier try is dropped and the export begun again at most this often.
    static constexpr int MAX_UPLOAD_RESTARTS = 3;
    // The backend's confirmation is asked this often, each time with the same values.
    static constexpr int CONFIRM_ATTEMPTS = 3;
    // The device token an import registers: long, from the cryptographic source.
    static constexpr std::string_view HARD_ID_CHARACTERS = "0123456789abcdefghijklmnopqrstuvwxyz";
    static constexpr std::size_t HARD_ID_LENGTH = 32;

    static constexpr std::string_view MES_NO_SAVE = "セーブデータがありません";
    static constexpr std::string_view MES_FAILED = "実行中にエラーが発生しました";
    static constexpr std::string_view MES_BACKUP_FAILED = "バックアップの作成に失敗しました";
    static constexpr std::string_view MES_MENTE =
        "<size=50>メンテナンス中です\n詳しくは公式Twitterをご覧ください</size>";
    static constexpr std::string_view MES_NOT_FOUND = "バックアップデータが見つかりませんでした";
    static constexpr std::string_view MES_WRONG = "ID又はパスワードに誤りがあります";
    static constexpr std::string_view MES_ID_COPIED = "ID をクリップボードにコピーしました";
    static constexpr std::string_view MES_PW_COPIED = "パスワード をクリップボードにコピーしました";

    // --- scene references ---
    Ref<TitleManager> m_TitleMng;
    Ref<UIWindow> m_LoadWind;
    Ref<Image> m_ExportColor, m_ImportColor;
    Ref<ShortMessage> m_ShortMes;
    Ref<UIWindow> m_ExportWind;
    Ref<Text> m_ExportIDText, m_ExportPWText;
    Ref<GameObject> m_MenteLock;
    Ref<UIWindow> m_DataWind;
    Ref<UIWindow> m_ImportWind, m_ImportWind2, m_ImportWind3, m_ImportErrorWind;
    Ref<UIWindow> m_GuildSetupWind;
    Ref<UIWindow> m_EndWind;
    Ref<Text> m_ImportIDText, m_ImportPWText;
    // The journal the title's login settles; shared with the title by the scene composition.
    std::shared_ptr<SaveImportJournal> m_Journal;

    // --- state ---
    bool m_Exec = true;
    std::string m_ActiveUploadFileName;
    std::string m_customID;  // the new login identifier of the account being imported
    int m_ImportNum = 0;
    IKeyboard* keyboard = nullptr;
    bool m_KeybordEnd = false;
    bool m_IDFiled = true;

    void Awake() override;
    void Update() override;

    void BTN_UploadFile();
    void BTN_IDCopy();
    void BTN_PWCopy();
    void BTN_OpenImport();
    void BTN_IDEdit();
    void BTN_PWEdit();
    void BTN_ImpotCheck();
    void BTN_LoadSaveFiles();
    void BTN_ImportComplete();
    void SaveDataComplete();
    // The device registration at the end of an import: the backend's confirmation, then the take-over.
    void RegistHardID();

private:
    void Upload(int restarts);
    void PutSave(const std::string& url);
    void SetPassword();
    void OnCheck(const std::string& ticket, const std::string& download);
    void Confirm(int attempt);
    void ImportEnded();
    void GiveUpImport();
    void Failure(std::string_view mes);
    void Toast(std::string_view mes);
    [[nodiscard]] std::string EntityId() const;

    std::string m_typedId;  // the ID the accepted check was for
    std::string m_ticket;   // the check's one-use ticket
    std::string m_hardId;   // the device token being registered
};

}  // namespace dg
