#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"

namespace dg {

class AudioManager;
class CanvasGroup;
class GameObject;
class IKeyboard;
class ConfigWindow;
class ITitleImportJournal;
class SceneChange;
class ShortMessage;
class Text;
class UIWindow;
struct BackendError;
struct LoginResult;
struct TitleDataResult;
struct UserDataResult;

// The controller of the title scene, the first scene of the game. It covers the screen, shows the
// version, waits for the analytics check, logs in with the identifier kept on the device (making a
// new one and its account on the first run), and passes the account gates in order: the maintenance
// cover and the required version (title data), the penalty and the one-device rule (user data).
// Then the first run names its guild and every later one shows the title screen, whose Play loads the
// home scene. It also holds the title's buttons: the guild name, the compensation, the contact mails,
// the social page and the deletion of the local data. The login results stay here for the save
// transfer of this scene.
class TitleManager : public Component {
public:
    static constexpr std::string_view ID_CHARACTERS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::size_t ID_LENGTH = 16;
    static constexpr std::string_view CUSTOM_ID_SAVE_KEY = "CUSTOM_ID_SAVE_KEY";
    static constexpr std::string_view HOME_SCENE = "Rady";

    // Backend data the title reads. The release marker is the operator's own token that lets any
    // device past the one-device rule; it lives in the title data, so no client carries it, and with
    // it unset no token passes by it.
    static constexpr std::string_view TITLE_HIKITUGI_MENTE = "HikitugiMente";
    static constexpr std::string_view TITLE_ANDROID_VERSION = "AndroidVersion";
    static constexpr std::string_view TITLE_RELEASE_MARKER = "ReleaseMarker";
    static constexpr std::string_view USER_PENA = "Pena";
    static constexpr std::string_view USER_HARD_ID = "KeyHardId";
    static constexpr std::string_view PREF_HARD_ID = "KeyHardId";
    static constexpr std::string_view PREF_HARD_ID_DEFAULT = "none";
    static constexpr std::string_view PREF_LUCUP = "LUCUP";
    static constexpr std::string_view PREF_TITLEINFO1 = "TITLEINFO1";

    // The home scene's starting wallet, which a compensation collected before the first home visit
    // adds to.
    static constexpr int DEFAULT_JEM = 5;
    static constexpr int DEFAULT_GOLD = 100;

    static constexpr std::string_view MES_NAME_CARET = "文字「^」は使用できません！";
    static constexpr std::string_view MES_NAME_INVALID = "ギルド名の入力に不備があります";
    static constexpr std::string_view MES_NAME_FAILED = "ギルド名の登録に失敗しました";
    static constexpr std::string_view MES_NOT_LOGGED_IN =
        "ログインに失敗しているため\nこの機能は使用できません";
    static constexpr std::string_view MES_HOTEN_NONE = "補償データは見つかりませんでした";
    static constexpr std::string_view MES_HOTEN_FAILED = "補償データの取得に失敗しました";
    static constexpr std::string_view MES_HOTEN_DONE = "補償データを受け取りました";
    static constexpr std::string_view MAIL_SUBJECT = "「ヴェルノアヴァルナーズ」に関するお問い合わせ";
    static constexpr std::string_view MAIL_SUBJECT2 =
        "「ヴェルノアヴァルナーズ」アカウント停止に関するお問い合わせ";

    static constexpr double COVER_FADE_DELAY = 1.0;
    static constexpr double COVER_FADE_SECONDS = 0.5;
    static constexpr double TITLE_UI_DELAY = 1.3;

    // --- scene references ---
    Ref<CanvasGroup> m_CharCan, m_MenuCan, m_TitleCan;
    Ref<GameObject> m_PlayImg, m_PlayBtn;
    Ref<Text> m_GildNameText;
    Ref<CanvasGroup> m_GildNameOKCan;
    Ref<UIWindow> m_GildSettingWind;
    Ref<UIWindow> m_DeleteCompWind;
    Ref<Text> m_VerText;
    Prefab m_TapEF;
    Ref<GameObject> m_SafeTra;
    Ref<CanvasGroup> m_LoadImage;
    Ref<GameObject> m_LoadingLoopWind;
    Ref<UIWindow> m_LoadLoopWind;
    Ref<UIWindow> m_UpdateWindow, m_NetErrorWindow, m_InfoWind, m_PenaltyWind, m_MultiLoginWind;
    Ref<AudioManager> m_AudioMng;
    Ref<ShortMessage> m_ShortMes;
    Ref<GameObject> m_HikitugiMente;
    Ref<CanvasGroup> m_HikitugiMenteAlp;
    Ref<SceneChange> m_SceneChange;
    Ref<ConfigWindow> m_Conf;

    // --- settings (scene data from the game's settings file) ---
    std::string m_StorePage;
    std::string m_SupportAddress;
    std::string m_SocialPage;

    // --- state ---
    bool _shouldCreateAccount = false;
    std::optional<std::string> _customID;
    bool isLoginOk = false;
    std::string m_PlayerID;  // the backend's entity id of the account (its files)
    std::string m_CustumID;  // the login identifier; never logged, shown or mailed
    std::string m_MasterID;  // the public player id
    IKeyboard* keyboard = nullptr;
    std::string m_UserName;
    bool m_UserNameOk = false;
    bool m_KeybordEnd = false;

    // Where new login identifiers come from: the cryptographic source unless a test puts its own in.
    // An empty answer means the source failed.
    std::function<std::string()> m_IdSource;
    // The save transfer's journal, which every login settles first; none in a title without it.
    std::shared_ptr<ITitleImportJournal> m_ImportJournal;

    void Awake() override;
    void Start() override;
    void Update() override;

    // --- start-up, login and gates ---
    void Login();
    // 16 characters of ID_CHARACTERS from m_IdSource, or the cryptographic source; empty on failure.
    std::string GenerateCustomID();
    void SetUp();
    void TitleUISetUp();
    void BTN_Reload();
    void BTN_Update();
    void BTN_Play();
    void LoadSceneStart();

    // --- guild name ---
    void BTN_NameEdit();
    void BTN_NameOK();
    void UpdateUserName(const std::string& name);

    // --- the other title buttons ---
    void BTN_Hoten();
    void BTN_Mail();
    void BTN_Mail2();
    void BTN_Twitter();
    void BTN_DeleteData();
    void BTN_MultiDeleteData();
    void BTN_ResetData();

    // What the start-up noted for a developer (a version that does not parse); never a credential.
    [[nodiscard]] const std::vector<std::string>& Notes() const { return m_notes; }

private:
    void SettlePendingImport(const std::string& pendingId, int generation);
    void OnLogin(const std::string& id, const LoginResult& result);
    void OnLoginError(const BackendError& error);
    void OnTitleData(const TitleDataResult& data);
    void RequestUserData();
    void OnUserData(const UserDataResult& data);
    void OnUserDataError(const BackendError& error);
    void TapEffect();
    void KeyboardResult();
    void RejectName();
    void OpenMail(std::string_view subject);
    void Toast(std::string_view mes);
    void Note(std::string note);
    void SetLoadingLoop(bool on);
    static void TurnOn(const Ref<UIWindow>& window);
    static void TurnOff(const Ref<UIWindow>& window);

    std::optional<std::string> m_releaseMarker;
    // Incremented by every fresh login, so answers of a login chain a reset has left behind are dropped.
    int m_loginGeneration = 0;
    std::vector<std::string> m_notes;
};

}  // namespace dg
