/*
 * Moves a save between devices through two chains of backend calls. Export runs from
 * BTN_UploadFile through Upload, PutSave and SetPassword; import runs from BTN_LoadSaveFiles
 * through OnCheck, RegistHardID and Confirm. Each step starts the next from its success callback,
 * with members such as m_ticket and m_typedId carrying values along. Both chains are gated by
 * m_Exec, which SaveDataComplete clears, so an early failure leaves the buttons usable while a
 * completed or abandoned import does not.
 */
#include "online/transfer/SaveFileExternlManager.h"

#include <nlohmann/json.hpp>

#include "core/Common.h"
#include "core/ui/ShortMessage.h"
#include "hub/title/TitleManager.h"
#include "online/transfer/SaveImportJournal.h"
#include "platform/Platform.h"
#include "platform/backend/IBackend.h"
#include "platform/backend/SaveTransferFunctions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/services/IClipboard.h"
#include "platform/services/IKeyboard.h"
#include "platform/services/Services.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/SecureRandom.h"

namespace dg {
namespace {

using Json = nlohmann::json;

const Color SPENT_BUTTON{0.5f, 0.5f, 0.5f, 1.0f};

void TurnOn(const Ref<UIWindow>& window) {
    if (UIWindow* w = window.Get()) {
        w->TurnOn();
    }
}

void TurnOff(const Ref<UIWindow>& window) {
    if (UIWindow* w = window.Get()) {
        w->TurnOff();
    }
}

std::string TextOf(const Ref<Text>& text) {
    const Text* t = text.Get();
    return t ? t->GetText() : std::string();
}

// Another player's ID or a secret: shown as it is, never read as markup.
void Show(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) {
        t->SetRichText(false);
        t->SetText(value);
    }
}

// Gives an empty string when the answer is no object, the field is missing or it holds another
// type. The type is tested first because get would throw on a mismatch, so callers need to handle
// just the empty case.
std::string TextField(const Json& answer, const char* name) {
    if (!answer.is_object()) {
        return {};
    }
    auto it = answer.find(name);
    return it != answer.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void SaveFileExternlManager::Awake() {
    // The names must equal the strings the scene gives its buttons, including their unusual
    // spellings.
    RegisterHandler("BTN_UploadFile", &SaveFileExternlManager::BTN_UploadFile);
    RegisterHandler("BTN_IDCopy", &SaveFileExternlManager::BTN_IDCopy);
    RegisterHandler("BTN_PWCopy", &SaveFileExternlManager::BTN_PWCopy);
    RegisterHandler("BTN_OpenImport", &SaveFileExternlManager::BTN_OpenImport);
    RegisterHandler("BTN_IDEdit", &SaveFileExternlManager::BTN_IDEdit);
    RegisterHandler("BTN_PWEdit", &SaveFileExternlManager::BTN_PWEdit);
    RegisterHandler("BTN_ImpotCheck", &SaveFileExternlManager::BTN_ImpotCheck);
    RegisterHandler("BTN_LoadSaveFiles", &SaveFileExternlManager::BTN_LoadSaveFiles);
    RegisterHandler("BTN_ImportComplete", &SaveFileExternlManager::BTN_ImportComplete);
}

void SaveFileExternlManager::Update() {
    // The keyboard is polled, and m_KeybordEnd makes sure that one finished input is taken over
    // once. While the status is anything but Done, the field keeps its earlier text.
    if (!keyboard || keyboard->Status() != KeyboardStatus::Done || m_KeybordEnd) {
        return;
    }
    m_KeybordEnd = true;
    Show(m_IDFiled ? m_ImportIDText : m_ImportPWText, keyboard->Text());
}

// --- export ---

void SaveFileExternlManager::BTN_UploadFile() {
    Upload(0);
}

// The argument counts the restarts already made. If an earlier upload is reported as pending each
// time, Upload(0), Upload(1) and Upload(2) each abort it and try again, and Upload(3) fails: four
// tries with three aborts.
void SaveFileExternlManager::Upload(int restarts) {
    if (!m_Exec) {
        return;
    }
    if (!Platform::Save().FileExists()) {
        Toast(MES_NO_SAVE);
        return;
    }
    TurnOn(m_LoadWind);
    // Kept in a member because PutSave must finalize the upload under the same name after this
    // call has returned.
    m_ActiveUploadFileName = std::string(FILE_NAME);
    const EntityKey entity{EntityId(), std::string(ENTITY_TYPE_PLAYER_ACCOUNT)};
    const std::vector<std::string> names{m_ActiveUploadFileName};
    Platform::Backend().InitiateFileUploads(
        this, entity, names,
        [this](const InitiateUploadsResult& result) {
            // One name was sent, so one entry is used; the test keeps front() from being called on
            // an empty list.
            if (result.uploadDetails.empty()) {
                Failure(MES_FAILED);
                return;
            }
            PutSave(result.uploadDetails.front().uploadUrl);
        },
        [this, entity, names, restarts](const BackendError& error) {
            // An upload of an earlier try is still open: drop it and begin again, a few times.
            if (error.code != BackendErrorCode::FileOperationPending || restarts >= MAX_UPLOAD_RESTARTS) {
                Failure(MES_FAILED);
                return;
            }
            Platform::Backend().AbortFileUploads(
                this, entity, names, [this, restarts] { Upload(restarts + 1); },
                [this](const BackendError&) { Failure(MES_FAILED); });
        });
}

void SaveFileExternlManager::PutSave(const std::string& url) {
    // The save is read here, after the backend has given the upload address, so the file sent is
    // the one on disk at this moment and not at the button press.
    const auto bytes = Platform::Save().ReadBytes();
    if (!bytes) {
        Failure(MES_FAILED);
        return;
    }
    Platform::Backend().PutFileBytes(
        this, url, *bytes,
        [this] {
            // The password step waits for the finalize call to succeed, so the player is not shown
            // a password for an upload that was not completed.
            const EntityKey entity{EntityId(), std::string(ENTITY_TYPE_PLAYER_ACCOUNT)};
            Platform::Backend().FinalizeFileUploads(
                this, entity, {m_ActiveUploadFileName}, [this] { SetPassword(); },
                [this](const BackendError&) { Failure(MES_FAILED); });
        },
        [this](const BackendError&) { Failure(MES_FAILED); });
}

void SaveFileExternlManager::SetPassword() {
    // Held only until the backend has its hash and the player has it on screen.
    const std::string password = CommonLib::Common::GenerateCustomNumber();
    // An empty text means no password could be made; stopping here keeps an empty one from being
    // registered.
    if (password.empty()) {
        Failure(MES_BACKUP_FAILED);
        return;
    }
    Platform::Backend().ExecuteFunction(
        this, std::string(SaveTransferFunctions::SET_IMPORT_PASSWORD), Json{{"password", password}},
        [this, password](const Json&) {
            // The player is shown m_MasterID, whereas the upload was addressed with m_PlayerID
            // through EntityId. Display and lock-out both wait for the backend's success, so the
            // password on screen is one it has accepted.
            Show(m_ExportIDText, m_TitleMng ? m_TitleMng->m_MasterID : std::string());
            Show(m_ExportPWText, password);
            TurnOn(m_ExportWind);
            TurnOff(m_LoadWind);
            SaveDataComplete();
        },
        // Nothing was kept, so the export may be started again.
        [this](const BackendError&) { Failure(MES_BACKUP_FAILED); });
}

void SaveFileExternlManager::BTN_IDCopy() {
    Platform::Svc().Clipboard().SetText(TextOf(m_ExportIDText));
    Toast(MES_ID_COPIED);
}

void SaveFileExternlManager::BTN_PWCopy() {
    // Read back from the label, because no member of this class holds the password after the
    // callback ends.
    Platform::Svc().Clipboard().SetText(TextOf(m_ExportPWText));
    Toast(MES_PW_COPIED);
}

// --- import ---

void SaveFileExternlManager::BTN_OpenImport() {
    if (!m_Exec) {
        return;
    }
    const GameObject* mente = m_MenteLock.Get();
    // A missing lock object counts as no maintenance. An inactive parent also lifts the lock,
    // since the whole hierarchy is considered.
    if (mente && mente->ActiveInHierarchy()) {
        Toast(MES_MENTE);
        return;
    }
    TurnOn(m_ImportWind);
}

void SaveFileExternlManager::BTN_IDEdit() {
    keyboard = &Platform::Svc().Keyboard();
    keyboard->Open("");
    // Clearing this flag arms Update again, and m_IDFiled tells it which of the two labels
    // receives the text.
    m_KeybordEnd = false;
    m_IDFiled = true;
}

void SaveFileExternlManager::BTN_PWEdit() {
    keyboard = &Platform::Svc().Keyboard();
    keyboard->Open("");
    m_KeybordEnd = false;
    m_IDFiled = false;
}

void SaveFileExternlManager::BTN_ImpotCheck() {
    // Nothing is sent yet; this opens the question whose yes button starts BTN_LoadSaveFiles.
    TurnOn(m_ImportWind2);
}

void SaveFileExternlManager::BTN_LoadSaveFiles() {
    if (!m_Exec) {
        return;
    }
    TurnOn(m_LoadWind);
    TurnOff(m_ImportWind2);
    // Sent as typed: the backend decides what an ID or a password is.
    const std::string id = TextOf(m_ImportIDText);
    Platform::Backend().ExecuteFunction(
        this, std::string(SaveTransferFunctions::CHECK_IMPORT_PASSWORD),
        Json{{"playerId", id}, {"password", TextOf(m_ImportPWText)}},
        [this, id](const Json& answer) {
            // Acceptance counts only together with a ticket, as Confirm has to send one. An
            // unknown outcome, or an answer of the wrong shape, ends in the last branch as not
            // found.
            const std::string outcome = TextField(answer, "outcome");
            if (outcome == "wrong") {
                Failure(MES_WRONG);
            } else if (outcome == "limit") {
                TurnOn(m_ImportErrorWind);
                TurnOff(m_LoadWind);
            } else if (outcome == "accepted" && !TextField(answer, "ticket").empty()) {
                const auto num = answer.find("importNum");
                // A missing or non-integer count becomes 0. Calling find is valid here because
                // TextField has already returned a value from this answer, which makes it an
                // object.
                m_ImportNum = num != answer.end() && num->is_number_integer() ? num->get<int>() : 0;
                // The checked ID is kept apart from the label, so Confirm sends the one the ticket
                // was issued for whatever the label shows later.
                m_typedId = id;
                OnCheck(TextField(answer, "ticket"), TextField(answer, "download"));
            } else {
                Failure(MES_NOT_FOUND);
            }
        },
        [this](const BackendError&) { Failure(MES_NOT_FOUND); });
}

void SaveFileExternlManager::OnCheck(const std::string& ticket, const std::string& download) {
    if (download.empty()) {
        ImportEnded();  // the account has no save stored
        return;
    }
    Platform::Backend().GetFileBytes(
        this, download,
        [this, ticket](const FileBytesResult& file) {
            // The bytes wait beside the save, checked as a save; the save itself is not touched yet.
            if (!m_Journal || !m_Journal->Stage(file.bytes)) {
                ImportEnded();
                return;
            }
            m_ticket = ticket;
            RegistHardID();
        },
        [this](const BackendError&) { ImportEnded(); });
}

void SaveFileExternlManager::RegistHardID() {
    const auto loginId = SecureRandom::Text(TitleManager::ID_CHARACTERS, TitleManager::ID_LENGTH);
    const auto token = SecureRandom::Text(HARD_ID_CHARACTERS, HARD_ID_LENGTH);
    // Begin runs only when both random values exist, and must succeed before the backend is asked:
    // if the answer gets lost, the journal still knows the new identifier. On failure the staged
    // import is dropped and the player may try again.
    if (!loginId || !token || !m_Journal->Begin(*loginId, *token)) {
        m_Journal->DropPendingImport();
        Failure(MES_FAILED);
        return;
    }
    m_customID = *loginId;
    m_hardId = *token;
    Confirm(1);
}

// Attempts count from 1. With a limit of 3, errors lead from Confirm(1) to Confirm(2) and
// Confirm(3), and an error there gives up.
void SaveFileExternlManager::Confirm(int attempt) {
    Platform::Backend().ExecuteFunction(
        this, std::string(SaveTransferFunctions::CONFIRM_IMPORT),
        Json{{"playerId", m_typedId},
             {"ticket", m_ticket},
             {"loginId", m_customID},
             {"deviceToken", m_hardId}},
        [this](const Json& answer) {
            // The count is optional here: without a valid one, m_ImportNum keeps the value from
            // the password check.
            const auto num = answer.is_object() ? answer.find("importNum") : answer.end();
            if (num != answer.end() && num->is_number_integer()) {
                m_ImportNum = num->get<int>();
            }
            // The backend has already agreed at this point, so a failed take-over on the device
            // goes to GiveUpImport and not to a plain failure that would allow another try.
            if (!m_Journal->FinishPendingImport()) {
                GiveUpImport();
                return;
            }
            TurnOn(m_ImportWind3);
            TurnOff(m_DataWind);
            TurnOff(m_ImportWind);
            TurnOff(m_GuildSetupWind);
            TurnOff(m_LoadWind);
            SaveDataComplete();
        },
        [this, attempt](const BackendError&) {
            // The same values again: a confirmation whose answer was lost is answered the same.
            if (attempt < CONFIRM_ATTEMPTS) {
                Confirm(attempt + 1);
            } else {
                GiveUpImport();
            }
        });
}

// Whether the backend took the import is not known here. The title's login finds out from the
// journaled identifier, so it runs at once, before anything can be played on a half-moved account.
void SaveFileExternlManager::GiveUpImport() {
    TurnOff(m_ImportWind);
    Failure(MES_FAILED);
    // Both buttons are shut although the import did not finish, because another transfer must not
    // start while the owner of the account is unsettled.
    SaveDataComplete();
    if (TitleManager* title = m_TitleMng.Get()) {
        title->BTN_ResetData();
    }
}

void SaveFileExternlManager::ImportEnded() {
    // Reached before the journal's Begin and before any confirmation, so m_Exec stays true and the
    // import can be tried again.
    TurnOn(m_EndWind);
    TurnOff(m_LoadWind);
}

void SaveFileExternlManager::BTN_ImportComplete() {
    TurnOff(m_ImportWind3);
    if (TitleManager* title = m_TitleMng.Get()) {
        title->BTN_ResetData();
    }
}

void SaveFileExternlManager::SaveDataComplete() {
    m_Exec = false;
    // One use spends both buttons, so an export also rules out an import until the component is
    // built anew.
    for (const Ref<Image>& button : {m_ExportColor, m_ImportColor}) {
        if (Image* image = button.Get()) {
            image->SetColor(SPENT_BUTTON);
        }
    }
}

// --- helpers ---

void SaveFileExternlManager::Failure(std::string_view mes) {
    // m_Exec is left alone here, which is what lets the player retry after an error; GiveUpImport
    // shuts the buttons by a separate call.
    TurnOff(m_LoadWind);
    Toast(mes);
}

void SaveFileExternlManager::Toast(std::string_view mes) {
    if (ShortMessage* toast = m_ShortMes.Get()) {
        toast->PUB_Mes(std::string(mes), TOAST_DELAY);
    }
}

std::string SaveFileExternlManager::EntityId() const {
    // Read afresh at each call, so the value follows the title's current login; without a title
    // the ID is empty.
    const TitleManager* title = m_TitleMng.Get();
    return title ? title->m_PlayerID : std::string();
}

}  // namespace dg
