/*
 * Runs the title screen from a covered start to the change into the home scene. The start-up is a
 * chain of backend answers: login, title data with the version gate, user data with the penalty
 * and device checks, then SetUp, which leads to the name window on a first play or to the title
 * fade-in. A gate that fails opens its window and ends the chain there. Login numbers each pass,
 * and login, title-data and user-data answers from an older pass are dropped. The remaining
 * methods serve the buttons: naming, compensation, mail, and deletion followed by a fresh pass.
 */
#include "hub/title/TitleManager.h"

#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/Common.h"
#include "core/audio/AudioManager.h"
#include "core/enums/EN_SE.h"
#include "core/ui/ShortMessage.h"
#include "hub/GuildName.h"
#include "hub/SceneChange.h"
#include "hub/SupportMail.h"
#include "hub/settings/ConfigWindow.h"
#include "hub/title/AppVersion.h"
#include "hub/title/ITitleImportJournal.h"
#include "platform/Platform.h"
#include "platform/backend/IBackend.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/IKeyboard.h"
#include "platform/services/ILinkOpener.h"
#include "platform/services/Services.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/SecureRandom.h"

namespace dg {
namespace {

using CommonLib::Common;

// SetUp schedules under this name and BTN_ResetData cancels by it, so both must use the same text.
constexpr const char* TITLE_UI_INVOKE = "TitleUISetUp";
constexpr float NAME_OK_ON = 1.0f;
constexpr float NAME_OK_DIMMED = 0.5f;
constexpr float MENTE_ALPHA = 0.3f;
constexpr float TOAST_DELAY = 1.0f;
constexpr float TAP_RAISE = 30.0f;
constexpr float TAP_DEPTH = -1.0f;
constexpr double TITLE_FADE = 0.7;
constexpr double CHAR_DELAY = 0.2;
constexpr double CHAR_FADE = 0.7;
constexpr double MENU_DELAY = 0.7;
constexpr double MENU_FADE = 0.5;
constexpr double RESET_FADE = 0.5;

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (CanvasGroup* g = group.Get()) {
        g->SetAlpha(alpha);
    }
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

// A save value moved by a grant: added in 64 bits and kept inside what the save holds.
int AddClamped(int value, std::int64_t amount) {
    // For example 2147483000 plus 1000 is 2147484000, above the int limit, and is stored as
    // 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    if (sum > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (sum < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(sum);
}

}  // namespace

void TitleManager::TurnOn(const Ref<UIWindow>& window) {
    if (UIWindow* w = window.Get()) {
        w->TurnOn();
    }
}

void TitleManager::TurnOff(const Ref<UIWindow>& window) {
    if (UIWindow* w = window.Get()) {
        w->TurnOff();
    }
}

void TitleManager::Awake() {
    // Buttons in scene data find their method by these texts, so renaming one here means renaming
    // it in the bindings as well.
    RegisterHandler("BTN_Reload", &TitleManager::BTN_Reload);
    RegisterHandler("BTN_Update", &TitleManager::BTN_Update);
    RegisterHandler("BTN_Play", &TitleManager::BTN_Play);
    RegisterHandler("BTN_NameEdit", &TitleManager::BTN_NameEdit);
    RegisterHandler("BTN_NameOK", &TitleManager::BTN_NameOK);
    RegisterHandler("BTN_Hoten", &TitleManager::BTN_Hoten);
    RegisterHandler("BTN_Mail", &TitleManager::BTN_Mail);
    RegisterHandler("BTN_Mail2", &TitleManager::BTN_Mail2);
    RegisterHandler("BTN_Twitter", &TitleManager::BTN_Twitter);
    RegisterHandler("BTN_DeleteData", &TitleManager::BTN_DeleteData);
    RegisterHandler("BTN_MultiDeleteData", &TitleManager::BTN_MultiDeleteData);
    RegisterHandler("BTN_ResetData", &TitleManager::BTN_ResetData);
}

void TitleManager::Start() {
    GetEngine().GetInput().SetMultiTouchEnabled(false);
    // Everything is hidden behind an opaque cover before the first request goes out; SetUp lifts
    // the cover once the gates are passed.
    if (CanvasGroup* cover = m_LoadImage.Get()) {
        cover->SetAlpha(1.0f);
        cover->GetGameObject().SetActive(true);
    }
    SetLoadingLoop(true);
    SetAlpha(m_TitleCan, 0.0f);
    SetAlpha(m_CharCan, 0.0f);
    SetAlpha(m_MenuCan, 0.0f);
    SetShown(m_PlayImg, false);
    SetShown(m_PlayBtn, false);

    const DeviceInfo& device = Platform::Svc().Device();
    if (Text* ver = m_VerText.Get()) {
        ver->SetText("Ver" + device.AppVersion() + "<size=30>(b" + device.BuildNumber() + ")</size>");
    }
    // The analytics library answers on a thread of its own; the recorder posts the answer to the
    // main-thread queue, and the title goes on from there.
    Platform::Svc().Analytics().CheckDependencies(BindToLife(this, [this](AnalyticsDependencyStatus status) {
        // The status decides only whether the opening is logged. Login follows either way, so a
        // device without the analytics service can still play.
        if (status == AnalyticsDependencyStatus::Available) {
            Platform::Svc().Analytics().LogAppOpen();
        }
        Login();
    }));
}

void TitleManager::Update() {
    // Both are polled: a tap and a finished keyboard entry are noticed by looking at their state
    // each frame.
    TapEffect();
    KeyboardResult();
}

// --- start-up, login and gates ---

std::string TitleManager::GenerateCustomID() {
    // An injected source takes precedence over the random one. When the random source fails the
    // result is empty, which Login treats as an error.
    if (m_IdSource) {
        return m_IdSource();
    }
    return SecureRandom::Text(ID_CHARACTERS, ID_LENGTH).value_or("");
}

void TitleManager::Login() {
    // Each call makes the earlier passes stale. If the player reloads while pass 1 is still
    // waiting, the counter moves to 2 and a late answer carrying 1 no longer matches.
    const int generation = ++m_loginGeneration;
    if (m_ImportJournal) {
        // A half-done import is settled before the device's own identifier is read, because
        // finishing it replaces that identifier. SettlePendingImport carries on from here.
        if (auto pending = m_ImportJournal->PendingLoginId()) {
            SettlePendingImport(*pending, generation);
            return;
        }
    }
    std::string id = Platform::Prefs().GetLoginId();
    // No stored identifier means a new player or deleted data; the flag also tells OnLogin and
    // OnLoginError how to read the answer.
    _shouldCreateAccount = id.empty();
    if (_shouldCreateAccount) {
        id = GenerateCustomID();
        if (id.empty()) {
            // Without a sound random source there is no identifier worth an account: nothing is sent.
            Note("login: no identifier could be made");
            TurnOn(m_NetErrorWindow);
            return;
        }
    }
    _customID = id;
    Platform::Backend().LoginWithCustomId(
        this, id, _shouldCreateAccount,
        [this, id, generation](const LoginResult& result) {
            if (generation == m_loginGeneration) {
                OnLogin(id, result);
            }
        },
        [this, generation](const BackendError& error) {
            if (generation == m_loginGeneration) {
                OnLoginError(error);
            }
        });
}

// An import that registered a new identifier but did not take its save over: whether the backend
// took it shows in whether that identifier logs in.
void TitleManager::SettlePendingImport(const std::string& pendingId, int generation) {
    // Account creation stays off so that an identifier the backend does not know comes back as
    // AccountNotFound. With creation on, the question would answer itself by making an empty
    // account.
    Platform::Backend().LoginWithCustomId(
        this, pendingId, /*createAccount=*/false,
        [this, pendingId, generation](const LoginResult& result) {
            if (generation != m_loginGeneration) {
                return;
            }
            // The save must be taken over before the pass goes on as the new account. On failure
            // the journal still holds the import, so BTN_Reload leads back to this step.
            if (!m_ImportJournal->FinishPendingImport()) {
                Note("login: the imported save could not be taken over; it stays pending");
                TurnOn(m_NetErrorWindow);
                return;
            }
            // The account exists already, so OnLogin must not mistake the answer for a clash with
            // a freshly made identifier.
            _shouldCreateAccount = false;
            _customID = pendingId;
            OnLogin(pendingId, result);
        },
        [this, generation](const BackendError& error) {
            if (generation != m_loginGeneration) {
                return;
            }
            if (error.code == BackendErrorCode::AccountNotFound ||
                error.code == BackendErrorCode::LoginRetired) {
                // Never taken, or long since moved on: the device goes on with its own account.
                m_ImportJournal->DropPendingImport();
                // With the journal emptied, this second call takes the ordinary path with the
                // device's own identifier.
                Login();
                return;
            }
            // A network failure says nothing about whether the import was taken, so the journal is
            // kept for the next try.
            TurnOn(m_NetErrorWindow);
        });
}

// The same retired code means two things, told apart by _shouldCreateAccount: a clash while making
// a new identifier, or a stored account that has moved on. Other errors lead to the network
// window, whose reload starts a new pass.
void TitleManager::OnLoginError(const BackendError& error) {
    if (error.code == BackendErrorCode::LoginRetired) {
        if (_shouldCreateAccount) {
            Login();  // a new identifier that happens to be a retired one: like any taken one
            return;
        }
        // The account was moved to another device: this one is the second device now, and it makes
        // no account of its own unless the player deletes the data.
        TurnOn(m_MultiLoginWind);
        return;
    }
    TurnOn(m_NetErrorWindow);
}

void TitleManager::OnLogin(const std::string& id, const LoginResult& result) {
    if (_shouldCreateAccount && !result.newlyCreated) {
        // The new identifier belongs to someone else already: make another, store nothing.
        Login();
        return;
    }
    // The identifier is stored once the backend confirms the new account, so a failed attempt
    // leaves nothing behind and the next login makes another.
    if (result.newlyCreated) {
        Platform::Prefs().SetLoginId(id);
    }
    const int generation = m_loginGeneration;
    // A marker from an earlier pass must not decide this pass's device check if the title data
    // fails to arrive.
    m_releaseMarker.reset();
    // The user data is asked for from these callbacks and not alongside, because OnUserData needs
    // the release marker and the version gate may end the pass first.
    Platform::Backend().GetTitleData(
        this, {},
        [this, generation](const TitleDataResult& data) {
            if (generation == m_loginGeneration) {
                OnTitleData(data);
            }
        },
        [this, generation](const BackendError&) {
            // Without the title data neither the maintenance cover nor the version gate applies.
            if (generation == m_loginGeneration) {
                RequestUserData();
            }
        });
    isLoginOk = true;
    m_PlayerID = result.entityId;
    m_CustumID = id;
    // Kept for the support mail, which passes it to SupportMail::Link.
    m_MasterID = result.playerId;
}

void TitleManager::OnTitleData(const TitleDataResult& result) {
    const auto& data = result.data;
    // Only stored here; OnUserData compares it with the account's device token.
    if (auto marker = data.find(std::string(TITLE_RELEASE_MARKER)); marker != data.end()) {
        m_releaseMarker = marker->second;
    }
    // Only the exact text "true" raises the maintenance cover; an absent key or another value
    // leaves it as it is.
    if (auto mente = data.find(std::string(TITLE_HIKITUGI_MENTE));
        mente != data.end() && mente->second == "true") {
        SetShown(m_HikitugiMente, true);
        SetAlpha(m_HikitugiMenteAlp, MENTE_ALPHA);
    }
    if (auto required = data.find(std::string(TITLE_ANDROID_VERSION)); required != data.end()) {
        const std::string& app = Platform::Svc().Device().AppVersion();
        const auto need = AppVersion::Parse(required->second);
        const auto have = AppVersion::Parse(app);
        // A version that does not parse on either side lets the player through, so a typing slip
        // in the title data does not lock everyone out. The note records it.
        if (!need) {
            Note("version gate: the required version \"" + required->second + "\" does not parse; ignored");
        } else if (!have) {
            // Equal versions pass. A required 1.10 against an installed 1.9 compares as positive,
            // opens the update window and ends the pass without asking for user data.
            Note("version gate: the application version \"" + app + "\" does not parse; ignored");
        } else if (need->Compare(*have) > 0) {
            TurnOn(m_UpdateWindow);
            return;
        }
    }
    RequestUserData();
}

void TitleManager::RequestUserData() {
    const int generation = m_loginGeneration;
    Platform::Backend().GetUserData(
        this, std::nullopt, {},
        [this, generation](const UserDataResult& data) {
            if (generation == m_loginGeneration) {
                OnUserData(data);
            }
        },
        [this, generation](const BackendError& error) {
            if (generation == m_loginGeneration) {
                OnUserDataError(error);
            }
        });
}

void TitleManager::OnUserDataError(const BackendError&) {
    // Compensation is refused from here on, until a later login succeeds.
    isLoginOk = false;
    SetLoadingLoop(false);
    TurnOn(m_NetErrorWindow);
}

void TitleManager::OnUserData(const UserDataResult& result) {
    const auto& data = result.data;
    // The penalty is checked before the device, so a penalised account sees that window whichever
    // device it is on.
    if (auto pena = data.find(std::string(USER_PENA)); pena != data.end() && pena->second.value == "true") {
        SetLoadingLoop(false);
        TurnOn(m_PenaltyWind);
        return;
    }
    // An account without a token skips the device check altogether.
    if (auto token = data.find(std::string(USER_HARD_ID)); token != data.end()) {
        const std::string mine = Platform::Prefs().GetString(PREF_HARD_ID, PREF_HARD_ID_DEFAULT);
        // A token equal to the release marker belongs to no particular device, so it passes even
        // though it differs from the stored one. With no marker in the title data nothing counts
        // as released.
        const bool released = m_releaseMarker && *m_releaseMarker == token->second.value;
        if (token->second.value != mine && !released) {
            TurnOn(m_MultiLoginWind);
            return;
        }
    }
    SetUp();
}

// Reached once the gates are passed. It lifts the cover and chooses between the name window and
// the title itself.
void TitleManager::SetUp() {
    SetLoadingLoop(false);
    if (CanvasGroup* cover = m_LoadImage.Get()) {
        // The cover is switched off after its fade, not just made transparent; it is switched on
        // again by BTN_ResetData. The Ref guards against a cover destroyed in the meantime.
        UITweens::Fade(*cover, 0.0f, COVER_FADE_SECONDS, Clock::Real)
            .SetDelay(COVER_FADE_DELAY)
            .OnComplete([cover = Ref<CanvasGroup>(cover)] {
                if (CanvasGroup* c = cover.Get()) {
                    c->GetGameObject().SetActive(false);
                }
            });
    }
    Preferences& prefs = Platform::Prefs();
    // An absent flag counts as a first play. The title is not scheduled on this path;
    // UpdateUserName brings it up after the name request is answered.
    if (prefs.GetBool(Common::KEY_FIRST, true)) {
        prefs.SetBool(PREF_LUCUP, false);
        TurnOn(m_GildSettingWind);
        return;
    }
    // Scheduled by name, so that BTN_ResetData can call it off while it is still waiting.
    GetEngine().GetScheduler().Invoke(this, TITLE_UI_INVOKE, TITLE_UI_DELAY, Clock::Real,
                                      [this] { TitleUISetUp(); });
}

void TitleManager::TitleUISetUp() {
    if (AudioManager* audio = m_AudioMng.Get()) {
        audio->PUB_FadePlayBGM();
    }
    if (CanvasGroup* title = m_TitleCan.Get()) {
        UITweens::Fade(*title, 1.0f, TITLE_FADE, Clock::Real);
    }
    if (CanvasGroup* chara = m_CharCan.Get()) {
        UITweens::Fade(*chara, 1.0f, CHAR_FADE, Clock::Real).SetDelay(CHAR_DELAY);
    }
    if (CanvasGroup* menu = m_MenuCan.Get()) {
        UITweens::Fade(*menu, 1.0f, MENU_FADE, Clock::Real)
            .SetDelay(MENU_DELAY)
            .BindTo(this)
            .OnComplete([this] {
                SetShown(m_PlayImg, true);
                SetShown(m_PlayBtn, true);
                Preferences& prefs = Platform::Prefs();
                // The flag is cleared before the window opens, so the information shows once until
                // the preferences are deleted.
                if (prefs.GetBool(PREF_TITLEINFO1, true)) {
                    prefs.SetBool(PREF_TITLEINFO1, false);
                    TurnOn(m_InfoWind);
                }
            });
    }
}

void TitleManager::BTN_Reload() {
    TurnOff(m_NetErrorWindow);
    Login();
}

void TitleManager::BTN_Update() {
    Platform::Svc().Links().OpenUrl(m_StorePage);
}

void TitleManager::BTN_Play() {
    CanvasGroup* cover = m_LoadImage.Get();
    SceneChange* change = m_SceneChange.Get();
    // A second press during the change is ignored, so the home scene is not loaded twice and the
    // sound is not repeated.
    if (!cover || !change || change->Started()) {
        return;
    }
    // The cover may still be running the fade-out from SetUp, so its tweens are stopped before it
    // fades in again.
    change->FadeInThenLoad(*cover, std::string(HOME_SCENE), /*stopCoverTweens=*/true);
    if (AudioManager* audio = m_AudioMng.Get()) {
        audio->PUB_PlaySE(EN_SE::PLAY);
    }
}

void TitleManager::LoadSceneStart() {
    if (SceneChange* change = m_SceneChange.Get()) {
        change->LoadSceneStart(std::string(HOME_SCENE));
    }
}

// --- per frame ---

void TitleManager::TapEffect() {
    const Input& input = GetEngine().GetInput();
    const ConfigWindow* config = m_Conf.Get();
    // The switch is read on each touch, so a change in the settings window counts from the next
    // tap. Without a settings component there is no effect.
    if (!input.PointerDownThisFrame() || !m_TapEF || config == nullptr || !config->m_tap) {
        return;
    }
    const Vec2 at = input.PointerPosition();
    // The effect appears 30 units above the pointer and at depth -1; a tap at (100, 200) places it
    // at (100, 230, -1).
    GetEngine().Instantiate(m_TapEF, m_SafeTra.Get(), Vec3{at.x, at.y + TAP_RAISE, TAP_DEPTH});
}

void TitleManager::BTN_NameEdit() {
    keyboard = &Platform::Svc().Keyboard();
    keyboard->Open("");
    // Cleared for each opening, so KeyboardResult handles the coming entry once.
    m_KeybordEnd = false;
}

void TitleManager::KeyboardResult() {
    // The keyboard can report Done for many frames. The latch makes the first of them count and
    // keeps a rejection message from repeating.
    if (!keyboard || keyboard->Status() != KeyboardStatus::Done || m_KeybordEnd) {
        return;
    }
    m_KeybordEnd = true;
    const std::string typed = keyboard->Text();
    // The mark is refused outright instead of being removed, and the player is told why; an empty
    // entry below is rejected without a message.
    if (typed.find(GuildName::MARK) != std::string::npos) {
        Toast(MES_NAME_CARET);
        RejectName();
        return;
    }
    if (typed.empty()) {
        RejectName();
        return;
    }
    // Two forms are kept apart: the stored form goes to the backend and the save, while the field
    // shows what was typed.
    m_UserName = GuildName::StoredForm(typed);
    if (Text* field = m_GildNameText.Get()) {
        // A name is the player's own text: shown as typed, never read as markup.
        field->SetRichText(false);
        field->SetText(typed);
        field->SetColor(Color::White());
    }
    SetAlpha(m_GildNameOKCan, NAME_OK_ON);
    m_UserNameOk = true;
}

// Also withdraws a name accepted earlier. m_UserName keeps its old text, but BTN_NameOK goes by
// the flag and refuses it.
void TitleManager::RejectName() {
    SetAlpha(m_GildNameOKCan, NAME_OK_DIMMED);
    if (Text* field = m_GildNameText.Get()) {
        field->SetText("");
    }
    m_UserNameOk = false;
}

void TitleManager::BTN_NameOK() {
    // The dimmed button can still be pressed, and the back key calls this method too, so the flag
    // is what guards the request.
    if (!m_UserNameOk) {
        Toast(MES_NAME_INVALID);
        return;
    }
    UpdateUserName(m_UserName);
}

// The waiting window covers the request and is closed on both outcomes. Success and failure both
// go on to the title; the difference is whether the name is saved and the first-play flag cleared.
void TitleManager::UpdateUserName(const std::string& name) {
    TurnOn(m_LoadLoopWind);
    Platform::Backend().UpdateDisplayName(
        this, name,
        [this, name](const DisplayNameResult&) {
            TurnOff(m_LoadLoopWind);
            // Written after the backend accepts the name, so the save does not hold one that was
            // refused.
            Platform::Save().SetString(Common::KEY_NAME, name);
            Platform::Prefs().SetBool(Common::KEY_FIRST, false);
            TurnOff(m_GildSettingWind);
            TitleUISetUp();
        },
        [this](const BackendError&) {
            // Nothing saved: the name is asked again at the next start of the game.
            TurnOff(m_LoadLoopWind);
            Toast(MES_NAME_FAILED);
            TurnOff(m_GildSettingWind);
            TitleUISetUp();
        });
}

// --- compensation, links and deletion ---

void TitleManager::BTN_Hoten() {
    if (!isLoginOk) {
        Toast(MES_NOT_LOGGED_IN);
        return;
    }
    TurnOn(m_LoadLoopWind);
    // The server reads the grant, checks it, removes it and records it in one step; the client only
    // adds what it was handed.
    Platform::Backend().ExecuteFunction(
        this, std::string(LocalBackend::REDEEM_HOTEN), nlohmann::json::object(),
        [this](const nlohmann::json& answer) {
            TurnOff(m_LoadLoopWind);
            const auto amount = answer.find("amount");
            // An answer with no amount, with one that is not a whole number, or with zero adds
            // nothing and is reported as no compensation.
            if (amount == answer.end() || !amount->is_number_integer() || amount->get<std::int64_t>() == 0) {
                Toast(MES_HOTEN_NONE);
                return;
            }
            const std::int64_t n = amount->get<std::int64_t>();
            SaveFile& save = Platform::Save();
            // The sign selects the currency: 300 adds 300 to KEY_JEM_COIN, while -500 adds 500 to
            // KEY_GOLD. When the save has no entry yet, the grant is added to that currency's
            // default.
            if (n > 0) {
                save.SetInt(Common::KEY_JEM_COIN,
                            AddClamped(save.GetInt(Common::KEY_JEM_COIN, DEFAULT_JEM), n));
            } else {
                save.SetInt(Common::KEY_GOLD, AddClamped(save.GetInt(Common::KEY_GOLD, DEFAULT_GOLD), -n));
            }
            Toast(MES_HOTEN_DONE);
        },
        [this](const BackendError& error) {
            TurnOff(m_LoadLoopWind);
            // Nothing to redeem is an ordinary answer and gets the same message as an empty grant;
            // other errors are reported as failures.
            Toast(error.code == BackendErrorCode::NothingToRedeem ? MES_HOTEN_NONE : MES_HOTEN_FAILED);
        });
}

// Shared by both mail buttons, which differ in the subject alone. Before a login m_MasterID has
// not been set by OnLogin.
void TitleManager::OpenMail(std::string_view subject) {
    Platform::Svc().Links().OpenUrl(
        SupportMail::Link(m_SupportAddress, subject, Platform::Svc().Device(), m_MasterID));
}

void TitleManager::BTN_Mail() {
    OpenMail(MAIL_SUBJECT);
}

void TitleManager::BTN_Mail2() {
    OpenMail(MAIL_SUBJECT2);
}

void TitleManager::BTN_Twitter() {
    Platform::Svc().Links().OpenUrl(m_SocialPage);
}

// Removes the local data but leaves the screen and the running session as they are; BTN_ResetData
// has to follow to start again with a new account.
void TitleManager::BTN_DeleteData() {
    // An import still pending goes with the data, its waiting copy of another save included.
    if (m_ImportJournal) {
        m_ImportJournal->DropPendingImport();
    }
    Platform::Save().DeleteFile();
    // The login identifier goes with every other preference, so the next login makes a new account.
    Platform::Prefs().DeleteAll();
}

// Deletes and restarts in one press, without the stop at the deletion-complete window. The
// deletion must come first, because the restart's Login reads the stored identifier.
void TitleManager::BTN_MultiDeleteData() {
    BTN_DeleteData();
    BTN_ResetData();
}

void TitleManager::BTN_ResetData() {
    CanvasGroup* cover = m_LoadImage.Get();
    // The restart hangs on the end of the cover's fade, so without a cover nothing is reset and no
    // login is made.
    if (!cover) {
        return;
    }
    // A fade-out left over from SetUp would work against the fade-in below and switch the cover
    // off when it completed.
    GetEngine().Tweens().KillAll(cover);
    cover->SetAlpha(0.0f);
    cover->GetGameObject().SetActive(true);
    TurnOff(m_DeleteCompWind);
    // The screen is taken apart only after the cover is fully opaque, half a second later, so the
    // player does not see it vanish.
    UITweens::Fade(*cover, 1.0f, RESET_FADE, Clock::Real).BindTo(this).OnComplete([this] {
        SetAlpha(m_TitleCan, 0.0f);
        SetAlpha(m_CharCan, 0.0f);
        SetAlpha(m_MenuCan, 0.0f);
        SetShown(m_PlayImg, false);
        SetShown(m_PlayBtn, false);
        // A title screen still waiting to come up belongs to the pass being replaced.
        GetEngine().GetScheduler().CancelInvoke(this, TITLE_UI_INVOKE);
        // A menu fade still running would otherwise finish under the new pass and show the play
        // button before its login is through.
        for (const Ref<CanvasGroup>& group : {m_TitleCan, m_CharCan, m_MenuCan}) {
            if (CanvasGroup* g = group.Get()) {
                GetEngine().Tweens().KillAll(g);
            }
        }
        // Starts a new generation, so answers still on their way for the old pass are ignored.
        Login();
    });
}

// --- helpers ---

void TitleManager::Toast(std::string_view mes) {
    if (ShortMessage* toast = m_ShortMes.Get()) {
        toast->PUB_Mes(std::string(mes), TOAST_DELAY);
    }
}

// Each note goes to the error stream and is also kept in m_notes; the player sees neither.
void TitleManager::Note(std::string note) {
    std::cerr << "title: " << note << '\n';
    m_notes.push_back(std::move(note));
}

void TitleManager::SetLoadingLoop(bool on) {
    SetShown(m_LoadingLoopWind, on);
}

}  // namespace dg
